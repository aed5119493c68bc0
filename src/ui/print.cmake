target_sources(travamint_ui PRIVATE printchart.h printchart.cpp chartpreview.h chartpreview.cpp)

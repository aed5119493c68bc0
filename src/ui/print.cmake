target_sources(travamint_ui PRIVATE printchart.h printchart.cpp chartpreview.h chartpreview.cpp)
# The chart carries the program's icon, drawn as vectors.
target_link_libraries(travamint_ui PRIVATE Qt6::Svg travamint_resources)

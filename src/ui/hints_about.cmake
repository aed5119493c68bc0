target_sources(travamint_ui PRIVATE hints.h hints.cpp about.h about.cpp aboutrova.h aboutrova.cpp frmmarquee.h
    frmmarquee.cpp declares.h declares.cpp)

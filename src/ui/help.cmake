target_sources(travamint_ui PRIVATE help.h help.cpp databank.h databank.cpp)

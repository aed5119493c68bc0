target_sources(travamint_ui PRIVATE hints.h hints.cpp about.h about.cpp)

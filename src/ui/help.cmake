# Help Topics and Internet Databank. The program itself only loads the viewer module, so Qt Help
# is read from disk when help is first asked for, not at start-up.
target_sources(travamint_ui PRIVATE help.h help.cpp databank.h databank.cpp
    helpviewer/helpfile.h helpviewer/helploader.h)

# The viewer's code, on its own so that tests can link it without loading the module.
add_library(travamint_helpviewer_impl STATIC helpviewer/helpviewer.h helpviewer/helpviewer.cpp helpviewer/helpfile.h)
target_include_directories(travamint_helpviewer_impl PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(travamint_helpviewer_impl PUBLIC Qt6::Widgets Qt6::Help PRIVATE travamint_warnings)
set_target_properties(travamint_helpviewer_impl PROPERTIES POSITION_INDEPENDENT_CODE ON)

add_library(travamint_helpviewer MODULE helpviewer/helpmodule.cpp)
target_link_libraries(travamint_helpviewer PRIVATE travamint_helpviewer_impl travamint_warnings)
# Beside the program, where showHelpTopics() looks for it.
set_target_properties(travamint_helpviewer PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

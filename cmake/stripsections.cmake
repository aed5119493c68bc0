# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files before it packs them: removes the .comment and .note sections from
# every ELF file, as dh_strip does for Debian's own packages. They name the compiler and nothing a
# running program reads.
if(NOT CPACK_TRAVAMINT_OBJCOPY)
    message(FATAL_ERROR "no objcopy to take the .comment and .note sections off with")
endif()
file(GLOB_RECURSE _staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(_file IN LISTS _staged)
    if(IS_SYMLINK "${_file}")
        continue()
    endif()
    file(READ "${_file}" _magic LIMIT 4 HEX)
    if(_magic STREQUAL "7f454c46")
        execute_process(COMMAND "${CPACK_TRAVAMINT_OBJCOPY}" --remove-section=.comment --remove-section=.note "${_file}"
            RESULT_VARIABLE _failed)
        if(_failed)
            message(FATAL_ERROR "objcopy could not take the sections off ${_file}")
        endif()
    endif()
endforeach()

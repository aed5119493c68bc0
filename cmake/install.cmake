# SPDX-License-Identifier: GPL-3.0-or-later
# The program lives in a folder of its own together with the files it finds beside itself (the help
# file, the help viewer module and the fetch module); a link on the PATH leads to it. The link keeps the program's own
# folder the real one, as the program resolves its folder through /proc/self/exe.
install(TARGETS travamint RUNTIME DESTINATION ${TRAVAMINT_INSTALL_PKGDIR})
install(TARGETS travamint_helpviewer LIBRARY DESTINATION ${TRAVAMINT_INSTALL_PKGDIR})
install(TARGETS travamint_fetch LIBRARY DESTINATION ${TRAVAMINT_INSTALL_PKGDIR})
install(FILES ${PROJECT_BINARY_DIR}/bin/tv.qch DESTINATION ${TRAVAMINT_INSTALL_PKGDIR})

# A relative link, so the tree can be moved or staged with DESTDIR.
file(RELATIVE_PATH _travamint_link_target /${CMAKE_INSTALL_BINDIR} /${TRAVAMINT_INSTALL_PKGDIR}/travamint)
install(CODE "
    set(_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${_dir}\")
    file(REMOVE \"\${_dir}/travamint\")
    file(CREATE_LINK \"${_travamint_link_target}\" \"\${_dir}/travamint\" SYMBOLIC)
    message(STATUS \"Installing: \${_dir}/travamint -> ${_travamint_link_target}\")
")

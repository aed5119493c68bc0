# SPDX-License-Identifier: GPL-3.0-or-later
# The program lives in a folder of its own together with the modules it loads from beside itself (the
# help viewer module and the fetch module); a link on the PATH leads to it. The link keeps the
# program's own folder the real one, as the program resolves its folder through /proc/self/exe. The
# help file goes to the data folder, where the program looks when it is not beside it.
install(TARGETS travamint RUNTIME DESTINATION ${TRAVAMINT_INSTALL_PKGDIR})
install(TARGETS travamint_helpviewer LIBRARY DESTINATION ${TRAVAMINT_INSTALL_PKGDIR})
install(TARGETS travamint_fetch LIBRARY DESTINATION ${TRAVAMINT_INSTALL_PKGDIR})
install(FILES ${PROJECT_BINARY_DIR}/bin/tv.qch DESTINATION ${TRAVAMINT_INSTALL_DATADIR})

# A relative link, so the tree can be moved or staged with DESTDIR. Made in the build tree and
# installed as a link, so that its folder gets the same modes as every other.
file(RELATIVE_PATH _travamint_link_target /${CMAKE_INSTALL_BINDIR} /${TRAVAMINT_INSTALL_PKGDIR}/travamint)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ${_travamint_link_target} ${PROJECT_BINARY_DIR}/launcher/travamint SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/launcher/travamint DESTINATION ${CMAKE_INSTALL_BINDIR})

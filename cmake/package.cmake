# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package made by CPack from the install rules: `cpack -G DEB` in a build configured with
# the prefix /usr (scripts/package.sh). Its control file comes from here alone.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME travamint)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Travamint developers")
set(CPACK_PACKAGE_CONTACT "Travamint developers <developers@travamint.org>")
# The prefix the build was configured with, which the manual page and the multiarch folder follow.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
# Stripping leaves the compiler's .comment; dh_strip takes it and .note off, and so does this.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/stripsections.cmake)
set(CPACK_TRAVAMINT_OBJCOPY ${CMAKE_OBJCOPY})
# name_version_architecture.deb, as Debian names its own.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "currency converter for travellers")
# CPack puts each line after the summary, indented by one space, and a lone dot for an empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Travamint converts between the currencies of over 260 countries and
territories and four precious metals. Pick the country to convert from and
the one to convert to, bring in today's rates in one step, and it fills a
table of twenty round amounts beside their equivalents.

Today's rates come from the European Central Bank's daily reference rates
or another rates service on the web, or from a rates file saved before; a
country whose currency has been replaced since then converts in the one it
uses today. The rates brought in are kept for the next start, for use on
the road without a network, unless that is turned off. Without them, rates
of mid-2001 are built in, and rates can always be typed by hand.

The table prints as a card the size of a bank card that reads both ways, to
carry on the journey, marked with where each rate came from. The program
reaches the network only when asked to fetch rates, keeps nothing but the
rates, and every window can be used from the keyboard alone and read by a
screen reader.]=])
# The libraries come from what the binaries link, the modules too (libqt6network6 from the fetch).
# Beyond them: Qt Help reads its file through Qt's SQLite driver, which libqt6help6 does not pull in;
# an https fetch trusts the authorities of ca-certificates, which libssl3 does not pull in either;
# the card falls back to Liberation Sans Narrow, which only fonts-liberation has; Comic Neue stands
# in for the Comic Sans MS of the About window and the credits; and DejaVu Sans is fontconfig's
# first sans-serif, the face of the menus, the help window and every other text that names none:
# without it, on a system with only the fonts above, sans-serif is Comic Neue.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, ca-certificates, fonts-liberation, fonts-comic-neue, fonts-dejavu-core")
# Qt's own buttons and dialogs take the desktop's language from it; without it they read English.
# Internet Databank and the help's links to the web open in the desktop's browser through xdg-open,
# which Qt asks first; without it Qt only tries $BROWSER and a few browsers by name.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
include(CPack)

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_check.sh
# Builds the Debian package with scripts/package.sh and checks it as a user of Debian meets it:
# lintian (the default profile) finds no error and no warning, nor its pedantic and informational
# tags an unneeded section, the binaries carry no RUNPATH, Depends names what no library link shows,
# and the package holds exactly the files the README lists. Then it installs the package with
# dpkg -i, starts the program as its desktop entry says on a virtual display with the accessibility
# bus, opens Help Topics and reads the installed help, ends the program through Exit, finds the
# manual page, and purges the package, after which none of its files may remain. Whatever way this
# ends, a package it installed is purged. Where a travamint package is installed already, this
# checks the package file only and leaves the machine's package alone.
# Runs as root, or through sudo.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$root/scripts/xwindow.sh"
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo

installed_here=
purge_if_installed() {
    if [ -n "$installed_here" ]; then
        $sudo dpkg --purge travamint >"$work/purge.log" 2>&1 || cat "$work/purge.log"
    fi
}
# The package is purged once what runs from it has been stopped.
begin_window_run purge_if_installed
deb=$("$root/scripts/package.sh" | tail -n1)
[ -f "$deb" ] || die "scripts/package.sh made no package"
echo "package: $deb"

# lintian as Debian 12 ships it, with its default profile.
if lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1; then
    pass "lintian: no errors, no warnings"
else
    fail "lintian:"
fi
grep -v '^running with root privileges' "$work/lintian"

# As a Debian packager's tools leave binaries: no .comment or .note section (dh_strip removes them),
# which lintian's pedantic and informational tags name, and no RUNPATH, which nothing needs.
if lintian --pedantic -I "$deb" 2>&1 | grep 'binary-has-unneeded-section'; then
    fail "lintian --pedantic -I: a binary has an unneeded section"
else
    pass "lintian --pedantic -I: no binary has an unneeded section"
fi
dpkg-deb -x "$deb" "$work/unpacked"
while IFS= read -r -d '' elf; do
    name=${elf#"$work/unpacked"}
    if readelf -d "$elf" | grep -q 'R.*PATH'; then
        fail "$name has a RUNPATH: $(readelf -d "$elf" | grep -oE 'R(UN)?PATH.*\[.*\]' | grep -oE '\[.*\]')"
    else
        pass "$name has no RUNPATH"
    fi
    sections=$(readelf -SW "$elf" | grep -oE '\.(comment|note) ' | tr -d ' ' | paste -sd ' ')
    [ -z "$sections" ] && pass "$name has no .comment or .note section" || fail "$name keeps $sections"
done < <(find "$work/unpacked" -type f -exec sh -c 'head -c4 "$1" | grep -q "^.ELF"' _ {} \; -print0)

# What the card, the help and an https fetch need beyond the libraries the binaries link, and the
# network library only the fetch module links.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//')
for needed in libqt6sql6-sqlite ca-certificates fonts-liberation fonts-comic-neue fonts-dejavu-core libqt6network6; do
    grep -qx "$needed" <<<"$depends" && pass "Depends names $needed" || fail "Depends does not name $needed"
done
# Qt's own texts in the desktop's language.
dpkg-deb -f "$deb" Recommends | grep -qw qt6-translations-l10n && pass "Recommends names qt6-translations-l10n" ||
    fail "Recommends does not name qt6-translations-l10n"

# The files and links of the package against the list in the README's "Installing" section, written
# for amd64: its multiarch folder stands for this machine's.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^[^.]*\./, ""); print}' | sort >"$work/package.files"
awk '/^## / {inside = ($0 == "## Installing")} inside && /^    \// {sub(/^    /, ""); print}' "$root/README.md" |
    sed "s|/x86_64-linux-gnu/|/$multiarch/|g" | sort >"$work/readme.files"
if [ ! -s "$work/readme.files" ]; then
    fail "the README's Installing section lists no files"
elif diff -u "$work/readme.files" "$work/package.files" >"$work/files.diff"; then
    pass "the package holds exactly the $(wc -l <"$work/package.files") files the README lists"
else
    fail "the package's files differ from the README's list (- README, + package):"
    cat "$work/files.diff"
fi

status=$(dpkg-query -W -f='${db:Status-Status}' travamint 2>/dev/null)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
    echo "SKIP: a travamint package is on this machine already ($status); installing, running and purging"
    echo "      this one would replace it, so that part is left out"
    finish
fi

# Every folder of the package that is not on the machine before must be gone after the purge.
dpkg-deb -c "$deb" | awk '$1 ~ /^d/ {sub(/^[^.]*\./, ""); sub(/\/$/, ""); print}' | while read -r dir; do
    [ -n "$dir" ] && [ ! -e "$dir" ] && echo "$dir"
done >"$work/new.dirs"

installed_here=1
if ! $sudo dpkg -i "$deb" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    die "dpkg -i"
fi
pass "dpkg -i installed $(dpkg-query -W -f='${Package} ${Version}' travamint)"

app_id=org.travamint.Travamint
desktop=/usr/share/applications/$app_id.desktop
pkgdir=/usr/lib/$multiarch/travamint
desktop-file-validate "$desktop" && pass "desktop-file-validate" || fail "desktop-file-validate $desktop"
icon=$(sed -n 's/^Icon=//p' "$desktop")
icons=(/usr/share/icons/hicolor/*/apps/"$icon".png /usr/share/icons/hicolor/scalable/apps/"$icon".svg)
[ -f "${icons[0]}" ] && [ -f "${icons[-1]}" ] && pass "icon $icon in hicolor" || fail "no hicolor icon named $icon"
# The Exec line, its field codes taken out, run through the PATH as a desktop runs it.
read -ra command <<<"$(sed -n 's/^Exec=//p' "$desktop" | sed 's/%[fFuUdDnNickvm]//g')"
resolved=$(command -v "${command[0]}")
[ "$resolved" = /usr/bin/travamint ] && pass "Exec ${command[*]} is /usr/bin/travamint" ||
    fail "Exec ${command[0]} is '$resolved' on this PATH, not /usr/bin/travamint"

# On the display and buses of a screen reader's desktop, as the accessibility runs have them.
mkdir -m 700 "$work/xdg"
if XDG_RUNTIME_DIR=$work/xdg LANG=en_US.UTF-8 LC_ALL='' bash "$root/tests/accessibility/a11y_session.sh" \
    bash "$here/installed_run.sh" "$pkgdir/travamint" "$work" "${command[@]}"; then
    pass "the installed program showed its window and its help, and ended through Exit"
else
    fail "the installed program, run from its desktop entry"
    cp "$work/screen.png" "$(dirname "$deb")/package-check-screen.png" 2>/dev/null &&
        echo "the screen: $(dirname "$deb")/package-check-screen.png"
fi

# The manual page, where man looks for it.
if command -v man >/dev/null; then
    page=$(man -w travamint 2>&1)
    [ "$page" = /usr/share/man/man1/travamint.1.gz ] && pass "man -w travamint: $page" || fail "man -w travamint: $page"
else
    [ -f /usr/share/man/man1/travamint.1.gz ] && pass "manual page file (no man-db here)" ||
        fail "no /usr/share/man/man1/travamint.1.gz"
fi

# Purged, nothing of it stays: no file or link, and no folder that came with it.
installed_here=
if ! $sudo dpkg --purge travamint >"$work/purge.log" 2>&1; then
    cat "$work/purge.log"
    fail "dpkg --purge"
fi
status=$(dpkg-query -W -f='${db:Status-Status}' travamint 2>/dev/null)
[ -z "$status" ] || [ "$status" = not-installed ] && pass "dpkg knows no travamint after the purge" ||
    fail "dpkg still has travamint as $status"
left=$(sed 's/ -> .*//' "$work/package.files" | cat - "$work/new.dirs" | while read -r path; do
    [ -e "$path" ] || [ -L "$path" ] && echo "$path"
done)
[ -z "$left" ] && pass "no file of the package remains" || fail "left after the purge: $left"

finish "package checked"

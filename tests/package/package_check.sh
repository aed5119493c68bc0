#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_check.sh
# Builds the Debian package with scripts/package.sh and checks it as a user of Debian meets it:
# lintian (the default profile) finds no error and no warning, nor its pedantic and informational
# tags an unneeded section, the binaries carry no RUNPATH, only they lie under /usr/lib, Depends and
# Recommends name what no library link shows, the package is made with Debian's compile flags alone
# and the same under another umask, one version and one history run through the package, its
# changelog, metainfo and manual page, the package holds exactly the files the README lists, and
# piuparts, given a base tarball in TRAVAMINT_PIUPARTS_BASETGZ, installs and purges it cleanly. Then
# it installs the package with dpkg -i, starts the program as its desktop entry says on a virtual
# display with the accessibility bus, opens Help Topics and reads the installed help, ends the program
# through Exit, finds the manual page, and purges the package, after which none of its files may
# remain. Whatever way this ends, a package it installed is purged. Where a travamint package is
# installed already, this checks the package file only and leaves the machine's package alone.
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

# Under /usr/lib only what differs from one architecture to the next: the program and its modules.
not_elf=$(find "$work/unpacked/usr/lib" -type f ! -exec sh -c 'head -c4 "$1" | grep -q "^.ELF"' _ {} \; -print |
    sed "s|^$work/unpacked||")
[ -z "$not_elf" ] && pass "nothing but ELF files under /usr/lib" || fail "not for /usr/lib: $not_elf"

# One version throughout: the package's, the changelog's first entry, the metainfo's first release and
# the manual page's; and the changelog in Debian's form, one entry for each release of the metainfo, of
# the same day.
version=$(dpkg-deb -f "$deb" Version)
zcat "$work/unpacked/usr/share/doc/travamint/changelog.gz" >"$work/changelog"
LC_ALL=C dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 >"$work/changelog.parsed" 2>"$work/changelog.err"
[ -s "$work/changelog.err" ] && fail "dpkg-parsechangelog: $(cat "$work/changelog.err")"
awk '/^Version:/ {v = $2} /^Date:/ {sub(/^Date: /, ""); print v, $0}' "$work/changelog.parsed" | while read -r v date; do
    echo "$v $(date -u -d "$date" +%F)"
done >"$work/changelog.releases"
sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' \
    "$work/unpacked/usr/share/metainfo/org.travamint.Travamint.metainfo.xml" >"$work/metainfo.releases"
if [ "$(head -n1 "$work/changelog.releases" | cut -d' ' -f1)" != "$version" ]; then
    fail "the changelog's first entry is not of version $version: $(head -n1 "$work/changelog.releases")"
elif ! diff -u "$work/metainfo.releases" "$work/changelog.releases" >"$work/releases.diff"; then
    fail "the metainfo's releases and the changelog's entries differ (- metainfo, + changelog):"
    cat "$work/releases.diff"
else
    pass "version $version, and $(wc -l <"$work/changelog.releases") releases alike in the changelog and the metainfo"
fi
heading=$(zcat "$work/unpacked/usr/share/man/man1/travamint.1.gz" | grep '^\.TH')
[ "$heading" = ".TH TRAVAMINT 1 \"$(head -n1 "$work/metainfo.releases" | cut -d' ' -f2)\" \"Travamint $version\" \"User Commands\"" ] &&
    pass "the manual page is of version $version and its day" || fail "the manual page's heading: $heading"

# The metainfo as the software centres read it, and each of its screenshots made in docs/.
if appstreamcli validate --no-net "$work/unpacked/usr/share/metainfo/org.travamint.Travamint.metainfo.xml" \
    >"$work/appstream" 2>&1; then
    pass "appstreamcli validate"
else
    fail "appstreamcli validate:"
    cat "$work/appstream"
fi
grep -o '<image>[^<]*</image>' "$work/unpacked/usr/share/metainfo/org.travamint.Travamint.metainfo.xml" |
    sed 's|</image>||; s|<image>.*/||' >"$work/screenshots"
[ -s "$work/screenshots" ] || fail "the metainfo shows no screenshot"
while read -r shot; do
    [ "$(identify -format %m "$root/docs/$shot" 2>/dev/null)" = PNG ] && pass "screenshot $shot is docs/$shot" ||
        fail "the metainfo's screenshot $shot is no PNG in docs/"
done <"$work/screenshots"

# What the card, the help and an https fetch need beyond the libraries the binaries link, and the
# network library only the fetch module links.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//')
for needed in libqt6sql6-sqlite ca-certificates fonts-liberation fonts-comic-neue fonts-dejavu-core libqt6network6; do
    grep -qx "$needed" <<<"$depends" && pass "Depends names $needed" || fail "Depends does not name $needed"
done
# Qt's own texts in the desktop's language, and xdg-open for Internet Databank.
recommends=$(dpkg-deb -f "$deb" Recommends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//')
for wanted in qt6-translations-l10n xdg-utils; do
    grep -qx "$wanted" <<<"$recommends" && pass "Recommends names $wanted" || fail "Recommends does not name $wanted"
done

# The same bytes whatever the builder's umask: every folder and file, and every member of the .deb
# and of its control part, with the modes and owner Debian's own tools give them; and packaged again
# under another umask (the build is there, so only the install and CPack run again), the same file.
{
    dpkg-deb -c "$deb" | awk '$2 != "root/root" || ($1 ~ /^d/ && $1 != "drwxr-xr-x") ||
        ($1 ~ /^-/ && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x")'
    dpkg-deb --ctrl-tarfile "$deb" | tar tv | awk '$2 != "root/root" || ($1 != "-rw-r--r--" && $1 != "drwxr-xr-x")'
    ar tv "$deb" | awk '$1 != "rw-r--r--" || $2 != "0/0"'
} >"$work/odd.modes"
if [ -s "$work/odd.modes" ]; then
    fail "modes or owners not as Debian's tools give them:"
    cat "$work/odd.modes"
else
    pass "folders 755, files 644 or 755, all root's, in the package and its members"
fi
cp "$deb" "$work/first.deb"
other_umask=0002
[ "$(umask)" = 0002 ] && other_umask=0022
again=$( (umask "$other_umask" && "$root/scripts/package.sh") | tail -n1)
if [ -f "$again" ] && cmp -s "$work/first.deb" "$again"; then
    pass "packaged under umask $(umask) and $other_umask alike: sha256 $(sha256sum <"$again" | cut -d' ' -f1)"
else
    fail "packaged under umask $(umask) and $other_umask, the packages differ"
    cp "$work/first.deb" "$deb"
fi

# Built with Debian's compile flags alone: every compile command has all of them, hardened as
# Debian's packages are, and no optimisation level of CMake's own (Release's -O3) after Debian's.
debian_flags="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS) $(
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)"
if flags_said=$(python3 - "$(dirname "$deb")/compile_commands.json" "$debian_flags" <<'PY'
import json, shlex, sys
commands = json.load(open(sys.argv[1]))
# The prefix map names the folder the flags were asked in; the build's is its own.
debian = [f for f in sys.argv[2].split() if not f.startswith("-ffile-prefix-map=")]
bad = []
for entry in commands:
    words = shlex.split(entry["command"])
    missing = [f for f in debian if f not in words]
    levels = [w for w in words if w.startswith("-O") and w not in debian]
    if missing or levels:
        bad.append("%s: %s" % (entry["file"], " ".join(["lacks " + f for f in missing] + levels)))
print("\n".join(bad[:5]) if bad else len(commands))
sys.exit(1 if bad or not commands else 0)
PY
); then
    pass "all $flags_said compile commands have Debian's flags and no -O of their own"
else
    fail "compile commands without Debian's flags alone:"$'\n'"$flags_said"
fi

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

# piuparts, where TRAVAMINT_PIUPARTS_BASETGZ names a base tarball of this Debian release (see the
# README): installed and purged in a chroot of its own, with nothing left behind.
if [ -n "${TRAVAMINT_PIUPARTS_BASETGZ:-}" ]; then
    if piuparts -b "$TRAVAMINT_PIUPARTS_BASETGZ" -d "$(. /etc/os-release && echo "$VERSION_CODENAME")" "$deb" \
        >"$work/piuparts.log" 2>&1; then
        pass "piuparts: $(grep -o 'PASS: .*' "$work/piuparts.log" | paste -sd ' ')"
    else
        fail "piuparts:"
        grep -E 'ERROR|FAIL' "$work/piuparts.log" | tail -n 20
    fi
else
    echo "SKIP: piuparts, as TRAVAMINT_PIUPARTS_BASETGZ names no base tarball"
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

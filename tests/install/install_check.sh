#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# install_check.sh BUILD BINDIR LIBDIR DATADIR MANDIR VERSION
# Installs BUILD into a fresh prefix, checks that every file stands where a desktop looks for it,
# validates the desktop entry, the AppStream metainfo, the manual page and the Debian documents,
# and starts the program through its launcher on the PATH on a virtual X display of its own.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"
build=$1 bindir=$2 libdir=$3 datadir=$4 mandir=$5 version=$6
app_id=org.travamint.Travamint
require_tools Xvfb xdotool xwininfo import compare convert identify readelf desktop-file-validate appstreamcli man \
    dpkg-parsechangelog
begin_window_run

prefix=$work/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    die "cmake --install"
fi

pkgdir=$prefix/$libdir/travamint
datafolder=$prefix/$datadir/travamint
launcher=$prefix/$bindir/travamint
desktop=$prefix/$datadir/applications/$app_id.desktop
metainfo=$prefix/$datadir/metainfo/$app_id.metainfo.xml
icon=$prefix/$datadir/icons/hicolor/scalable/apps/$app_id.svg
manpage=$prefix/$mandir/man1/travamint.1.gz
docdir=$prefix/$datadir/doc/travamint

[ -x "$pkgdir/travamint" ] && pass "program in its own folder" || fail "no program at $pkgdir/travamint"
if [ -L "$launcher" ] || [ -x "$launcher" ]; then
    pass "launcher on the PATH"
else
    fail "no launcher at $launcher"
fi
[ -f "$desktop" ] && pass "desktop entry" || fail "no desktop entry at $desktop"
[ -f "$metainfo" ] && pass "metainfo" || fail "no metainfo at $metainfo"
[ -f "$icon" ] && pass "scalable icon" || fail "no icon at $icon"
if [ -f "$icon" ] && ! cmp -s "$icon" "$here/../../resources/travamint.svg"; then
    fail "installed icon differs from resources/travamint.svg"
fi
# Beside the SVG, a pixmap for each size a desktop commonly asks for, as the build rendered it.
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/$datadir/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [ ! -f "$png" ]; then
        fail "no ${size} px icon at $png"
    elif [ "$(identify -format '%m %wx%h' "$png" 2>/dev/null)" != "PNG ${size}x${size}" ]; then
        fail "$png is not a ${size}x${size} PNG: $(identify -format '%m %wx%h' "$png" 2>&1)"
    elif ! cmp -s "$png" "$build/resources/icons/travamint-$size.png"; then
        fail "the installed ${size} px icon differs from the rendered one"
    else
        pass "${size} px icon"
    fi
done

# An installed program must not reach back into the build tree for its libraries.
if [ -x "$pkgdir/travamint" ]; then
    if readelf -d "$pkgdir"/travamint "$pkgdir"/*.so 2>/dev/null | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
        fail "an installed binary's run path names the build tree"
    else
        pass "no run path into the build tree"
    fi
fi

# What the build puts beside the program the installed program finds too: the modules beside it, the
# help file, the same on every architecture, in the data folder.
for f in "$build"/bin/*; do
    name=$(basename "$f")
    [ "$name" = travamint ] && continue
    case "$name" in
    *.so) where=$pkgdir how="beside the program" ;;
    *) where=$datafolder how="in $datadir/travamint" ;;
    esac
    if [ -f "$where/$name" ]; then
        pass "$name $how"
        case "$name" in *.so) ;; *) cmp -s "$f" "$where/$name" || fail "$name differs from the built one" ;; esac
    else
        fail "$name is built beside the program but not installed $how"
    fi
    [ "$where" = "$pkgdir" ] || [ ! -e "$pkgdir/$name" ] || fail "$name is installed beside the program as well"
done

# The three files must agree on the names they give each other.
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" && pass "desktop-file-validate" || fail "desktop-file-validate"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$exec_name" = "$(basename "$launcher")" ] || fail "desktop Exec '$exec_name' is not the launcher's name"
    [ "$icon_name" = "$app_id" ] || fail "desktop Icon '$icon_name' does not name the installed icon"
fi
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" && pass "appstreamcli validate" || fail "appstreamcli validate"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "metainfo launchable does not name the installed desktop entry"
    grep -q "<binary>$(basename "$launcher")</binary>" "$metainfo" || fail "metainfo provides no binary named as the launcher"
fi

# The manual page: compressed without a name or time stamp (the gzip header's time is zero), set
# without a warning from man, and naming the help file where this tree puts it.
if [ ! -f "$manpage" ]; then
    fail "no manual page at $manpage"
elif ! gzip -t "$manpage" 2>/dev/null || [ "$(od -An -tx1 -j4 -N4 "$manpage" | tr -d ' ')" != 00000000 ]; then
    fail "$manpage is not compressed with gzip -n"
else
    man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null)
    [ -z "$man_warnings" ] && pass "manual page sets cleanly" || fail "man warns about the page: $man_warnings"
    zcat "$manpage" | grep -qF "/$datadir/travamint/tv.qch" && pass "manual page names the help file" ||
        fail "the manual page does not name $datadir/travamint/tv.qch"
fi

# The copyright file in Debian's machine-readable form, under the licence the metainfo states; the
# changelog's first entry carries the version and date of the metainfo's first release.
if [ ! -f "$docdir/copyright" ]; then
    fail "no copyright file at $docdir/copyright"
else
    head -n1 "$docdir/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not in the machine-readable format"
    grep -qx 'License: GPL-3+' "$docdir/copyright" && [ -f "$metainfo" ] &&
        grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" &&
        pass "copyright file and metainfo agree on GPL-3.0-or-later" ||
        fail "the copyright file and the metainfo do not both state GPL-3.0-or-later"
fi
if [ ! -f "$docdir/changelog.gz" ]; then
    fail "no changelog at $docdir/changelog.gz"
else
    zcat "$docdir/changelog.gz" >"$work/changelog"
    log_version=$(LC_ALL=C dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1)
    log_date=$(date -u -d "$(LC_ALL=C dpkg-parsechangelog -l "$work/changelog" -S Date 2>&1)" +%F 2>&1)
    release=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" 2>/dev/null | head -n1)
    [ "$log_version $log_date" = "$release" ] && [ "$log_version" = "$version" ] &&
        pass "changelog entry $log_version of $log_date" ||
        fail "changelog entry '$log_version $log_date', metainfo release '$release', project version $version"
fi

# Started from a text console or over ssh, with no display or one no server answers, it says so in
# one line and ends with status 1, where Qt's platform would abort and leave a core.
if [ -x "$launcher" ]; then
    silent=99
    while [ -e "/tmp/.X11-unix/X$silent" ]; do silent=$((silent + 1)); done
    no_display="travamint: no display to show the window on; start it from a desktop session, or under a virtual one with: xvfb-run -a travamint"
    unreachable="travamint: the display :$silent cannot be reached; start it from a desktop session, or under a virtual one with: xvfb-run -a travamint"
    for display in "" ":$silent"; do
        if [ -z "$display" ]; then expected=$no_display how="without a display"; else expected=$unreachable how="with DISPLAY=$display"; fi
        said=$(cd "$work" && ulimit -c unlimited 2>/dev/null
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE ${display:+DISPLAY=$display} \
                PATH="$prefix/$bindir:$PATH" travamint 2>&1)
        status=$?
        cores=$(find "$work" -maxdepth 1 -name 'core*' | wc -l)
        if [ "$status" -eq 1 ] && [ "$said" = "$expected" ] && [ "$cores" -eq 0 ]; then
            pass "$how: one line and status 1"
        else
            fail "$how: status $status, $cores core file(s), and it printed: $said"
        fi
    done
fi

# Start it as a user would, by name from the PATH, on a display of its own: its window must show and
# be painted, it must run the program in its own folder, print nothing, and end through Exit (Alt+X).
if [ -x "$launcher" ]; then
    if ! start_display "$work" 1280x1024; then
        fail "Xvfb did not start"
    else
        screen_shot "$work/empty.png"
        PATH="$prefix/$bindir:$PATH" QT_QPA_PLATFORM=xcb travamint 2>"$work/stderr" &
        app_pid=$!
        if ! wid=$(find_window 20 Travamint "$app_pid"); then
            fail "the installed program showed no window within 20 s"
        elif ! wait_for 10 shows_changed "$work" "$work/empty.png" "$wid"; then
            fail "the installed program's window was not painted within 10 s"
        else
            pass "installed program shows its window"
            real_exe=$(readlink "/proc/$app_pid/exe")
            [ "$real_exe" = "$(readlink -f "$pkgdir/travamint")" ] && pass "runs from $pkgdir" ||
                fail "runs from '$real_exe', not from its own folder"
        fi
        if choose_exit "$wid"; then
            [ "$exit_status" -eq 0 ] && pass "ends through Exit" ||
                fail "the installed program ended with status $exit_status"
        else
            fail "the installed program did not end within 5 s of Exit"
        fi
        if [ -s "$work/stderr" ]; then
            fail "the installed program printed:"
            cat "$work/stderr"
        fi
    fi
fi

# Help Topics in the installed program, read as a screen reader reads it: wherever the tree was
# installed, the program finds its help file in the data folder from its own.
if [ -x "$launcher" ]; then
    if bash "$here/../accessibility/a11y_session.sh" bash "$here/../package/installed_run.sh" \
        "$(readlink -f "$pkgdir/travamint")" "$work" env PATH="$prefix/$bindir:$PATH" travamint >"$work/help.log" 2>&1; then
        pass "the installed program opens its help from $datadir/travamint"
    else
        fail "the installed program's help:"
        cat "$work/help.log"
    fi
fi

finish "install tree complete"

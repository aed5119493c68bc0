#!/usr/bin/env bash
# install_check.sh BUILD BINDIR LIBDIR DATADIR
# Installs BUILD into a fresh prefix, checks that every file stands where a desktop looks for it,
# validates the desktop entry and the AppStream metainfo, and starts the program through its
# launcher on the PATH.
set -uo pipefail
build=$1 bindir=$2 libdir=$3 datadir=$4
app_id=io.github.travamint.Travamint
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

prefix=$(mktemp -d "${TMPDIR:-/tmp}/travamint-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log"; rm -f "$prefix.log"
    echo "FAIL: cmake --install"; exit 1
fi
rm -f "$prefix.log"

pkgdir=$prefix/$libdir/travamint
launcher=$prefix/$bindir/travamint
desktop=$prefix/$datadir/applications/$app_id.desktop
metainfo=$prefix/$datadir/metainfo/$app_id.metainfo.xml
icon=$prefix/$datadir/icons/hicolor/scalable/apps/$app_id.svg

[ -x "$pkgdir/travamint" ] && pass "program in its own folder" || fail "no program at $pkgdir/travamint"
if [ -L "$launcher" ] || [ -x "$launcher" ]; then
    pass "launcher on the PATH"
else
    fail "no launcher at $launcher"
fi
[ -f "$desktop" ] && pass "desktop entry" || fail "no desktop entry at $desktop"
[ -f "$metainfo" ] && pass "metainfo" || fail "no metainfo at $metainfo"
[ -f "$icon" ] && pass "scalable icon" || fail "no icon at $icon"
if [ -f "$icon" ] && ! cmp -s "$icon" "$(dirname "$0")/../../resources/travamint.svg"; then
    fail "installed icon differs from resources/travamint.svg"
fi

# An installed program must not reach back into the build tree for its libraries.
if command -v readelf >/dev/null && [ -x "$pkgdir/travamint" ]; then
    if readelf -d "$pkgdir"/travamint "$pkgdir"/*.so 2>/dev/null | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
        fail "an installed binary's run path names the build tree"
    else
        pass "no run path into the build tree"
    fi
fi

# What the build puts beside the program (the help file, the help viewer module) the program looks
# for beside itself, so all of it goes along, and stays identical.
for f in "$build"/bin/*; do
    name=$(basename "$f")
    [ "$name" = travamint ] && continue
    if [ -f "$pkgdir/$name" ]; then
        pass "$name beside the program"
        case "$name" in *.so) ;; *) cmp -s "$f" "$pkgdir/$name" || fail "$name differs from the built one" ;; esac
    else
        fail "$name is built beside the program but not installed beside it"
    fi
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

# Start it as a user would, by name from the PATH, and let it run a few seconds: it must stay up,
# run the program in its own folder, and print nothing but the offscreen platform's known noise.
if [ -x "$launcher" ]; then
    err=$(mktemp)
    PATH="$prefix/$bindir:$PATH" QT_QPA_PLATFORM=offscreen travamint 2>"$err" &
    pid=$!
    sleep 3
    if kill -0 "$pid" 2>/dev/null; then
        pass "installed program is running"
        real_exe=$(readlink "/proc/$pid/exe")
        [ "$real_exe" = "$(readlink -f "$pkgdir/travamint")" ] && pass "runs from $pkgdir" ||
            fail "runs from '$real_exe', not from its own folder"
        kill "$pid"
        wait "$pid" 2>/dev/null
    else
        wait "$pid"
        fail "installed program ended within 3 s (exit status $?)"
    fi
    if grep -v -e 'This plugin does not support' -e 'propagateSizeHints' "$err" | grep -q .; then
        fail "the installed program printed:"
        cat "$err"
    fi
    rm -f "$err"
fi

[ "$failures" -eq 0 ] || { echo "$failures install check(s) failed"; exit 1; }
echo "install tree complete"

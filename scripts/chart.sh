#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the wallet chart of one pair the way Print does, without a display, and cuts the card out of
# the page as a PNG picture (docs/chart.png by default); with --picture, saves the phone picture the
# way the preview's "Save as picture" does (docs/phone.png by default). The window's own code picks
# the pair, runs Calculate and draws the card, so the picture can be made again after any change:
#
#   scripts/chart.sh "United Arab Emirates" Albania
#   scripts/chart.sh --destination-rate 150 --date 2026-12-18 "United Arab Emirates" Albania /tmp/card.png
#   LANG=de_DE.UTF-8 scripts/chart.sh Turkey Germany /tmp/de.png
#   TRAVAMINT_CHART_DPI=100 scripts/chart.sh "United Arab Emirates" Albania resources/help/chart.png
#   scripts/chart.sh --picture --date 2026-12-18 "United Arab Emirates" Albania
#   TRAVAMINT_PICTURE_WIDTH=270 scripts/chart.sh --picture "United Arab Emirates" Albania /tmp/small.png
#
# Options before the countries go to the card tool (tools/chartpdf.cpp): --origin-rate,
# --destination-rate (typed as in the rate boxes, in the locale's form), --uncalculated (before
# Calculate), --date YYYY-MM-DD, --rates FILE (a rates file brought in first), --fee PERCENT (in the
# locale's form too), --picture. TRAVAMINT_PICTURE_WIDTH scales the phone picture down to that width.
# A build folder made here has no tests (TRAVAMINT_BUILD_DIR picks another).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRAVAMINT_BUILD_DIR:-$root/build}
dpi=${TRAVAMINT_CHART_DPI:-200}

options=()
picture=
while [ $# -gt 0 ] && [ "${1#--}" != "$1" ]; do
    case $1 in
    --uncalculated) options+=("$1"); shift ;;
    --picture) picture=1; options+=("$1"); shift ;;
    *) options+=("$1" "$2"); shift 2 ;;
    esac
done
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
default=chart.png
[ -z "$picture" ] || default=phone.png
origin=$1 destination=$2 out=${3:-$root/docs/$default}

"$root/scripts/setup.sh"
# The tool is the project's own (tools/), so a build without the tests makes it too.
[ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAVAMINT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target travamint_chartpdf >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
tool=$build/tools/travamint_chartpdf
mkdir -p "$(dirname "$out")"
if [ -n "$picture" ]; then
    "$tool" "${options[@]}" "$origin" "$destination" "$work/phone.png"
    if [ -n "${TRAVAMINT_PICTURE_WIDTH:-}" ]; then
        convert "$work/phone.png" -resize "${TRAVAMINT_PICTURE_WIDTH}x" "$out"
    else
        cp "$work/phone.png" "$out"
    fi
    echo "$out"
    exit 0
fi
# The tool prints where the card lies on the page, in millimetres: x y width height.
read -r x y w h < <("$tool" "${options[@]}" "$origin" "$destination" "$work/chart.pdf")

# The card and its cut marks, 5 mm round it.
px() { awk -v mm="$1" -v more="$2" -v dpi="$dpi" 'BEGIN {printf "%d", (mm + more) * dpi / 25.4 + 0.5}'; }
pdftoppm -png -r "$dpi" -singlefile -x "$(px "$x" -5)" -y "$(px "$y" -5)" -W "$(px "$w" 10)" -H "$(px "$h" 10)" \
    "$work/chart.pdf" "$work/card"
cp "$work/card.png" "$out"
echo "$out"

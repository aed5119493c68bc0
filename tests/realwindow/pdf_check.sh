#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pdf_check.sh PROGRAM CHARTTOOL OUTDIR full|nearlyfull
# Prints the card to a PDF file over an older one on a disk that runs out of room, as a user would:
# the program in a real window under openbox on an Xvfb display of its own, with a home folder of its
# own, and a 200 KB file system of the check's own (so root only) holding a PDF made by CHARTTOOL and
# a filler that leaves no room (full) or 8 KB (nearlyfull). Picks United Arab Emirates and Albania,
# calculates, opens the print preview, Ctrl+P, picks the PDF file destination, types the old file's
# path and answers Yes to overwrite it. Then finds the message box saying why, the old file byte for
# byte as it was and nothing else written there, and the preview still open; prints again, over a
# whole PDF in a folder with room, and finds the new card there whole (pdfinfo reads it). Nothing is
# written under the home folder or the temporary folder. Screenshots go to OUTDIR.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"
# shellcheck source=cardsteps.sh
. "$here/cardsteps.sh"
program=$1 charttool=$2 outdir=$3 mode=$4
check=pdf-$mode

require_tools Xvfb xdotool xwininfo xprop import openbox pdfinfo pdftotext cmp
[ "$(id -u)" -eq 0 ] || skip "a file system of the check's own needs root"
# In a mount namespace of the check's own the file system goes with the check's last process, even
# when the check is killed outright, as ctest kills one that runs out of time. begin_window_run's way
# out unmounts it all the same, for where no namespace can be made.
if [ -z "${TRAVAMINT_OWN_MOUNTS:-}" ] && unshare --mount true 2>/dev/null; then
    export TRAVAMINT_OWN_MOUNTS=1
    exec unshare --mount --propagation private bash "$0" "$@"
fi
begin_window_run
disk=$work/disk
mkdir -p "$outdir" "$disk" "$work/home" "$work/tmp" "$work/healthy"
mount -t tmpfs -o size=200k tmpfs "$disk" || skip "no tmpfs could be mounted"
listing() { (cd "$1" && find . -mindepth 1 | sort | tr '\n' ' '); }
codes() { pdftotext "$1" - | grep -o -w -e AED -e DEM | sort -u | tr '\n' ' '; }

old=$disk/card.pdf
QT_QPA_PLATFORM=offscreen "$charttool" Germany Turkey "$old" >/dev/null || die "$charttool made no PDF"
cp "$old" "$work/old.pdf"
cp "$old" "$work/healthy/card.pdf"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
[ "$mode" = nearlyfull ] && truncate -s -8K "$disk/filler"
echo "the disk: $(df -k --output=avail "$disk" | tail -n1 | tr -d ' ') KB free, holding $(listing "$disk")"

start_display "$work" 1280x1024 || die "Xvfb did not start"
start_window_manager "$work" || die "openbox did not start"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
    XDG_STATE_HOME
HOME=$work/home TMPDIR=$work/tmp "$program" 2>"$work/stderr" >"$work/stdout" &
app_pid=$!
main=$(window Travamint) || die "no window titled \"Travamint\" within 10 s"
preview=$(open_preview "$main") || die "Alt+P opened no print preview"
sleep 0.5

# print_over PATH: prints to the file PATH, which is there already: Yes to the question.
print_over() {
    print_dialog >/dev/null || die "Ctrl+P opened no print dialog"
    key ctrl+a
    typed "$1"
    sleep 0.3
    # Enter would take the field's completion; Alt+P is the dialog's Print button.
    key alt+p
    wait_for 10 overwrite_question || die "the print dialog did not ask whether to overwrite $1"
    sleep 0.3
    key alt+y
}

print_over "$old"
box=$(window TravamintDemo) || die "printing onto the full disk showed no message"
sleep 0.5
shot message
cmp -s "$old" "$work/old.pdf" || fail "the PDF that was there changed: $(wc -c <"$old") bytes now"
[ "$(listing "$disk")" = "./card.pdf ./filler " ] || fail "the full disk holds: $(listing "$disk")"
echo "onto the full disk: a message, the old PDF unchanged, nothing else written"
key Return
wait_for 5 gone "$box" || die "Enter did not close the message"
gone "$preview" && fail "the preview closed as if the card had been printed"

print_over "$work/healthy/card.pdf"
wait_for 10 gone "$preview" || die "the preview stayed after printing to a folder with room"
pdfinfo "$work/healthy/card.pdf" >"$work/info" || fail "pdfinfo cannot read the card printed after the failure"
grep -q '^Pages: *1$' "$work/info" || fail "the card printed after the failure: $(cat "$work/info")"
[ "$(codes "$work/healthy/card.pdf")" = "AED " ] ||
    fail "the PDF printed after the failure shows $(codes "$work/healthy/card.pdf")instead of the new card"
echo "the next print, to a folder with room: $(wc -c <"$work/healthy/card.pdf") bytes, $(grep '^Page size' "$work/info")"

choose_exit "$main" || die "Alt+X did not end the program"
[ -z "$(listing "$work/home")" ] || fail "the home folder holds: $(listing "$work/home")"
[ -z "$(listing "$work/tmp")" ] || fail "the temporary folder holds: $(listing "$work/tmp")"
if grep -q . "$work/stderr"; then
    cat "$work/stderr"
    fail "the program printed the above"
fi
finish "PDF onto a full disk checked ($mode)"

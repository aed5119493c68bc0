#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# leftover_check.sh PROGRAM OUTDIR home|killed|mounted
# What the program leaves on the disk, run as a user would: in a real window under openbox on an
# Xvfb display of its own, with a home folder and a temporary folder (TMPDIR) of its own, both empty.
#  home:   picks United Arab Emirates and Albania, calculates, opens the print preview, Page setup and
#          OK; Ctrl+P, a PDF file chosen through the print dialog's "..." file chooser, Print; the
#          phone picture where its dialog suggests; Help Topics, whose folder in the temporary folder
#          holds a lock while it is open. After Exit the home folder holds only the PDF and the
#          picture, and the temporary folder nothing.
#  killed: two copies of the program open Help Topics; the first is killed (SIGKILL) and leaves its
#          folder behind. A third copy's start removes that folder and leaves the second copy's; once
#          both end, the temporary folder is empty.
#  mounted: (root only, in a mount namespace of the check's own) a killed run's folder with another
#          file system (a tmpfs) mounted in it, a copy of it with a folder of the same file system
#          bound in, and a plain copy. The next start removes the plain copy and leaves the other two
#          as they were, the files on their mounts included.
# Screenshots go to OUTDIR. Fails on anything the program printed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"
# shellcheck source=cardsteps.sh
. "$here/cardsteps.sh"
program=$1 outdir=$2 mode=$3
check=leftover-$mode

require_tools Xvfb xdotool xwininfo xprop import openbox pdfinfo
if [ "$mode" = mounted ]; then
    [ "$(id -u)" -eq 0 ] || skip "mounting a file system in the temporary folder needs root"
    # The mounts go with the check's last process, even when the check is killed outright.
    if [ -z "${TRAVAMINT_OWN_MOUNTS:-}" ]; then
        unshare --mount true 2>/dev/null || skip "no mount namespace of the check's own (unshare)"
        export TRAVAMINT_OWN_MOUNTS=1
        exec unshare --mount --propagation private bash "$0" "$@"
    fi
fi
begin_window_run
home=$work/home tmp=$work/tmp
mkdir -p "$outdir" "$home" "$tmp"
listing() { (cd "$1" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' '); }
folders() { find "$tmp" -mindepth 1 -maxdepth 1 -name 'Travamint-??????' | sort; }
# Qt's page setup dialog says this of a PDF printer, and works all the same.
unexpected_output() { grep -v -x 'QPageSetupDialog: Cannot be used on non-native printers' "$@"; }

start_display "$work" 1280x1024 || die "Xvfb did not start"
start_window_manager "$work" || die "openbox did not start"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
    XDG_STATE_HOME
export HOME=$home TMPDIR=$tmp

# start_copy N: starts a copy of the program, its output in work/stderr-N; sets app_pid and main.
start_copy() {
    "$program" 2>"$work/stderr-$1" >/dev/null &
    app_pid=$!
    main=$(window Travamint) || die "copy $1 showed no window titled \"Travamint\" within 10 s"
}
# open_help: Help Topics from the main window's Help menu; prints the help window's id.
open_help() {
    xdotool windowfocus --sync "$main"
    sleep 0.3
    key alt+h h
    window "Travamint Help"
}

if [ "$mode" = home ]; then
    start_copy 1
    preview=$(open_preview "$main") || die "Alt+P opened no print preview"
    sleep 0.5
    # The preview opens on Print: Tab reaches Page setup.
    key Tab Return
    setup=$(window "Page Setup") || die "Tab and Enter in the preview opened no page setup"
    wait_for 10 active "$setup" || die "the page setup never became the active window"
    key Return
    wait_for 5 gone "$setup" || die "Enter did not close the page setup"

    dialog=$(print_dialog) || die "Ctrl+P opened no print dialog"
    # From the file field, Tab reaches the "..." button.
    key Tab space
    chooser=$(window "Print To File ...") || die "the print dialog's \"...\" button opened no file chooser"
    wait_for 10 active "$chooser" || die "the file chooser never became the active window"
    sleep 0.3
    shot 1-chooser
    key ctrl+a
    typed "$home/chosen.pdf"
    key Return
    wait_for 5 gone "$chooser" || die "Enter did not close the file chooser"
    wait_for 10 active "$dialog" || die "the print dialog did not come back"
    key alt+p
    wait_for 10 gone "$preview" || die "the preview stayed after Print"
    pdfinfo "$home/chosen.pdf" >/dev/null || fail "no whole PDF at $home/chosen.pdf"

    xdotool windowfocus --sync "$main"
    key alt+p
    preview=$(window "Print Travamint chart") || die "Alt+P opened no print preview the second time"
    sleep 0.5
    key Tab Tab Return
    picture=$(window "Save the card as a picture") || die "Tab, Tab and Enter in the preview opened no file dialog"
    wait_for 10 active "$picture" || die "the picture's dialog never became the active window"
    sleep 0.3
    key Return
    wait_for 5 gone "$picture" || die "Enter did not close the picture's dialog"
    key Escape
    wait_for 5 gone "$preview" || die "Esc did not close the preview"

    help=$(open_help) || die "Help Topics opened no help window"
    sleep 0.5
    shot 2-help
    [ "$(folders | wc -l)" -eq 1 ] && [ -f "$(folders)/lock" ] ||
        fail "with help open, the temporary folder holds: $(listing "$tmp")"
    echo "with help open: $(listing "$tmp")"
    choose_exit "$main" || die "Alt+X did not end the program"
    expected="./Travamint AED-ALL $(date +%F).png ./chosen.pdf "
    [ "$(listing "$home")" = "$expected" ] || fail "the home folder holds: $(listing "$home")"
    echo "the home folder holds only: $(listing "$home")"
elif [ "$mode" = mounted ]; then
    start_copy 1
    open_help >/dev/null || die "copy 1 opened no help window"
    killed=$(folders)
    [ -n "$killed" ] || die "copy 1's help made no folder in $tmp"
    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null
    # Copies of the killed run's folder hold its stale lock too.
    bound=$tmp/Travamint-bound1 plain=$tmp/Travamint-plain1
    cp -a "$killed" "$bound" && cp -a "$killed" "$plain" || die "the killed run's folder could not be copied"
    mkdir -p "$killed/mounted" "$bound/index/bound" "$work/source"
    mount -t tmpfs -o size=64k tmpfs "$killed/mounted" || skip "no tmpfs could be mounted"
    echo "on a file system of its own" >"$killed/mounted/kept"
    echo "in a folder bound in" >"$work/source/kept"
    mount --bind "$work/source" "$bound/index/bound" || skip "no folder could be bound in"
    killed_before=$(listing "$killed") bound_before=$(listing "$bound")
    echo "planted: $(listing "$tmp")"

    start_copy 2
    shot 1-started
    [ -d "$plain" ] && fail "the start left the plain killed run's folder: $(listing "$plain")"
    [ "$(listing "$killed")" = "$killed_before" ] || fail "the folder with a tmpfs in it holds: $(listing "$killed")"
    [ "$(listing "$bound")" = "$bound_before" ] || fail "the folder with a folder bound in holds: $(listing "$bound")"
    [ "$(cat "$killed/mounted/kept")" = "on a file system of its own" ] || fail "the tmpfs's file changed"
    [ "$(cat "$work/source/kept")" = "in a folder bound in" ] || fail "the bound folder's file changed"
    echo "after the start: the plain folder removed, the two with mounts as they were"
    choose_exit "$main" || die "Alt+X did not end copy 2"
    cat "$work"/stderr-* >"$work/stderr"
    [ -z "$(listing "$home")" ] || fail "the home folder holds: $(listing "$home")"
    umount "$killed/mounted" "$bound/index/bound" || fail "the mounts could not be taken down"
    rm -rf "$killed" "$bound"
else
    start_copy 1
    first=$app_pid
    open_help >/dev/null || die "copy 1 opened no help window"
    folder1=$(folders)
    [ -n "$folder1" ] || die "copy 1's help made no folder in $tmp"
    start_copy 2
    second=$app_pid second_main=$main
    open_help >/dev/null || die "copy 2 opened no help window"
    folder2=$(folders | grep -v -x "$folder1")
    [ -n "$folder2" ] && [ -d "$folder1" ] || die "copy 2's start or help took copy 1's folder: $(listing "$tmp")"
    kill -KILL "$first"
    wait "$first" 2>/dev/null
    [ -d "$folder1" ] || fail "the killed copy's folder went with it"
    echo "copy 1 killed, its folder left: $(listing "$folder1")"

    start_copy 3
    sleep 0.5
    shot 1-third
    [ -d "$folder1" ] && fail "the third copy's start left the killed copy's folder: $(listing "$folder1")"
    [ -f "$folder2/lock" ] || fail "the third copy's start took the running copy's folder"
    echo "after the third start: $(listing "$tmp")"
    choose_exit "$main" || die "Alt+X did not end copy 3"
    app_pid=$second
    choose_exit "$second_main" || die "Alt+X did not end copy 2"
    cat "$work"/stderr-* >"$work/stderr"
    [ -z "$(listing "$home")" ] || fail "the home folder holds: $(listing "$home")"
fi
[ -z "$(listing "$tmp")" ] || fail "after the end, the temporary folder holds: $(listing "$tmp")"
cat "$work"/stderr-* >"$work/stderr"
if unexpected_output -q "$work/stderr"; then
    unexpected_output "$work/stderr"
    fail "the program printed the above"
fi
finish "leftovers checked ($mode)"

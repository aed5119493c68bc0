# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts and checks that show the program on a virtual X display of their own, or
# start a server or a bus: starting the display, waiting for a window with a deadline, reading where
# it stands, and one way in and out of a run that stops whatever it started (begin_window_run).
# Needs Xvfb, xdotool, xwininfo and xprop (x11-utils), and ImageMagick.
# shellcheck source=checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# wait_for SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds; fails once
# SECONDS have passed.
wait_for() {
    local deadline=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# start_display WORK WIDTHxHEIGHT [DPI]: starts Xvfb on a free display, exports DISPLAY and sets
# XVFB_PID. The server's messages go to WORK/xvfb.log.
start_display() {
    local work=$1 size=$2 dpi=${3:-96}
    # -displayfd lets the server pick a free display number and tell us which. -noreset: by default
    # the server resets when its last client leaves, and refuses whoever connects meanwhile, such as
    # the window manager while a poll for it has just closed.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    XVFB_PID=$!
    if ! wait_for 10 test -s "$work/display"; then
        cat "$work/xvfb.log"
        return 1
    fi
    export DISPLAY=:$(head -n1 "$work/display")
    unset WAYLAND_DISPLAY
}

# start_window_manager WORK: starts openbox on DISPLAY and waits until it manages the screen; sets
# WM_PID. Its messages go to WORK/wm.log.
start_window_manager() {
    openbox --sm-disable >"$1/wm.log" 2>&1 &
    WM_PID=$!
    wait_for 10 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
        { cat "$1/wm.log"; return 1; }
}

# find_window SECONDS TITLE [PID]: prints the id of the visible window titled exactly TITLE (of the
# process PID, if given) once it is mapped; fails after SECONDS.
find_window() {
    local title=$2 pid_args=() found=
    [ -n "${3:-}" ] && pid_args=(--pid "$3")
    # Debian 12's xdotool gives up its whole search on the X error of any window that goes away while
    # it looks (a dialog closing as the next one opens), so each try is a search of its own.
    window_found() {
        found=$(xdotool search --all --onlyvisible "${pid_args[@]}" --name "^$title\$" 2>/dev/null | head -n1)
        [ -n "$found" ]
    }
    wait_for "$1" window_found || return 1
    echo "$found"
}

# gone WID: the window is no longer shown.
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# client_geometry WID: prints "LEFT TOP WIDTH HEIGHT" of the window's own area on the screen.
client_geometry() {
    LC_ALL=C xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}

# frame_extents WID: prints "LEFT RIGHT TOP BOTTOM", the window manager's frame round the window as
# _NET_FRAME_EXTENTS gives it; fails while there is none.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p' |
        grep .
}

# outer_geometry WID: prints "LEFT TOP WIDTH HEIGHT" of the window with its frame, if it has one.
outer_geometry() {
    local x y w h l=0 r=0 t=0 b=0
    read -r x y w h < <(client_geometry "$1")
    read -r l r t b < <(frame_extents "$1" || echo 0 0 0 0)
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# shows_changed WORK BEFORE.png WID: the window's area on the screen now differs from the same area of
# BEFORE.png (the screen before the window came) in at least a tenth of its pixels: it is painted.
shows_changed() {
    local x y w h diff
    read -r x y w h < <(client_geometry "$3")
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$1/now.png" 2>/dev/null || return 1
    convert "$2" -crop "${w}x${h}+${x}+${y}" +repage "$1/then.png" || return 1
    diff=$(compare -metric AE "$1/then.png" "$1/now.png" null: 2>&1 | awk '{printf "%d", $1}')
    [ "${diff:-0}" -ge $((w * h / 10)) ]
}

# choose_exit WID: ends the program of app_pid through its Exit command ("E&xit" on the menu bar, so
# Alt+X in its window WID) and waits 5 s for it. Then "exit_status" holds its status, and app_pid is
# cleared; or it is still running, and this fails.
choose_exit() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers alt+x
    wait_for 5 eval '! kill -0 "$app_pid" 2>/dev/null' || return 1
    wait "$app_pid"
    exit_status=$?
    app_pid=
}

# process_tree PID: sets "tree" to the processes under PID, each before those it started, and
# "started" to when each started (by the kernel's clock), by which a number taken over since by
# another process is told apart.
process_tree() {
    local pid file children=() next=("$1")
    tree=()
    declare -gA started=()
    while [ ${#next[@]} -gt 0 ]; do
        pid=${next[0]}
        next=("${next[@]:1}")
        for file in /proc/"$pid"/task/*/children; do
            children=()
            read -r -a children 2>/dev/null <"$file"
            tree+=("${children[@]}")
            next+=("${children[@]}")
        done
    done
    for pid in "${tree[@]}"; do
        started[$pid]=$(start_time "$pid")
    done
}

# start_time PID: when the process started, in clock ticks after boot; nothing once it is gone.
start_time() {
    local stat= fields=()
    read -r stat 2>/dev/null <"/proc/$1/stat" || [ -n "$stat" ] || return 0
    # The name in brackets may hold spaces; the fields after it do not. State is the first, start the 20th.
    read -r -a fields <<<"${stat##*) }"
    [ "${fields[0]:-Z}" = Z ] || echo "${fields[19]:-}"
}

# running PID...: one of the processes process_tree found is still there (a zombie counts as gone).
running() {
    local pid
    for pid in "$@"; do
        [ -n "${started[$pid]:-}" ] && [ "$(start_time "$pid")" = "${started[$pid]}" ] && return 0
    done
    return 1
}

# stop_tree PID: ends every process under PID and waits for them: what they held open, such as a file
# system to unmount, is free once this returns. The tree is taken whole before any of it is told to
# end, so that a process whose parent goes first is not missed. One still there 5 s after SIGTERM
# gets SIGKILL.
stop_tree() {
    local pid
    process_tree "$1"
    [ ${#tree[@]} -gt 0 ] || return 0
    for pid in "${tree[@]}"; do
        kill "$pid" 2>/dev/null
    done
    if ! wait_for 5 eval '! running "${tree[@]}"'; then
        for pid in "${tree[@]}"; do
            running "$pid" && kill -KILL "$pid" 2>/dev/null
        done
    fi
    # This shell's own children are reaped here; wait refuses the others at once.
    for pid in "${tree[@]}"; do
        wait "$pid" 2>/dev/null
    done
    wait_for 5 eval '! running "${tree[@]}"'
}

# remove_folder DIR: removes DIR and what it holds, after unmounting the file systems mounted in it,
# lazily where one is still busy. rm stays on DIR's own file system, so a mount that would not go
# keeps its files, and so does DIR.
remove_folder() {
    local target inside
    inside=$(realpath -m "$1")/
    while read -r target; do
        umount "$target" 2>/dev/null || umount -l "$target" || echo "$target stays mounted"
    done < <(findmnt -rn -o TARGET | awk -v inside="$inside" 'index($0, inside) == 1' | sort -r)
    rm -rf --one-file-system "$1"
}

# screen_shot FILE: saves the whole screen.
screen_shot() {
    import -window root "$1"
}

# begin_window_run [COMMAND...]: the run's own folder in $work, and a way out that, however the run
# ends, stops every process the script started and every process those started in turn (the program,
# the window manager, the display, a bus, a server, a command substitution still waiting for a
# window), then runs COMMAND, if given, and removes the folder with what is mounted in it. Bash runs
# its EXIT trap on SIGTERM and SIGHUP at once, even while a command runs in the foreground, and on
# SIGINT; only SIGKILL leaves all this behind. A script that traps those signals itself would wait
# for the foreground command first, so none does.
begin_window_run() {
    work=$(mktemp -d)
    XVFB_PID= WM_PID= app_pid=
    run_then=("$@")
    trap end_window_run EXIT
}

# end_window_run: the way out begin_window_run sets. A second signal does not cut it short, nor the
# end of a pipe this shell writes to, such as a filter of its output stopped in the same sweep.
end_window_run() {
    trap '' TERM INT HUP PIPE
    set +eu
    stop_tree $$
    [ ${#run_then[@]} -eq 0 ] || "${run_then[@]}"
    remove_folder "$work"
}

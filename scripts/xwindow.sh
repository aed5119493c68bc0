# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts and checks that show the program on a virtual X display of their own:
# starting the display, waiting for a window with a deadline, and reading where it stands.
# Needs Xvfb, xdotool, xwininfo and xprop (x11-utils), and ImageMagick.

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

# stop_processes PID...: ends each of the processes this script started, passing over empty ids, and
# waits for them: what they hold open, such as a file system to unmount, is free once this returns.
# One still there 5 s after SIGTERM gets SIGKILL.
stop_processes() {
    local pid stopped=()
    for pid in "$@"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && stopped+=("$pid")
    done
    for pid in "${stopped[@]}"; do
        wait_for 5 eval '! kill -0 "$pid" 2>/dev/null' || kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    return 0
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

# require_tools TOOL...: skips the check (exit status 77, which ctest counts as skipped) when one of
# the tools is not installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
}

# begin_window_run: a real-window check's own folder in $work, and a way out that stops the program
# ($app_pid), the window manager and the display however the check ends, then removes the folder
# with what is mounted in it. Bash runs an EXIT trap on SIGTERM, SIGINT and SIGHUP too; only SIGKILL
# leaves all this behind.
begin_window_run() {
    work=$(mktemp -d)
    XVFB_PID= WM_PID= app_pid=
    trap end_window_run EXIT
}

# end_window_run: the way out begin_window_run sets. It stops whatever else this shell still runs
# as well, by the kernel's count: the earlier copies of a check that starts more than one, and a
# command substitution still waiting for a window, which would go on past the end.
end_window_run() {
    local children=()
    read -r -a children 2>/dev/null <"/proc/$$/task/$$/children"
    stop_processes "$app_pid" "$WM_PID" "$XVFB_PID" "${children[@]}"
    remove_folder "$work"
}

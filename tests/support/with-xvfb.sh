#!/usr/bin/env bash
# with-xvfb.sh COMMAND [ARG...]: runs COMMAND on the xcb platform against an X server of its own,
# an Xvfb of 1366 x 768 at 24 bits with no backing store (so that what a window does not draw
# itself stays as it was, as on a desktop without a compositor) and no TCP listener. The server's
# output goes to a file; the server is stopped whichever way the command ends. Exits with the
# command's code, or 125 when no server could be started.
set -u
[ $# -ge 1 ] || { echo "usage: with-xvfb.sh COMMAND [ARG...]" >&2; exit 2; }
work=$(mktemp -d)
xvfb_pid=
stop() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb writes its display number to the given descriptor once it takes clients.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 200); do
    display=$(tr -d '[:space:]' <"$work/display")
    [ -n "$display" ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
    sleep 0.05
done
if [ -z "$display" ]; then
    echo "with-xvfb.sh: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 125
fi
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"

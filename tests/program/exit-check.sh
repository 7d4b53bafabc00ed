#!/bin/sh
# Runs the program as a user would: on a virtual X server, its main window
# shown, then quit with Ctrl+Q. Passes when it ends by itself with exit status
# 0, which in the sanitizer build also means that the leak checker found no
# leak outside the system libraries that tests/lsan.supp names.
#   tests/program/exit-check.sh path/to/Trevalinor
set -eu

program=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# The server picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  [ $tries -le 100 ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$work/display")"

# The system libraries' leaks that tests/lsan.supp names are not the program's.
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/../lsan.supp:print_suppressions=0}"

# A home of its own: the run keeps its settings and recent files there, not in
# the user's.
mkdir -m 700 "$work/home" "$work/runtime"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1" \
  "$program" >"$work/program.log" 2>&1 &
app_pid=$!

# Running, not ended and waiting to be collected.
running() {
  [ -r "/proc/$app_pid/stat" ] && ! sed 's/.*) //' "/proc/$app_pid/stat" 2>/dev/null | grep -q '^Z'
}
failed() {
  echo "$1" >&2
  cat "$work/program.log" >&2
  exit 1
}

# The main window, shown.
window=""
deadline=$(($(date +%s) + 60))
while [ -z "$window" ]; do
  running || failed "the program ended before it showed its main window"
  [ "$(date +%s)" -lt "$deadline" ] || failed "no main window within 60 s"
  window=$(xdotool search --onlyvisible --name 'Trevalinor' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] || sleep 0.2
done
sleep 1
xdotool windowfocus --sync "$window" key ctrl+q

deadline=$(($(date +%s) + 60))
while running; do
  [ "$(date +%s)" -lt "$deadline" ] || failed "the program did not end within 60 s of Ctrl+Q"
  sleep 0.2
done
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || failed "the program ended with status $status"
echo "the program showed its main window and ended with status 0"

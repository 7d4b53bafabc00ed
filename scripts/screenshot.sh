#!/bin/sh
# Starts a program under a virtual X server, waits for its window, saves a
# PNG of the screen and stops what it started.
#   scripts/screenshot.sh [-o out.png] [-s 1024x768] [-w seconds] program [args...]
set -eu

out=screenshot.png
size=1024x768
wait_max=20
while getopts o:s:w: opt; do
  case $opt in
    o) out=$OPTARG ;;
    s) size=$OPTARG ;;
    w) wait_max=$OPTARG ;;
    *) echo "usage: $0 [-o out.png] [-s WxH] [-w seconds] program [args...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-o out.png] [-s WxH] [-w seconds] program [args...]" >&2; exit 2; }

for tool in Xvfb xwd xwdtopnm pnmtopng xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

# A free display number.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$app_pid" ] && wait "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
tries=0
until xwininfo -root >/dev/null 2>&1; do
  tries=$((tries + 1))
  [ $tries -le 100 ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done

# A sanitizer-built program that ends by itself reports no leak of the system
# libraries that tests/lsan.supp names.
repo=$(cd "$(dirname "$0")/.." && pwd)
env QT_QPA_PLATFORM=xcb \
  LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$repo/tests/lsan.supp:print_suppressions=0}" \
  "$@" >"$work/app.log" 2>&1 &
app_pid=$!

# Wait until the program shows a named top-level window (Qt also makes a
# named window it never maps: only a viewable one counts).
shown() {
  for id in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) ".*/\1/p'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}
deadline=$(( $(date +%s) + wait_max ))
until shown; do
  if ! kill -0 "$app_pid" 2>/dev/null; then
    echo "the program ended before it showed a window" >&2
    cat "$work/app.log" >&2
    exit 1
  fi
  [ "$(date +%s)" -lt "$deadline" ] || { echo "no window after $wait_max s" >&2; exit 1; }
  sleep 0.2
done
sleep 1  # let it paint

xwd -root -silent >"$work/screen.xwd"
xwdtopnm <"$work/screen.xwd" 2>/dev/null >"$work/screen.pnm"
# A pulled-down menu reads black from the root: paste every shown top-level
# window from its own contents, bottom first (xwininfo lists the top first).
xwininfo -root -children 2>/dev/null |
  sed -n 's/^ *\(0x[0-9a-f]*\) .* [0-9]*x[0-9]*+-*[0-9]*+-*[0-9]* *+\(-*[0-9]*\)+\(-*[0-9]*\)$/\1 \2 \3/p' |
  tac >"$work/windows"
while read -r id x y; do
  xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] || continue
  xwd -id "$id" -silent 2>/dev/null | xwdtopnm 2>/dev/null >"$work/window.pnm" || continue
  pnmpaste "$work/window.pnm" "$x" "$y" "$work/screen.pnm" >"$work/pasted.pnm" 2>/dev/null &&
    mv "$work/pasted.pnm" "$work/screen.pnm"
done <"$work/windows"
pnmtopng <"$work/screen.pnm" >"$out"
echo "saved $out"

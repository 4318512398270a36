#!/usr/bin/env bash
# The windows of the exam and the composer belong to the desktop entry that starts them, in
# both install layouts, as a task bar or dock on X11 tells: a window is an entry's when its
# WM_CLASS (instance or class) is the entry's StartupWMClass or the entry's name. Otherwise
# the desktop shows a window of an unknown program beside the entry's own launcher.
# usage: window_class.sh BUILD_DIR CMAKE      (exit 77: the tools are not installed)
set -uo pipefail
build=${1:?usage: window_class.sh BUILD_DIR CMAKE}
cmake=${2:?usage: window_class.sh BUILD_DIR CMAKE}
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# Nothing of the machine's or the user's desktop takes part.
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_DATA_DIRS=$work/none
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
for layout in folder system; do
  "$cmake" --install "$build" --prefix "$work/$layout" --component "$layout" >/dev/null \
    || fail "the $layout layout did not install"
done
# The folder layout's entries are the ones its registrar writes for the user.
(cd "$work/folder/bin" && ./Modify) || fail "the registrar failed"
user=$XDG_DATA_HOME/applications
system=$work/system/share/applications

. "$(dirname "$0")/../support/xvfb.sh"
start_xvfb || fail "Xvfb did not start"
pids+=("$xvfb_pid")

# The two strings of a window's WM_CLASS, one a line: instance, then class.
window_class() {
  xprop -id "$1" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = //p' \
    | tr ',' '\n' | sed 's/^ *"//; s/"$//'
}

# program entry: starts program without a test (the exam shows its file dialog, the composer
# its window) and checks that its first window belongs to entry.
check() {
  local program=$1 entry=$2 name wmclass window classes
  name=$(basename "$entry" .desktop)
  wmclass=$(sed -n 's/^StartupWMClass=//p' "$entry")
  "$program" >"$work/program.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1)
  [ -n "$window" ] || { cat "$work/program.log"; fail "$program showed no window"; }
  classes=$(window_class "$window")
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  while read -r class; do
    if [ -n "$class" ] && { [ "$class" = "$name" ] || [ "$class" = "$wmclass" ]; }; then
      echo "ok: $program: WM_CLASS $(echo $classes) belongs to $name"
      return 0
    fi
  done <<<"$classes"
  fail "$program: WM_CLASS $(echo $classes) is neither $name nor StartupWMClass=${wmclass:-(none)}"
}

check "$work/system/bin/quizzano-exam" "$system/quizzano-exam.desktop"
check "$work/system/bin/quizzano-composer" "$system/quizzano-write.desktop"
check "$work/folder/bin/QuizzanE" "$user/quizzano-exam.desktop"
check "$work/folder/bin/QuizzanC" "$user/quizzano-write.desktop"

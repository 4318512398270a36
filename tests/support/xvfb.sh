# Sourced by the test scripts that need a real X server. start_xvfb starts Xvfb on a display
# it chooses itself (-displayfd), so that scripts run side by side by ctest never take the
# same display, sets DISPLAY and xvfb_pid, and returns 1 when no server came up.
start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo" || return 1
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local number=""
  read -r -t 20 number <"$fifo"
  rm -f "$fifo"
  [ -n "$number" ] || return 1
  export DISPLAY=":$number"
}

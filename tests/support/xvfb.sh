# Sourced by the test scripts that need a real X server. start_xvfb starts Xvfb, sets DISPLAY
# and xvfb_pid, and returns 1 when no server came up.
#
# The display is a free one taken at random from a wide range, and Xvfb says through
# -displayfd when it listens. Scripts run side by side by ctest then never share a display,
# and none takes the number of a server that has just been stopped: a server still going
# down when the next takes its number removes the newcomer's socket with its own, and the
# newcomer can then not be reached. With -noreset the server does not start over each time
# its last client leaves: a client connecting at that moment was refused.
start_xvfb() {
  local fifo number tries
  for tries in 1 2 3 4 5 6 7 8 9 10; do
    fifo=$(mktemp -u)
    mkfifo "$fifo" || return 1
    Xvfb ":$((RANDOM % 30000 + 1000))" -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
      3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    number=""
    read -r -t 20 number <"$fifo"
    rm -f "$fifo"
    if [ -n "$number" ]; then
      export DISPLAY=":$number"
      return 0
    fi
    # That number was taken: this server has ended, or is ended now.
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  done
  return 1
}

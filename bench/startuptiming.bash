# Shared by the start-up benchmarks (sourced, not run): an Xvfb of their own, the time from a
# program's start to its window on the screen, and the median of a list.

# Starts Xvfb on display :$QUIZZANO_BENCH_DISPLAY (default $1) and exports DISPLAY; the
# caller's EXIT trap must run stop_display.
start_display() {
  local display=:${QUIZZANO_BENCH_DISPLAY:-$1}
  Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  until xdotool getdisplaygeometry >/dev/null 2>&1; do :; done
}

stop_display() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  return 0
}

# Milliseconds from the start of the program to its window named $1 being mapped.
time_to_window() {
  local name=$1; shift
  local start end pid
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; do :; done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  echo $(( (end - start) / 1000000 ))
}

# Copies the build's exam and a sample test into a folder of its own, $work (the caller's EXIT
# trap must remove it), and sets exam and test to the copies: beside the build's Modify the
# exam would start the registrar on every run.
exam_in_own_folder() {
  local build=$1 sample="$1/bin/examples/geography.tst"
  [ -f "$sample" ] || sample=$(ls "$build"/bin/examples/*.tst | head -1)
  work=$(mktemp -d)
  cp "$build/bin/QuizzanE" "$work/QuizzanE"
  cp "$sample" "$work/bench.tst"
  exam="$work/QuizzanE"
  test="$work/bench.tst"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

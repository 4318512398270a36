# Shared by the start-up and memory benchmarks (sourced, not run): an Xvfb of their own, the
# time from a program's start to its window on the screen, the median of a list, and the
# exam's figure against the two bare windows'.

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

# Prints the exam's figure against the bare window with one line of text (for comparison)
# and against the bare window, with the target; returns 1 when the target is missed.
# usage: compare_with_bare EXAM TEXT BARE TARGET
compare_with_bare() {
  awk -v e="$1" -v t="$2" -v b="$3" -v target="$4" 'BEGIN {
    printf "for comparison: the line of text alone %.2f times the bare window; the exam %.2f times the window with the text\n", t / b, e / t
    r = e / b
    printf "ratio %.2f (target at most %.2f): %s\n", r, target, r <= target ? "met" : "NOT MET"
    exit r <= target ? 0 : 1 }'
}

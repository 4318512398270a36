#!/usr/bin/env bash
# The exam's start-up, from process start to the name prompt on the screen, against a bare Qt
# Widgets window's, both measured from outside the processes under Xvfb.
# usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
bare="$build/bench/bare_window"
[ -x "$build/bin/QuizzanE" ] && [ -x "$bare" ] || {
  echo "build QuizzanE and bare_window first" >&2
  exit 1
}

source "$(dirname "$0")/startuptiming.bash"
exam_in_own_folder "$build"
trap 'stop_display; rm -rf "$work"' EXIT
start_display 97

# The bare window with one line of text is measured too, for comparison only: it pays for the
# fonts as the exam's prompt does.
bare_times=(); text_times=(); exam_times=()
for _ in $(seq "$runs"); do
  bare_times+=("$(time_to_window "Bare Qt window" "$bare")")
  text_times+=("$(time_to_window "Bare Qt window" "$bare" --text)")
  exam_times+=("$(time_to_window "Quizzano Exam" "$exam" "$test")")
done
bare_median=$(printf '%s\n' "${bare_times[@]}" | median)
text_median=$(printf '%s\n' "${text_times[@]}" | median)
exam_median=$(printf '%s\n' "${exam_times[@]}" | median)
echo "bare Qt window: median ${bare_median} ms over $runs runs"
echo "bare Qt window with one line of text: median ${text_median} ms over $runs runs"
echo "exam name prompt: median ${exam_median} ms over $runs runs"
compare_with_bare "$exam_median" "$text_median" "$bare_median" 1.2

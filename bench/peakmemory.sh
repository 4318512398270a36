#!/usr/bin/env bash
# The exam's peak memory on a test of 253 questions against a bare Qt Widgets window's, both
# measured in one run under Xvfb: the bare window once it is on the screen; the exam once its
# name prompt has been answered and the candidate has gone with Next through every question
# to the results. The peak is the process's high-water mark of resident memory (VmHWM).
# usage: bench/peakmemory.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
target=1.3
exam="$build/bin/QuizzanE"
bare="$build/bench/bare_window"
tool="$build/bin/quizzano"
[ -x "$exam" ] && [ -x "$bare" ] && [ -x "$tool" ] || {
  echo "build QuizzanE, quizzano and bare_window first" >&2
  exit 1
}

# The exam runs from a folder of its own: beside the build's Modify it would start the
# registrar on every run.
work=$(mktemp -d)
cp "$exam" "$work/QuizzanE"
{
  printf '{ "title": "Peak memory", "notes": "253 questions", "password": "pw", "questions": ['
  for q in $(seq 253); do
    [ "$q" = 1 ] || printf ','
    printf '{ "text": "Question %d: %s", "answers": [' "$q" "$(printf 'q%.0s' $(seq 200))"
    for i in 0 1 2 3 4; do
      [ "$i" = 0 ] || printf ','
      printf '{ "text": "Answer %d %s", "points": %d }' "$i" "$(printf 'a%.0s' $(seq 120))" \
        $((i * 10 - 20))
    done
    printf '] }'
  done
  printf '] }\n'
} >"$work/full.json"
"$tool" build "$work/full.json" "$work/full.tst" >/dev/null

source "$(dirname "$0")/startuptiming.bash"
trap 'stop_display; rm -rf "$work"' EXIT
start_display 95

peak() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
# Waits until the process's peak has not moved for half a second.
settled_peak() {
  local last=-1 now still=0
  while [ $still -lt 20 ]; do
    now=$(peak "$1")
    if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; last=$now; fi
    sleep 0.025
  done
  echo "$last"
}
window_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1; }

# The bare window with one line of text is measured too, for comparison only: it holds the
# fonts as the exam does.
bare_peaks=(); text_peaks=(); exam_peaks=()
for _ in $(seq "$runs"); do
  "$bare" >/dev/null 2>&1 &
  pid=$!
  until [ -n "$(window_of $pid)" ]; do :; done
  bare_peaks+=("$(settled_peak $pid)")
  kill "$pid"; wait "$pid" 2>/dev/null || true

  "$bare" --text >/dev/null 2>&1 &
  pid=$!
  until [ -n "$(window_of $pid)" ]; do :; done
  text_peaks+=("$(settled_peak $pid)")
  kill "$pid"; wait "$pid" 2>/dev/null || true

  (cd "$work" && exec ./QuizzanE full.tst >/dev/null 2>&1) &
  pid=$!
  until [ -n "$(window_of $pid)" ]; do :; done
  xdotool key Return
  # Question 1 to 253 and on to the results.
  xdotool key --delay 2 --repeat 254 Right
  exam_peaks+=("$(settled_peak $pid)")
  kill "$pid"; wait "$pid" 2>/dev/null || true
done

bare_median=$(printf '%s\n' "${bare_peaks[@]}" | median)
exam_median=$(printf '%s\n' "${exam_peaks[@]}" | median)
text_median=$(printf '%s\n' "${text_peaks[@]}" | median)
echo "bare Qt window: peak ${bare_median} kB (median of $runs runs)"
echo "bare Qt window with one line of text: peak ${text_median} kB (median of $runs runs)"
echo "exam, 253 questions to the results: peak ${exam_median} kB (median of $runs runs)"
[ -n "$bare_median" ] && [ -n "$exam_median" ] || { echo "no peak could be read" >&2; exit 1; }
compare_with_bare "$exam_median" "$text_median" "$bare_median" "$target"

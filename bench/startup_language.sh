#!/usr/bin/env bash
# The exam's start-up in German (LANGUAGE=de LANG=de_DE.UTF-8: its own catalogues and Qt's
# German texts installed) against its start-up in English (LANG=C.UTF-8: no catalogue at all),
# measured in the same run, taking turns which goes first, from process start to the name
# prompt on the screen under Xvfb.
# usage: bench/startup_language.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-40}
target=1.05
[ -x "$build/bin/QuizzanE" ] || { echo "build QuizzanE first" >&2; exit 1; }

source "$(dirname "$0")/startuptiming.bash"
exam_in_own_folder "$build"
trap 'stop_display; rm -rf "$work"' EXIT
start_display 94

# Only the language differs between the two: every other locale variable is cleared.
english=(env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 "$exam" "$test")
german=(env LANGUAGE=de LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 "$exam" "$test")
# The window is found by the program's name, which no language translates.
name="Quizzano Exam"
# One start of each first, so that neither pays for filling the page cache.
time_to_window "$name" "${english[@]}" >/dev/null
time_to_window "$name" "${german[@]}" >/dev/null

english_times=(); german_times=()
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 0 ]; then
    english_times+=("$(time_to_window "$name" "${english[@]}")")
    german_times+=("$(time_to_window "$name" "${german[@]}")")
  else
    german_times+=("$(time_to_window "$name" "${german[@]}")")
    english_times+=("$(time_to_window "$name" "${english[@]}")")
  fi
done
english_median=$(printf '%s\n' "${english_times[@]}" | median)
german_median=$(printf '%s\n' "${german_times[@]}" | median)
echo "exam name prompt in English: median ${english_median} ms over $runs runs"
echo "exam name prompt in German: median ${german_median} ms over $runs runs"
awk -v g="$german_median" -v e="$english_median" -v t="$target" \
  'BEGIN { r = g / e; printf "ratio %.3f (target at most %.2f): %s\n", r, t, r <= t ? "met" : "NOT MET"; exit r <= t ? 0 : 1 }'

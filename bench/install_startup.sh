#!/usr/bin/env bash
# The exam's start-up from the system install layout (the command quizzano-exam on the path,
# which starts lib/quizzano/QuizzanE) against the folder layout (bin/QuizzanE started
# directly), both installed from this build into a scratch prefix and measured in the same
# run, alternately, from process start to the name prompt on the screen under Xvfb.
# usage: bench/install_startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-60}
[ -f "$build/CMakeCache.txt" ] || { echo "configure and build $build first" >&2; exit 1; }

work=$(mktemp -d)
source "$(dirname "$0")/startuptiming.bash"
trap 'stop_display; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/folder" --component folder >/dev/null
cmake --install "$build" --prefix "$work/system" --component system >/dev/null
# A folder install after its first run: the registrar has run and the exam has deleted it.
rm -f "$work/folder/bin/Modify"
folder_exam="$work/folder/bin/QuizzanE"
system_exam="$work/system/bin/quizzano-exam"
for f in "$folder_exam" "$system_exam" "$work/system/share/doc/quizzano/examples/geography.tst"; do
  [ -e "$f" ] || { echo "the install lacks $f" >&2; exit 1; }
done
# Both open one file, so that only the layouts differ.
test="$work/geography.tst"
cp "$work/folder/bin/examples/geography.tst" "$test"
folder_test=$test
system_test=$test

start_display 96
# One start of each first, so that neither run pays for filling the page cache.
time_to_window "Quizzano Exam" "$folder_exam" "$folder_test" >/dev/null
time_to_window "Quizzano Exam" "$system_exam" "$system_test" >/dev/null

folder_times=(); system_times=()
# Turn about which goes first, so that neither always follows the other.
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 0 ]; then
    folder_times+=("$(time_to_window "Quizzano Exam" "$folder_exam" "$folder_test")")
    system_times+=("$(time_to_window "Quizzano Exam" "$system_exam" "$system_test")")
  else
    system_times+=("$(time_to_window "Quizzano Exam" "$system_exam" "$system_test")")
    folder_times+=("$(time_to_window "Quizzano Exam" "$folder_exam" "$folder_test")")
  fi
done
folder_median=$(printf '%s\n' "${folder_times[@]}" | median)
system_median=$(printf '%s\n' "${system_times[@]}" | median)
echo "exam from the folder layout: median ${folder_median} ms over $runs runs"
echo "exam from the system layout (quizzano-exam): median ${system_median} ms over $runs runs"
awk -v s="$system_median" -v f="$folder_median" \
  'BEGIN { r = s / f; printf "ratio %.3f (target at most 1.05): %s\n", r, r <= 1.05 ? "met" : "NOT MET"; exit r <= 1.05 ? 0 : 1 }'

#!/usr/bin/env bash
# After another test is opened from the exam (Ctrl+N) and the name prompt is answered with
# Return, the exam window has the keyboard again at once, as a person at a real desktop meets
# it: under Xvfb with the openbox window manager, driven by xdotool. Each round opens a test
# (with Ctrl+N, or with a double-click on the mascot), answers the prompt with Return and
# waits for the exam window to have the keyboard; the next round's Ctrl+N, which only the
# exam window answers, shows that the keys work.
# usage: keys_after_another_test.sh BIN_DIR      (exit 77: the tools are not installed)
set -uo pipefail
bin=${1:?usage: keys_after_another_test.sh BIN_DIR}
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# The exam runs from a folder of its own: beside the build's Modify it would start the
# registrar.
work=$(mktemp -d)
cp "$bin/QuizzanE" "$work/"
tests=("$bin"/examples/*.tst)
cp "${tests[0]}" "$work/a.tst"
cp "${tests[0]}" "$work/b.tst"

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/../support/xvfb.sh"
start_xvfb || { echo "FAIL: Xvfb did not start"; exit 1; }
pids+=("$xvfb_pid")

# Waits up to twenty seconds (or $wait_seconds) for a condition (a command), polling: a
# loaded machine starts programs slowly.
wait_for() {
  local end=$((SECONDS + ${wait_seconds:-20}))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.02
  done
}
fail() {
  echo "FAIL: $*"
  echo "windows: $(windows | tr '\n' ' ')focus: $(xdotool getwindowfocus 2>/dev/null)"
  if [ -s "$work/exam.log" ]; then
    echo "the exam's output:"
    sed 's/^/  /' "$work/exam.log"
  fi
  [ -z "${exam:-}" ] || kill -0 "$exam" 2>/dev/null || echo "the exam is no longer running"
  exit 1
}
wait_for xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"
openbox >/dev/null 2>&1 &
pids+=($!)
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window' \
  || fail "openbox did not start"
# Openbox announces itself before it manages windows: a window mapped in between is never
# shown. A probe window that openbox lists says that it has got that far; a probe mapped in
# the gap itself is never listed, so another follows it every two seconds.
managed() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "window id"; }
for _ in $(seq 15); do
  xmessage -name quizzano-probe probe >/dev/null 2>&1 &
  probe=$!
  pids+=($probe)
  wait_seconds=2 wait_for managed && break
  kill "$probe" 2>/dev/null
done
managed || fail "openbox does not manage windows"
kill "$probe" 2>/dev/null

(cd "$work" && exec ./QuizzanE a.tst >exam.log 2>&1) &
exam=$!
pids+=($exam)

# The program's visible windows, each as "ID WIDTH", the widest (the exam window) last.
windows() {
  for w in $(xdotool search --onlyvisible --pid "$exam" 2>/dev/null); do
    echo "$w $(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')"
  done | sort -n -k2
}
visible_count() { [ "$(windows | wc -l)" -eq "$1" ]; }
exam_window() { windows | tail -1 | cut -d' ' -f1; }
exam_has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(exam_window)" ]; }

# The first start reads the fonts and the artwork from a cold cache: on a machine busy with
# builds it has taken longer than twenty seconds.
wait_seconds=90 wait_for visible_count 1 || fail "the name prompt did not come up"
xdotool key Return
wait_for exam_has_keyboard || fail "the exam window does not have the keyboard at start-up"

for round in 1 2 3 4 5 6 7 8; do
  # A person's next key comes a moment after the window is theirs; the desktop's focus is
  # told to the program a little after the window manager gives it, later on a busy machine.
  sleep 0.2
  if [ $((round % 2)) = 0 ]; then
    # The mascot, at 180,5400 twips, 600 across.
    xdotool mousemove --window "$(exam_window)" $(((180 + 300) / 15)) $(((5400 + 300) / 15)) \
      click --repeat 2 --delay 50 1
  else
    xdotool key ctrl+n
  fi
  wait_for visible_count 2 || fail "round $round: the test file dialog did not open"
  dialog=$(windows | head -1 | cut -d' ' -f1)
  # The first file of the list, then OK (places in twips: 15 to a pixel).
  xdotool mousemove --window "$dialog" $((135 / 15 + 20)) $((420 / 15 + 6)) click 1
  xdotool mousemove --window "$dialog" $(((4740 + 300) / 15)) $(((660 + 127) / 15)) click 1
  wait_for visible_count 3 || fail "round $round: OK did not bring up the name prompt"
  xdotool key Return
  wait_for visible_count 1 || fail "round $round: the dialog and the prompt did not go"
  wait_for exam_has_keyboard \
    || fail "round $round: after the name prompt the keyboard is not the exam window's"
done
sleep 0.2
xdotool key ctrl+n
wait_for visible_count 2 || fail "Ctrl+N after the last round did nothing"
echo "PASS: the exam window had the keyboard after each of 8 tests opened"

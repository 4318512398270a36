#!/usr/bin/env bash
# The exam's test file dialog read through AT-SPI, the way a screen reader reads it: under Xvfb,
# in a D-Bus session of its own with the accessibility bus, with pyatspi. The exam starts on a
# folder holding one test, so that the dialog opens with it selected. Another script may read
# the exam instead, started with the arguments given after it (the test's name: geography.tst),
# or the program SCREENREADER_PROGRAM names (QuizzanC).
# usage: screenreader_dialog.sh BIN_DIR [SCRIPT [EXAM_ARGUMENTS...]]
#        (exit 77: the tools are not installed)
set -uo pipefail
bin=${1:?usage: screenreader_dialog.sh BIN_DIR [SCRIPT [EXAM_ARGUMENTS...]]}
here=$(cd "$(dirname "$0")" && pwd)
script=${2:-$here/screenreader_dialog.py}
shift $(( $# < 2 ? $# : 2 ))
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is not installed"; exit 77; }

# Not beside the build's Modify, which the exam would start.
work=$(mktemp -d)
export SCREENREADER_PROGRAM=${SCREENREADER_PROGRAM:-QuizzanE}
cp "$bin/$SCREENREADER_PROGRAM" "$work/"
cp "$bin/examples/geography.tst" "$work/"

. "$here/../support/xvfb.sh"
xvfb_pid=""
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb || { echo "FAIL: Xvfb did not start"; exit 1; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The reader comes first, as a screen reader does: the exam asks the registry for the
# listeners when it starts, and one registered later may reach it late or not at all. The
# script touches the file named by SCREENREADER_READY once it listens.
export SCREENREADER_READY="$work/listening"
dbus-run-session -- bash -c '
  "$1" --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  /usr/bin/python3 "$3" &
  reader=$!
  for _ in $(seq 600); do
    [ -e "$SCREENREADER_READY" ] || ! kill -0 $reader 2>/dev/null && break
    sleep 0.1
  done
  (cd "$2" && shift 3 && exec "./$SCREENREADER_PROGRAM" "$@" >exam.log 2>&1) &
  exam=$!
  wait $reader
  status=$?
  kill $exam $launcher 2>/dev/null
  wait $exam 2>/dev/null
  exit $status' screenreader "$launcher" "$work" "$script" "$@" 2>&1 \
  | grep -v "Failed to set fd limit"
status=${PIPESTATUS[0]}
# What the exam said, when the reading failed: why it did not come up, or what it stopped on.
if [ "$status" -ne 0 ] && [ -s "$work/exam.log" ]; then
  echo "the exam's output:"
  sed 's/^/  /' "$work/exam.log"
fi
exit "$status"

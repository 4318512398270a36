#!/usr/bin/env bash
# The exam's test file dialog read through AT-SPI, the way a screen reader reads it: under Xvfb,
# in a D-Bus session of its own with the accessibility bus, with pyatspi. The exam starts on a
# folder holding one test, so that the dialog opens with it selected. Another script may read
# the exam instead, started with the arguments given after it (the test's name: geography.tst).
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
cp "$bin/QuizzanE" "$work/"
cp "$bin/examples/geography.tst" "$work/"

display=""
for n in $(seq 200 259); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "SKIP: no free display"; exit 77; }
export DISPLAY=$display
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
dbus-run-session -- bash -c '
  "$1" --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  (cd "$2" && shift 3 && exec ./QuizzanE "$@" >/dev/null 2>&1) &
  exam=$!
  /usr/bin/python3 "$3"
  status=$?
  kill $exam $launcher 2>/dev/null
  exit $status' screenreader "$launcher" "$work" "$script" "$@" 2>&1 \
  | grep -v "Failed to set fd limit"
exit "${PIPESTATUS[0]}"

#!/usr/bin/env bash
# Runs the benchmarks of a build (make bench): every Google Benchmark program build/bench/bench_*
# and then every bench/*.sh script (given the build folder). For each benchmark labelled
# "vs=BASELINE:TARGET" (one or more such words, separated by blanks) it prints the benchmark's
# median time as a multiple of BASELINE's median in the same run, and whether that is within
# TARGET. Exits 1 when a target is missed or a benchmark fails.
#
# usage: scripts/bench.sh [BUILD] [REPETITIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
repetitions=${2:-${BENCH_REPETITIONS:-5}}

shopt -s nullglob
programs=("$build"/bench/bench_*)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no benchmark programs in $build/bench (is Google Benchmark installed? libbenchmark-dev)" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

# Google Benchmark's JSON output has one "key": value per line; each benchmark is one object.
ratios() {
  awk '
    function value(line) {
      sub(/^[^:]*: */, "", line)
      sub(/,$/, "", line)
      if (line ~ /^".*"$/) line = substr(line, 2, length(line) - 2)
      return line
    }
    function ns(t, unit) {
      if (unit == "us") return t * 1e3
      if (unit == "ms") return t * 1e6
      if (unit == "s") return t * 1e9
      return t
    }
    /^    \{/ { run = ""; type = ""; aggregate = ""; t = 0; unit = "ns"; lab = ""; next }
    /^      "run_name":/ { run = value($0) }
    /^      "run_type":/ { type = value($0) }
    /^      "aggregate_name":/ { aggregate = value($0) }
    /^      "real_time":/ { t = value($0) + 0 }
    /^      "time_unit":/ { unit = value($0) }
    /^      "label":/ { lab = value($0) }
    /^    \}/ {
      if (run == "") next
      # The median of the repetitions, or the single run when there is only one.
      if (type == "aggregate" && aggregate != "median") next
      if (type != "aggregate" && (run in median)) next
      if (type == "aggregate") median[run] = 1
      if (!(run in time)) order[++count] = run
      time[run] = ns(t, unit)
      label[run] = lab
    }
    END {
      missed = 0
      for (k = 1; k <= count; k++) {
        name = order[k]
        words = split(label[name], word, " ")
        for (w = 1; w <= words; w++) {
          if (word[w] !~ /^vs=/) continue
          split(substr(word[w], 4), part, ":")
          base = part[1]; target = part[2] + 0
          if (!(base in time) || time[base] <= 0) {
            printf "  %-34s baseline %s missing\n", name, base
            missed = 1
            continue
          }
          r = time[name] / time[base]
          ok = (target <= 0 || r <= target)
          if (!ok) missed = 1
          shown = target > 0 ? sprintf("%.2f", target) : "none"
          printf "  %-34s %8.2fx %-26s (target %s): %s\n", name, r, base, shown, (ok ? "met" : "NOT MET")
        }
      }
      exit missed
    }' "$1"
}

for program in "${programs[@]}"; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  name=$(basename "$program")
  echo "== $name"
  if ! "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
      --benchmark_out="$scratch/$name.json" --benchmark_out_format=json; then
    echo "$name failed" >&2
    status=1
    continue
  fi
  echo "-- $name: median times as multiples of their baselines"
  ratios "$scratch/$name.json" || status=1
done

for script in bench/*.sh; do
  echo "== $(basename "$script")"
  bash "$script" "$build" || status=1
done
exit $status

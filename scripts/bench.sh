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

ratios() {
  awk '
    # One CSV line into f[1..n], honouring quoted fields.
    function split_csv(line,    i, c, field, quoted, n) {
      n = 0; field = ""; quoted = 0
      for (i = 1; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (quoted) {
          if (c == "\"") {
            if (substr(line, i + 1, 1) == "\"") { field = field "\""; i++ } else quoted = 0
          } else field = field c
        } else if (c == "\"") quoted = 1
        else if (c == ",") { f[++n] = field; field = "" }
        else field = field c
      }
      f[++n] = field
      return n
    }
    function ns(value, unit) {
      if (unit == "us") return value * 1e3
      if (unit == "ms") return value * 1e6
      if (unit == "s") return value * 1e9
      return value
    }
    BEGIN { header = 0 }
    !header && /^name,/ {
      n = split_csv($0)
      for (i = 1; i <= n; i++) column[f[i]] = i
      header = 1
      next
    }
    header {
      split_csv($0)
      name = f[column["name"]]
      if (name !~ /_median$/) next
      sub(/_median$/, "", name)
      time[name] = ns(f[column["real_time"]], f[column["time_unit"]])
      label[name] = f[column["label"]]
      order[++count] = name
    }
    END {
      missed = 0
      for (k = 1; k <= count; k++) {
        name = order[k]
        words = split(label[name], word, " ")
        for (w = 1; w <= words; w++) {
          if (word[w] !~ /^vs=/) continue
          spec = substr(word[w], 4)
          split(spec, part, ":")
          base = part[1]; target = part[2] + 0
          if (!(base in time) || time[base] <= 0) {
            printf "  %-28s baseline %s missing\n", name, base
            missed = 1
            continue
          }
          r = time[name] / time[base]
          ok = (target <= 0 || r <= target)
          if (!ok) missed = 1
          shown = target > 0 ? sprintf("%.2f", target) : "none"
          printf "  %-28s %8.2fx %-26s (target %s): %s\n", name, r, base, shown, (ok ? "met" : "NOT MET")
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
      --benchmark_out="$scratch/$name.csv" --benchmark_out_format=csv; then
    echo "$name failed" >&2
    status=1
    continue
  fi
  echo "-- $name: median times as multiples of their baselines"
  ratios "$scratch/$name.csv" || status=1
done

for script in bench/*.sh; do
  echo "== $(basename "$script")"
  bash "$script" "$build" || status=1
done
exit $status

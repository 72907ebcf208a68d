#!/usr/bin/env bash
# End-to-end throughput and memory of the program: a report of 1,000,000 rows
# (hours 0 to 16666, one row a minute) against the baseline program, which
# makes the same rows with bare std::to_chars and write(2) in 64 KiB blocks;
# and the peak memory of that run against a run of one row.
#
# Like with like: every program writes all it writes to a real file in a
# fresh folder (the report and the dialogue for solargeom, the rows for the
# baseline), each run starts from no such file, and the two take turns, so a
# drift of the machine's speed touches both alike.
#
# usage: bench/end_to_end.sh [--once] BUILD_DIR [RUNS]  (a Release build with -DSOLARGEOM_BENCH=ON; 11 pairs)
# Goals: processor time (user and system) at most 0.95 times the baseline's,
# on the median of the ratios of the pairs (their wall times are printed
# too: on a machine loaded past its cores a wall time holds the waits for a
# core, which the processor time does not); peak memory within 10% of the one-row run's, plus 256 KiB
# (the spread of a peak from run to run, some 150 KiB). Prints min and
# median of every figure; exits 1 when a goal is missed. With --once: one
# pair and no goal judged (a check that the benchmark runs and prints its
# figures, for CI, where a busy machine must not fail it); a wrong row count
# still fails.
set -euo pipefail
once=0
if [[ ${1:-} == --once ]]; then
  once=1
  shift
fi
build=${1:?usage: end_to_end.sh [--once] BUILD_DIR [RUNS]}
runs=${2:-11}
if ((once)); then
  runs=1
fi
program="$build/driver/solargeom"
baseline="$build/bench/baseline_rows"
# The median ratio to the baseline: some 0.91 on this project's machine, so
# that a row made 10% slower (1.0) misses it. The baseline makes its rows
# with the same solar routine, so the correctly rounded math functions' time
# (some 230 ns a row, solar/rounded_*.h) stands on both sides and draws the
# ratio toward 1: with the C library's functions it was 0.85, against a goal
# of 0.92 then.
readonly ratio_goal=0.95
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf "1996 1 'Bench' -5 40 -75 172 0 16666 1\n" > "$work/million.dat"
printf "1996 1 'Bench' -5 40 -75 172 12 12 60\n" > "$work/one.dat"
printf '2\n%s\n%s\n' "$work/million.dat" "$work/out/million.txt" > "$work/million.answers"
printf '2\n%s\n%s\n' "$work/one.dat" "$work/out/one.txt" > "$work/one.answers"

# One run of the command after the first argument, with the first as its
# standard input and its standard output to out/stdout.txt, in a fresh out/.
# Prints wall seconds, peak resident kilobytes and processor seconds (user
# and system).
timed_run() {
  local input=$1 start end
  shift
  rm -rf "$work/out"
  mkdir "$work/out"
  start=$EPOCHREALTIME
  /usr/bin/time -f "%M %U %S" -o "$work/memory.txt" "$@" < "$input" > "$work/out/stdout.txt"
  end=$EPOCHREALTIME
  read -r memory user system < "$work/memory.txt"
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN{printf "%.4f", b - a}') $memory $(awk -v u="$user" -v s="$system" 'BEGIN{printf "%.2f", u + s}')"
}

: > "$work/pairs.txt"
for ((i = 0; i < runs; i++)); do
  read -r ours ours_memory ours_cpu < <(timed_run "$work/million.answers" "$program")
  rows=$(( $(wc -l < "$work/out/million.txt") - 4 ))
  read -r base _ base_cpu < <(timed_run /dev/null "$baseline" 0 16666)
  base_rows=$(wc -l < "$work/out/stdout.txt")
  read -r _ one_memory _ < <(timed_run "$work/one.answers" "$program")
  echo "$ours $base $ours_memory $one_memory $rows $base_rows $ours_cpu $base_cpu" >> "$work/pairs.txt"
done

# Min and median of column $1 of pairs.txt (of ours/base when $1 is "ratio",
# of their processor times when it is "cpu").
statistic() {
  awk -v column="$1" '{ print (column == "ratio") ? $1 / $2 : (column == "cpu") ? ($8 > 0 ? $7 / $8 : 0) : $column }' \
    "$work/pairs.txt" | sort -g |
    awk '{ v[NR] = $1 } END { median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                             printf "%s %s\n", v[1], median }'
}
read -r ours_min ours_median < <(statistic 1)
read -r base_min base_median < <(statistic 2)
read -r ratio_min ratio_median < <(statistic ratio)
read -r cpu_min cpu_median < <(statistic cpu)
read -r big_min _ < <(statistic 3)
read -r small_min _ < <(statistic 4)
read -r rows_min _ < <(statistic 5)
read -r base_rows_min _ < <(statistic 6)

awk -v runs="$runs" -v once="$once" -v rows="$rows_min" -v base_rows="$base_rows_min" \
    -v ours_min="$ours_min" -v ours_median="$ours_median" -v base_min="$base_min" -v base_median="$base_median" \
    -v ratio_min="$ratio_min" -v ratio_median="$ratio_median" -v ratio_goal="$ratio_goal" -v cpu_min="$cpu_min" -v cpu_median="$cpu_median" -v big="$big_min" -v small="$small_min" 'BEGIN {
  growth = small > 0 ? big / small : 0
  printf "runs (pairs):            %d\n", runs
  printf "rows written:            %d (baseline %d)\n", rows, base_rows
  printf "solargeom:               min %.3f s, median %.3f s\n", ours_min, ours_median
  printf "baseline:                min %.3f s, median %.3f s\n", base_min, base_median
  printf "wall-time ratio of the pairs:      min %.3f, median %.3f\n", ratio_min, ratio_median
  printf "processor-time ratio of the pairs: min %.3f, median %.3f (goal: median at most %.2f%s)\n", cpu_min, cpu_median,
         ratio_goal, once ? ", not judged with --once" : ""
  printf "peak memory, %d rows: %d KiB\n", rows, big
  printf "peak memory, 1 row:      %d KiB\n", small
  printf "memory ratio:            %.3f (goal at most 1.10, plus 256 KiB%s)\n", growth, once ? ", not judged with --once" : ""
  exit (rows != 1000020 || base_rows != 1000020 || (!once && (cpu_median > ratio_goal || big > 1.10 * small + 256)))
}'

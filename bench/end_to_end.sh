#!/usr/bin/env bash
# End-to-end throughput and memory of the program: a report of 1,000,000 rows
# (hours 0 to 16666, one row a minute) against the baseline program, which
# makes the same rows with bare std::to_chars and write(2); and the peak
# memory of that run against a run of one row.
#
# usage: bench/end_to_end.sh BUILD_DIR      (a Release build with -DSOLARGEOM_BENCH=ON)
# Goals: time at most 1.5 times the baseline's; peak memory within 10% of
# the one-row run's. Prints the figures; exits 1 when a goal is missed.
set -euo pipefail
build=${1:?usage: end_to_end.sh BUILD_DIR}
program="$build/driver/solargeom"
baseline="$build/bench/baseline_rows"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf "1996 1 'Bench' -5 40 -75 172 0 16666 1\n" > "$work/million.dat"
printf "1996 1 'Bench' -5 40 -75 172 12 12 60\n" > "$work/one.dat"

printf '2\n%s\n%s\n' "$work/million.dat" "$work/million.txt" > "$work/million.answers"
printf '2\n%s\n%s\n' "$work/one.dat" "$work/one.txt" > "$work/one.answers"

# Seconds and peak resident kilobytes of the best of three runs of the
# command after the first argument, with the first as its standard input.
best_of_three() {
  local input=$1 best_time="" best_memory=""
  shift
  for _ in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" < "$input" > /dev/null
    read -r seconds kilobytes < "$work/time.txt"
    if [[ -z $best_time ]] || awk "BEGIN{exit !($seconds < $best_time)}"; then best_time=$seconds; fi
    if [[ -z $best_memory || $kilobytes -lt $best_memory ]]; then best_memory=$kilobytes; fi
  done
  echo "$best_time $best_memory"
}

read -r ours_time ours_memory < <(best_of_three "$work/million.answers" "$program")
read -r base_time _ < <(best_of_three /dev/null "$baseline" 0 16666)
read -r _ one_memory < <(best_of_three "$work/one.answers" "$program")
rows=$(( $(wc -l < "$work/million.txt") - 4 ))

awk -v rows="$rows" -v ours="$ours_time" -v base="$base_time" -v big="$ours_memory" -v small="$one_memory" 'BEGIN {
  ratio = base > 0 ? ours / base : 0; growth = small > 0 ? big / small : 0
  printf "rows written:            %d\n", rows
  printf "solargeom:               %.2f s\n", ours
  printf "baseline:                %.2f s\n", base
  printf "time ratio:              %.2f (goal at most 1.50)\n", ratio
  printf "peak memory, %d rows: %d KiB\n", rows, big
  printf "peak memory, 1 row:      %d KiB\n", small
  printf "memory ratio:            %.3f (goal at most 1.10)\n", growth
  exit (rows != 1000020 || ratio > 1.5 || growth > 1.10)
}'

#!/usr/bin/env bash
# The cost of starting the program, as users meet it in shell loops: a run of
# examples/sample_farm_day.dat (68 rows, file entry, the report to a file)
# against /bin/true, both started the same way from the same loop, with the
# same standard input.
#
# Each batch starts one of them 50 times; the batches take turns, and each
# turn's ratio (its solargeom batch to its /bin/true batch, run one after the
# other, so that both meet the machine in the same state) is a pair; the
# figure judged is the median of the pairs. Every run of solargeom names a
# new report file (through its command line: the answers leave both names
# blank), so no run finds the report of the one before, and each run's
# standard output goes to a new file too: cutting a file that holds data
# (the program's cut of an old report, or a shell's > on a used file) was
# seen to take milliseconds on ext4, more than a whole run.
#
# Beside them, in the same turns, the floor (bench/system_call_floor.cpp):
# a program making the same system calls and nothing else, linked as the
# release programs are: what solargeom adds to the work any such run must
# do. The floor's ratio to /bin/true is the machine's price for those
# system calls, which no program can go below.
#
# The steady figure of the start-up is its instruction count
# (bench/instructions.sh); this is its time as users meet it.
#
# usage: bench/start_up.sh [--once] BUILD_DIR [BATCHES]   (a Release build; 60 batches)
# Goal: at most 1.15 times /bin/true's time, on the median of the turns'
# ratios (a static program starts without the loader /bin/true needs: 0.85
# on one machine). Exits 1 when it is missed. With --once: one batch of 100
# runs of each, the figures printed and the goal not judged (a check that
# the benchmark runs, for CI, where a busy machine must not fail it); a
# wrong report still fails.
set -euo pipefail
once=0
if [[ ${1:-} == --once ]]; then
  once=1
  shift
fi
build=${1:?usage: start_up.sh [--once] BUILD_DIR [BATCHES]}
batches=${2:-60}
runs=50
if ((once)); then
  batches=1
  runs=100
fi
here=$(cd "$(dirname "$0")/.." && pwd)
program="$build/driver/solargeom"
floor="$build/bench/system_call_floor"
day="$here/examples/sample_farm_day.dat"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '2\n\n\n' > "$work/answers"

# Seconds one batch of the given kind takes.
batch() {
  local kind=$1 start end i
  rm -rf "$work/reports"
  mkdir "$work/reports"
  start=$EPOCHREALTIME
  if [[ $kind == solargeom ]]; then
    for ((i = 0; i < runs; i++)); do
      "$program" "$day" "$work/reports/$i.txt" < "$work/answers" > "$work/reports/$i.out"
    done
  elif [[ $kind == floor ]]; then
    for ((i = 0; i < runs; i++)); do
      "$floor" "$day" "$work/reports/$i.txt" < "$work/answers" > "$work/reports/$i.out"
    done
  else
    for ((i = 0; i < runs; i++)); do
      /bin/true "$day" "$work/reports/$i.txt" < "$work/answers" > "$work/reports/$i.out"
    done
  fi
  end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN{printf "%.6f\n", b - a}'
}

"$program" "$day" "$work/check.txt" < "$work/answers" > /dev/null
cmp -s "$work/check.txt" "$here/examples/sample_farm_day.txt" || { echo "the report differs from examples/sample_farm_day.txt"; exit 1; }

: > "$work/ours.txt"
: > "$work/true.txt"
: > "$work/floor.txt"
for ((b = 0; b < batches; b++)); do
  batch solargeom >> "$work/ours.txt"
  batch floor >> "$work/floor.txt"
  batch true >> "$work/true.txt"
done

# Min and median of a file of numbers, one a line.
statistic() {
  sort -g "$1" | awk '{ v[NR] = $1 } END { median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                                         printf "%s %s\n", v[1], median }'
}
read -r ours_min ours_median < <(statistic "$work/ours.txt")
read -r true_min true_median < <(statistic "$work/true.txt")
read -r floor_min floor_median < <(statistic "$work/floor.txt")
# The ratio of each turn's solargeom batch to the /bin/true and the floor
# batches of the same turn.
paste "$work/ours.txt" "$work/true.txt" | awk '{ printf "%.6f\n", $1 / $2 }' > "$work/turns.txt"
read -r turn_min turn_median < <(statistic "$work/turns.txt")
paste "$work/ours.txt" "$work/floor.txt" | awk '{ printf "%.6f\n", $1 / $2 }' > "$work/floor_turns.txt"
read -r floor_turn_min floor_turn_median < <(statistic "$work/floor_turns.txt")

awk -v runs="$runs" -v batches="$batches" -v once="$once" -v om="$ours_min" -v od="$ours_median" -v tm="$true_min" -v td="$true_median" \
    -v fm="$floor_min" -v fd="$floor_median" -v rm="$turn_min" -v rd="$turn_median" \
    -v frm="$floor_turn_min" -v frd="$floor_turn_median" -v goal=1.15 'BEGIN {
  printf "batches of %d runs:      %d each\n", runs, batches
  printf "solargeom, a run:        min %.3f ms, median %.3f ms\n", om * 1000 / runs, od * 1000 / runs
  printf "/bin/true, a run:        min %.3f ms, median %.3f ms\n", tm * 1000 / runs, td * 1000 / runs
  printf "floor, a run:            min %.3f ms, median %.3f ms (the same system calls, nothing else)\n", fm * 1000 / runs, fd * 1000 / runs
  printf "floor against /bin/true: of the minima %.2f, of the medians %.2f\n", fm / tm, fd / td
  printf "ratio to the floor, of the turns: min %.2f, median %.2f\n", frm, frd
  printf "ratio to /bin/true, of the turns: min %.2f, median %.2f (goal: median at most %.2f%s)\n",
         rm, rd, goal, once ? ", not judged with --once" : ""
  exit (!once && rd > goal)
}'

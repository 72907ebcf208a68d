#!/usr/bin/env bash
# Time and peak memory of the companions on a report of 1,000,000 rows
# (hours 0 to 16666, one row a minute) against a report of one day, to show
# that their memory does not grow with the report's length.
#
# usage: bench/companions.sh [--once] BUILD_DIR [OLD_TABLE]      (a Release build)
# solargeom-table writes every row; solargeom-chart reads the report a row at
# a time and refuses it, with status 2, at the first row past the days a
# chart holds (366); it is also timed on a report of 31 days of
# one-minute steps. Prints the figures; exits 1 when the table's peak
# memory on the million rows is more than 1.10 times its memory on one day
# plus 256 KiB, the spread of one program's peak from run to run (some
# 150 KiB either way on a peak of 2 MiB, whatever its input).
#
# Given OLD_TABLE, an earlier solargeom-table binary (built from an earlier
# commit), the two are also run side by side on the million rows, in CSV and
# in JSON Lines: their output must be the same bytes, and they are timed in
# pairs, old then new, interleaved in one run so that a drift of the
# machine's speed falls on both alike; it prints the median of the pairs'
# ratios (old time / new time, CPU seconds) and exits 1 when either is below
# speed_up.
#
# With --once every command is measured once instead of best of three and
# no goal is judged, neither memory nor speed (a check that the benchmark runs
# and prints its figures, for CI, where one measure of a busy machine must not
# fail it); a wrong row count or output that differs still fails.
set -euo pipefail
tries=3
if [[ ${1:-} == --once ]]; then
  tries=1
  shift
fi
build=${1:?usage: companions.sh [--once] BUILD_DIR [OLD_TABLE]}
once=$((tries == 1))
old_table=${2:-}
speed_up=1.20   # the least ratio, old over new, that the side-by-side run accepts
memory_noise=256  # KiB: the spread of a peak from run to run, above which a growth counts
pairs=$((once ? 1 : 9))  # timed pairs of each form, after one pair not counted
solargeom="$build/driver/solargeom"
table="$build/table/solargeom-table"
chart="$build/chart/solargeom-chart"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

report() {  # NAME FIRST_HOUR LAST_HOUR: a one-minute report at the sample farm
  printf "1996 1 'Sample Farm' -5 40 -75 172 %s %s 1\n" "$2" "$3" > "$work/$1.dat"
  printf '2\n%s\n%s\n' "$work/$1.dat" "$work/$1.txt" | "$solargeom" > /dev/null
}
report million 0 16666
report day 0 23
report month 0 743

# Seconds and peak resident kilobytes of the command (best of the tries).
measure() {
  local best_time="" best_memory="" try
  for ((try = 0; try < tries; try++)); do
    /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" > /dev/null 2> "$work/stderr.txt" || true
    read -r seconds kilobytes < <(tail -n 1 "$work/time.txt")
    if [[ -z $best_time ]] || awk "BEGIN{exit !($seconds < $best_time)}"; then best_time=$seconds; fi
    if [[ -z $best_memory || $kilobytes -lt $best_memory ]]; then best_memory=$kilobytes; fi
  done
  echo "$best_time $best_memory"
}

rows=$(( $(wc -l < "$work/million.txt") - 4 ))
read -r csv_time csv_memory < <(measure "$table" "$work/million.txt")
read -r json_time json_memory < <(measure "$table" --format json "$work/million.txt")
read -r _ day_memory < <(measure "$table" "$work/day.txt")
read -r chart_time chart_memory < <(measure "$chart" -o "$work/million.svg" "$work/million.txt")
chart_says=$(cat "$work/stderr.txt")
read -r month_time month_memory < <(measure "$chart" -o "$work/month.svg" "$work/month.txt")
read -r _ chart_day_memory < <(measure "$chart" -o "$work/day.svg" "$work/day.txt")

missed=0
awk -v rows="$rows" -v ct="$csv_time" -v cm="$csv_memory" -v jt="$json_time" -v jm="$json_memory" \
    -v dm="$day_memory" -v ht="$chart_time" -v hm="$chart_memory" -v mt="$month_time" -v mm="$month_memory" \
    -v hd="$chart_day_memory" -v says="$chart_says" -v once="$once" -v noise="$memory_noise" 'BEGIN {
  printf "report rows:                          %d\n", rows
  printf "solargeom-table, CSV, all rows:       %.2f s, %d KiB peak\n", ct, cm
  printf "solargeom-table, JSON Lines:          %.2f s, %d KiB peak\n", jt, jm
  printf "solargeom-table, one day (1440 rows): %d KiB peak\n", dm
  printf "solargeom-chart, all rows:            %.2f s, %d KiB peak (%s)\n", ht, hm, says
  printf "solargeom-chart, 31 days (44640 rows): %.2f s, %d KiB peak\n", mt, mm
  printf "solargeom-chart, one day (1440 rows): %d KiB peak\n", hd
  printf "table memory, all rows against one day: CSV %.3f, JSON Lines %.3f (goal at most 1.10, plus %d KiB%s)\n",
         cm / dm, jm / dm, noise, once ? ", not judged with --once" : ""
  exit (rows != 1000020 || (!once && (cm > 1.10 * dm + noise || jm > 1.10 * dm + noise)))
}' || missed=1

# CPU seconds (user + system) of one run of the command, its output to FILE.
cpu_seconds() {  # FILE COMMAND...
  local file=$1
  shift
  /usr/bin/time -f "%U %S" -o "$work/pair.txt" "$@" > "$file"
  awk '{ printf "%.3f\n", $1 + $2 }' "$work/pair.txt"
}

# The median of old/new over the pairs, the old and the new binary in turn.
side_by_side() {  # FORM
  local form=$1 ratios=() old new
  cpu_seconds "$work/old.$form" "$old_table" --format "$form" "$work/million.txt" > /dev/null
  cpu_seconds "$work/new.$form" "$table" --format "$form" "$work/million.txt" > /dev/null
  if ! cmp -s "$work/old.$form" "$work/new.$form"; then
    echo "solargeom-table, $form: the output differs from the old binary's" >&2
    echo 0
    return
  fi
  for _ in $(seq "$pairs"); do
    old=$(cpu_seconds /dev/null "$old_table" --format "$form" "$work/million.txt")
    new=$(cpu_seconds /dev/null "$table" --format "$form" "$work/million.txt")
    ratios+=("$(awk -v o="$old" -v n="$new" 'BEGIN { printf "%.4f\n", (n > 0 ? o / n : 0) }')")
  done
  printf '%s\n' "${ratios[@]}" | sort -g | awk '{ r[NR] = $1 } END { print r[int((NR + 1) / 2)] }'
}

if [[ -n $old_table ]]; then
  for form in csv json; do
    ratio=$(side_by_side "$form")
    printf "solargeom-table, %-4s old/new CPU:    %.2f x (median of %d interleaved pairs, output the same bytes)\n" \
      "$form" "$ratio" "$pairs"
    [[ $ratio != 0 ]] || missed=1
    ((once)) || awk -v r="$ratio" -v least="$speed_up" 'BEGIN { exit !(r >= least) }' || missed=1
  done
fi
exit "${missed:-0}"

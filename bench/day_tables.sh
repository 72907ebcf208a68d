#!/usr/bin/env bash
# Peak memory of solargeom-table's tables of days and months, to show that it
# does not grow with a report's length nor with the number of reports beyond
# what a year of them needs.
#
# usage: bench/day_tables.sh [--once] BUILD_DIR      (a Release build)
#
# --days on a report of 1,000,000 rows (hours 0 to 16666, one row a minute:
# 695 days) against a report of one day; --days and --months on a year of
# one-day reports (366, every quarter of an hour) against one of them. Prints
# the figures; exits 1 when a peak is more than 1.10 times the one day's plus
# 256 KiB, the spread of one program's peak from run to run. With --once each
# is measured once and no goal is judged (a check that it runs).
set -euo pipefail
tries=3
if [[ ${1:-} == --once ]]; then
  tries=1
  shift
fi
build=${1:?usage: day_tables.sh [--once] BUILD_DIR}
once=$((tries == 1))
memory_noise=256  # KiB
solargeom="$build/driver/solargeom"
table="$build/table/solargeom-table"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

report() {  # NAME DAY FIRST_HOUR LAST_HOUR STEP: a report at the sample farm
  printf "1996 1 'Sample Farm' -5 40 -75 %s %s %s %s\n" "$2" "$3" "$4" "$5" > "$work/$1.dat"
  printf '2\n%s\n%s\n' "$work/$1.dat" "$work/$1.txt" | "$solargeom" > /dev/null
}
report million 1 0 16666 1
report day 172 0 23 1
year=()
for ((day = 1; day <= 366; day++)); do
  report "year$day" "$day" 0 23 15
  year+=("$work/year$day.txt")
done

# Peak resident kilobytes of the command (the least of the tries).
peak() {
  local best="" try kilobytes
  for ((try = 0; try < tries; try++)); do
    /usr/bin/time -f "%M" -o "$work/time.txt" "$@" > /dev/null
    kilobytes=$(tail -n 1 "$work/time.txt")
    if [[ -z $best || $kilobytes -lt $best ]]; then best=$kilobytes; fi
  done
  echo "$best"
}

day_days=$(peak "$table" --days "$work/day.txt")
million_days=$(peak "$table" --days "$work/million.txt")
year_days=$(peak "$table" --days "${year[@]}")
one_month=$(peak "$table" --months "$work/year1.txt")
year_months=$(peak "$table" --months "${year[@]}")

awk -v dd="$day_days" -v md="$million_days" -v yd="$year_days" -v om="$one_month" -v ym="$year_months" \
    -v once="$once" -v noise="$memory_noise" 'BEGIN {
  printf "--days, one day (1440 rows):             %d KiB peak\n", dd
  printf "--days, 1,000,000 rows (695 days):       %d KiB peak (%.3f of one day)\n", md, md / dd
  printf "--days, a year of 366 reports:           %d KiB peak (%.3f of one day)\n", yd, yd / dd
  printf "--months, one report:                    %d KiB peak\n", om
  printf "--months, a year of 366 reports:         %d KiB peak (%.3f of one report)\n", ym, ym / om
  printf "goal: at most 1.10 times, plus %d KiB%s\n", noise, once ? " (not judged with --once)" : ""
  exit (!once && (md > 1.10 * dd + noise || yd > 1.10 * dd + noise || ym > 1.10 * om + noise))
}'

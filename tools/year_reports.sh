#!/bin/sh
# A year of a site's reports, one solargeom run for each day of the year,
# from data files made here: the year diagrams of the docs and the tests
# are drawn from them (solargeom-chart --paths).
#
#   year_reports.sh SOLARGEOM FOLDER YEAR CLOCK 'NAME' ZONE LATITUDE LONGITUDE FIRST LAST STEP
#
# The arguments are the data file's values but the day, in its order (CLOCK
# 0 for winter time, 1 for summer time; FIRST and LAST hours, STEP minutes).
# FOLDER gets day-001.dat and day-001.txt up to day-365 (day-366 in a leap
# year); the reports are exactly what solargeom writes for those data files.
# Stops at the first run that fails, with its status.
set -eu
[ $# -eq 11 ] || { echo "usage: year_reports.sh SOLARGEOM FOLDER YEAR CLOCK 'NAME' ZONE LATITUDE LONGITUDE FIRST LAST STEP" >&2; exit 2; }
solargeom=$1 folder=$2 year=$3 clock=$4 name=$5 zone=$6 latitude=$7 longitude=$8 first=$9
shift 9
last=$1 step=$2
days=365
if [ $((year % 4)) -eq 0 ] && { [ $((year % 100)) -ne 0 ] || [ $((year % 400)) -eq 0 ]; }; then days=366; fi
mkdir -p "$folder"
day=1
while [ "$day" -le "$days" ]; do
  base=$(printf '%s/day-%03d' "$folder" "$day")
  printf "%s, %s,\n'%s'\n%s %s %s\n%s\n%s %s %s\n" "$year" "$clock" "$name" "$zone" "$latitude" "$longitude" \
    "$day" "$first" "$last" "$step" > "$base.dat"
  # The dialogue's answers: the report to the named file, no printer copy.
  printf '2\n\n\n' | "$solargeom" "$base.dat" "$base.txt" > /dev/null
  day=$((day + 1))
done

#!/bin/sh
# The test charts as a browser lays them out, in both projections (each
# chart also drawn with --projection cartesian, as "cartesian-NAME", and two
# polar days whose paths cross the cartesian diagram's edge bearing; the
# year diagrams of a year of reports with --paths, and 12 and 31 days whose
# crossings do not all find room and go to the key), and the charts of
# --months (one with --plane): each
# chart is put inline in an
# HTML page with text_boxes.js, opened in headless Chromium, and the verdict
# the script wrote into the page is read back from the dumped DOM. No label
# may overlap another and none may leave the picture; the charts drawn over
# a horizon profile are among them. A page with two texts
# drawn on top of each other must fail, so a checker that sees nothing
# cannot pass.
#
#   chart_layout.sh SOLARGEOM SOLARGEOM_CHART EXAMPLES SCRIPT_DIR WORK_DIR
#
# Exit status 0 when every chart passes, 1 when one fails, 77 (skipped)
# when there is no Chromium; CHROMIUM names another browser binary.
set -u
solargeom=$1 chart=$2 examples=$3 here=$4 work=$5
browser=${CHROMIUM:-/usr/bin/chromium}
if [ ! -x "$browser" ]; then
  echo "skipped: no Chromium at $browser (Debian package chromium)"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work" || exit 1
cd "$work" || exit 1

# A report from solargeom of one line of its data file.
report() {
  printf '%s\n' "$2" > "$1.dat"
  printf '2\n\n\n' | "$solargeom" "$1.dat" "$1.txt" > /dev/null || { echo "solargeom failed on $2"; exit 1; }
}
report south "1996 0 'Southern Vineyard' 10 -34.93 138.6 172 5 19 15"
report polar "1996 0 'Tromso' 1 69.65 18.96 172 0 23 60"
report midnight "1996 1 'Tromso' 1 69.65 18.96 140 12 35 15"
report june "1996 1 'Sample Farm' -5 40 -75 153 0 743 30"
report long "1996 0 'Upper Valley Agricultural Research Station (irrigated plot)' -5 40 -75 172 4 20 15"
report svalbard "1996 0 'Longyearbyen' 0 78.22 15.65 172 0 23 15"
report iceshelf "1996 0 'Ice Shelf Camp' 12 -77.85 166.67 355 0 23 30"

chart() {
  name=$1; shift
  "$chart" -o "$name.svg" "$@" || { echo "solargeom-chart failed for $name"; exit 1; }
  "$chart" --projection cartesian -o "cartesian-$name.svg" "$@" || { echo "solargeom-chart failed for cartesian-$name"; exit 1; }
}
chart one-day "$examples/sample_farm_day.txt"
chart southern-site south.txt
chart polar-day polar.txt
chart midnight-sunset midnight.txt
chart two-clocks "$examples/sample_farm_jun.txt" "$examples/sample_farm_day.txt"
chart 31-days june.txt
chart long-name long.txt
chart polar-day-across-north svalbard.txt
chart polar-day-across-south iceshelf.txt
printf '# a flat skyline 10 degrees high\n0 10\n180 10\n' > flat.txt
chart horizon-three-days --horizon "$examples/sample_farm_horizon.txt" "$examples/sample_farm_mar.txt" \
  "$examples/sample_farm_jun.txt" "$examples/sample_farm_dec.txt"
chart horizon-two-clocks --horizon "$examples/sample_farm_horizon.txt" "$examples/sample_farm_jun.txt" \
  "$examples/sample_farm_day.txt"
chart horizon-southern-site --horizon "$examples/sample_farm_horizon.txt" south.txt
chart horizon-polar-day --horizon flat.txt polar.txt
chart horizon-48-points --horizon "$examples/terrain_48.txt" "$examples/sample_farm_day.txt"
# A year of the sample farm's reports, one solargeom run a day: the year
# diagrams, the 21st of each month drawn over every day's hours, and the
# twelve days given alone.
sh "$here/../../tools/year_reports.sh" "$solargeom" farm 1996 0 'Sample Farm' -5 40 -75 4 20 15 ||
  { echo "the year of reports failed"; exit 1; }
chart year-21st-of-each-month --paths 21 farm/day-*.txt
chart year-over-a-profile --paths 21 --horizon "$examples/sample_farm_horizon.txt" farm/day-*.txt
chart year-three-days-a-month --paths 1,11,21 farm/day-*.txt
chart twelve-days farm/day-021.txt farm/day-052.txt farm/day-081.txt farm/day-112.txt farm/day-142.txt \
  farm/day-173.txt farm/day-203.txt farm/day-234.txt farm/day-265.txt farm/day-295.txt farm/day-326.txt \
  farm/day-356.txt
# The months in a picture: the 21st of each month at two sites (Tromso's
# polar night and polar day among them), over a profile, a site's long name,
# and 24 months, where the figures are at their smallest; and a panel's
# plane over a profile through 24 months, the most rows at their smallest.
days="21 52 80 111 141 172 202 233 264 294 325 355"
for d in $days; do
  report "farm-$d" "1996 0 'Sample Farm' -5 40 -75 $d 0 23 30"
  report "tromso-$d" "1996 0 'Tromso' 1 69.65 18.96 $d 0 23 30"
  report "farm97-$d" "1997 0 'Sample Farm' -5 40 -75 $d 0 23 30"
done
months() {
  name=$1; shift
  "$chart" --months -o "$name.svg" "$@" || { echo "solargeom-chart --months failed for $name"; exit 1; }
}
months months-two-sites farm-*.txt tromso-*.txt
months months-horizon --horizon "$examples/sample_farm_horizon.txt" farm-*.txt
months months-long-name long.txt farm-172.txt
months months-24 farm-*.txt farm97-*.txt tromso-*.txt
# Every day of a year, as shading.md's year study draws it: whole months.
months months-whole-year --horizon "$examples/sample_farm_horizon.txt" farm/day-*.txt
months months-plane-24 --horizon "$examples/sample_farm_horizon.txt" --plane 40,180 farm-*.txt farm97-*.txt
month_charts="months-two-sites months-horizon months-long-name months-24 months-whole-year months-plane-24"
cat > overlapping-control.svg <<'SVG'
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
<text x="20" y="50" font-family="DejaVu Sans" font-size="12">5:36 59°</text>
<text x="40" y="52" font-family="DejaVu Sans" font-size="12">60°</text>
</svg>
SVG

sandbox=""
[ "$(id -u)" -eq 0 ] && sandbox="--no-sandbox"  # root only: Chromium's sandbox refuses to run as root

# The verdict line of one chart: "PASS ..." or "FAIL ..." and what failed.
verdict() {
  page="$1.html"
  {
    printf '<!DOCTYPE html>\n<html><head><meta charset="utf-8"></head><body style="margin:0">\n'
    sed '1{/^<?xml/d}' "$1.svg"
    printf '\n<pre id="verdict">NOT RUN</pre>\n<script>\n'
    cat "$here/text_boxes.js"
    printf '</script>\n</body></html>\n'
  } > "$page"
  profile=$(mktemp -d)
  # shellcheck disable=SC2086
  "$browser" --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$profile" $sandbox \
    --dump-dom "file://$work/$page" 2> "$1.browser-errors" > "$1.dom"
  rm -rf "$profile"
  awk '/<pre id="verdict">/ { on = 1; sub(/.*<pre id="verdict">/, "") }
       on && /<\/pre>/ { sub(/<\/pre>.*/, ""); print; exit }
       on { print }' "$1.dom" | sed 's/&quot;/"/g; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g; /^$/d'
}

failed=0
charts="one-day southern-site polar-day midnight-sunset two-clocks 31-days long-name polar-day-across-north polar-day-across-south
  horizon-three-days horizon-two-clocks horizon-southern-site horizon-polar-day horizon-48-points
  year-21st-of-each-month year-over-a-profile year-three-days-a-month twelve-days"
for name in $charts $(for c in $charts; do printf 'cartesian-%s ' "$c"; done) $month_charts; do
  result=$(verdict "$name")
  printf '%s: %s\n' "$name" "${result:-no verdict: the page's script did not run}"
  case "$result" in
    PASS*) ;;
    "") failed=1; tail -n 5 "$name.browser-errors" ;;
    *) failed=1 ;;
  esac
done
control=$(verdict overlapping-control)
printf 'overlapping-control: %s\n' "$control"
case "$control" in
  FAIL*OVERLAP*) ;;
  *) echo "the checker did not see two texts drawn on each other"; failed=1 ;;
esac
exit $failed

#!/usr/bin/python3
"""Measures how far solargeom's report lies from an independent ephemeris.

For a set of sites and days from 1980 to 2050 the script runs the built
program in batch mode (data file and report file named on the command line),
reads every row of the report, and computes the same instants with PyEphem
(Debian's python3-ephem), refraction off, so that both give the geometric
position of the sun's centre; rows with the sun below the horizon are left
out. It then writes docs/accuracy.md (the tables) and docs/accuracy-years.svg
(the error over the years).

Run it from the repository root, after `make build`, with Debian's Python
(a pyenv Python does not see Debian's packages):

    apt-get install python3-ephem
    /usr/bin/python3 tools/accuracy/compare_ephemeris.py

This is a measurement, not a test: nothing here is run by `make test`.
"""

import argparse
import datetime
import math
import multiprocessing
import os
import subprocess
import sys
import tempfile

import ephem

FIRST_YEAR = 1980
LAST_YEAR = 2050
# A few years outside the measured range, to show where the method stops
# serving: it takes 1900 and 2100 for leap years.
YEARS_BEYOND = [1850, 1899, 1900, 1901, 1950, 1979, 2051, 2075, 2099, 2100, 2101, 2150]
DAYS_PER_YEAR_SAMPLED = 12
STEP_MINUTES = 20
# Days are spread so that, over the years, every day of the year is met.
DAY_SPACING = 31
DAY_SHIFT_PER_YEAR = 7
DAYS_IN_COMMON_YEAR = 365

# The report writes both angles with two decimals.
REPORT_RESOLUTION_DEGREES = 0.01
HEADING_RECORDS = 4
# The sun's horizontal parallax is 8.8 arc seconds; the geocentric and the
# topocentric reference directions never lie further apart than this.
SOLAR_PARALLAX_BOUND_DEGREES = 0.0025
# Near the zenith an azimuth difference says little about the position.
NEAR_ZENITH_DEGREES = 5.0

# name, latitude (south negative), longitude (west negative),
# time zone in hours (west negative), summer-time flag (0 winter, 1 summer)
SITES = [
    ("Sample Farm", 40.0, -75.0, -5.0, 1),
    ("Arctic coast", 69.65, 18.96, 1.0, 0),
    ("North Atlantic", 64.15, -21.95, 0.0, 0),
    ("Plains, India", 28.61, 77.21, 5.5, 0),
    ("Pacific, tropic", 21.31, -157.86, -10.0, 0),
    ("Equatorial, north", 1.35, 103.82, 8.0, 0),
    ("On the equator", 0.0, 32.58, 3.0, 0),
    ("Andes, just south", -0.18, -78.47, -5.0, 0),
    ("Highland, tropic", -23.55, -46.63, -3.0, 0),
    ("Cape", -33.9, 18.4, 2.0, 0),
    ("Island, south", -41.29, 174.78, 12.0, 1),
    ("Antarctic coast", -77.85, 166.67, 12.0, 0),
]

DECADES = [(1980, 1989), (1990, 1999), (2000, 2009), (2010, 2019),
           (2020, 2029), (2030, 2039), (2040, 2050)]


def sampled_days(year):
    return sorted({1 + (k * DAY_SPACING + (year - FIRST_YEAR) * DAY_SHIFT_PER_YEAR) % DAYS_IN_COMMON_YEAR
                   for k in range(DAYS_PER_YEAR_SAMPLED)})


def data_file_text(site, year, day):
    name, lat, lon, zone, summer = site
    # Every hour of the local day, in steps of STEP_MINUTES.
    return f"{year} {summer} '{name}' {zone} {lat} {lon} {day} 0 23 {STEP_MINUTES}\n"


def run_program(program, folder, text):
    data = os.path.join(folder, "site.dat")
    report = os.path.join(folder, "report.txt")
    with open(data, "w", encoding="ascii") as f:
        f.write(text)
    # A blank answer takes the next command-line argument as the file name.
    done = subprocess.run([program, data, report], input=b"2\n\n\n", stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"solargeom ended with status {done.returncode}: {done.stderr!r} for {text!r}")
    with open(report, "rb") as f:
        lines = f.read().decode("ascii").split("\r\n")
    rows = []
    for line in lines[HEADING_RECORDS:]:
        if line:
            hour, minute, sza, az = line.split()
            rows.append((int(hour), int(minute), float(sza), float(az)))
    return rows


def reference(observer, sun, year, day, hour, minute, zone, summer):
    """Zenith angle and azimuth (from north through east), degrees, from PyEphem:
    geocentric (as the method computes) and topocentric (as seen at sea level)."""
    local = datetime.datetime(year, 1, 1) + datetime.timedelta(days=day - 1, hours=hour, minutes=minute)
    universal = local - datetime.timedelta(hours=zone + summer)
    observer.date = ephem.Date(universal)
    sun.compute(observer)
    geocentric = horizontal(observer.sidereal_time() - sun.g_ra, sun.g_dec, observer.lat)
    topocentric = (90.0 - math.degrees(sun.alt), math.degrees(sun.az))
    return geocentric, topocentric


def horizontal(hour_angle, declination, latitude):
    """Zenith angle and azimuth from north through east, degrees, of a
    direction given by hour angle and declination (radians)."""
    sin_alt = (math.sin(latitude) * math.sin(declination)
               + math.cos(latitude) * math.cos(declination) * math.cos(hour_angle))
    north = (math.sin(declination) * math.cos(latitude)
             - math.cos(declination) * math.sin(latitude) * math.cos(hour_angle))
    east = -math.cos(declination) * math.sin(hour_angle)
    return 90.0 - math.degrees(math.asin(sin_alt)), math.degrees(math.atan2(east, north)) % 360.0


def report_azimuth(azimuth_from_north, latitude):
    """The reference azimuth in the report's convention: from north through
    east north of the equator (the equator itself included), from south
    through east south of it."""
    if latitude >= 0.0:
        return azimuth_from_north % 360.0
    return (180.0 - azimuth_from_north) % 360.0


def wrapped(difference):
    return (difference + 180.0) % 360.0 - 180.0


def separation(sza1, az1, sza2, az2):
    """Angle between two directions on the sky, degrees (az in one convention)."""
    z1, a1, z2, a2 = map(math.radians, (sza1, az1, sza2, az2))
    cosine = math.cos(z1) * math.cos(z2) + math.sin(z1) * math.sin(z2) * math.cos(a1 - a2)
    return math.degrees(math.acos(max(-1.0, min(1.0, cosine))))


def measure(task):
    """All sampled days of one site and year: one tuple per row with the sun up."""
    program, site_index, year = task
    site = SITES[site_index]
    _, lat, lon, zone, summer = site
    observer = ephem.Observer()
    observer.lat = math.radians(lat)
    observer.lon = math.radians(lon)
    observer.elevation = 0.0
    observer.pressure = 0.0  # no refraction: the geometric position
    sun = ephem.Sun()
    results = []
    with tempfile.TemporaryDirectory() as folder:
        for day in sampled_days(year):
            for hour, minute, sza, az in run_program(program, folder, data_file_text(site, year, day)):
                geo, topo = reference(observer, sun, year, day, hour, minute, zone, summer)
                # Our formula for the geocentric direction must agree with
                # PyEphem's own topocentric one to within the solar parallax.
                if separation(*geo, *topo) > SOLAR_PARALLAX_BOUND_DEGREES:
                    raise RuntimeError(f"geocentric and topocentric references disagree: {geo} {topo}")
                if geo[0] >= 90.0:
                    continue
                row = [site_index, year, geo[0]]
                for ref_sza, ref_az_north in (geo, topo):
                    ref_az = report_azimuth(ref_az_north, lat)
                    row += [sza - ref_sza, wrapped(az - ref_az), separation(sza, az, ref_sza, ref_az)]
                results.append(tuple(row))
    return results


class Summary:
    """Mean, RMS and largest magnitude of Δsza, Δaz and the separation."""

    def __init__(self):
        self.count = 0
        self.sums = [0.0, 0.0, 0.0]
        self.squares = [0.0, 0.0, 0.0]
        self.largest = [0.0, 0.0, 0.0]
        self.largest_azimuth_at = None

    def add(self, errors, ref_sza):
        self.count += 1
        for i, v in enumerate(errors):
            self.sums[i] += v
            self.squares[i] += v * v
            if abs(v) > self.largest[i]:
                self.largest[i] = abs(v)
                if i == 1:
                    self.largest_azimuth_at = ref_sza

    def rms(self, i):
        return math.sqrt(self.squares[i] / self.count)

    def mean(self, i):
        return self.sums[i] / self.count


# Where a row (site, year, reference zenith angle, then three errors against
# each reference) keeps its errors.
GEOCENTRIC = slice(3, 6)
TOPOCENTRIC = slice(6, 9)


def collect(program, jobs):
    years = list(range(FIRST_YEAR, LAST_YEAR + 1)) + YEARS_BEYOND
    tasks = [(program, s, y) for s in range(len(SITES)) for y in years]
    with multiprocessing.Pool(jobs) as pool:
        chunks = pool.map(measure, tasks, chunksize=4)
    return [row for chunk in chunks for row in chunk]


def summarise(rows, key=lambda row: 0, keep=lambda row: True, errors=GEOCENTRIC):
    groups = {}
    for row in rows:
        if keep(row):
            groups.setdefault(key(row), Summary()).add(row[errors], row[2])
    return groups


def in_range(row):
    return FIRST_YEAR <= row[1] <= LAST_YEAR


def away_from_zenith(row):
    return row[2] >= NEAR_ZENITH_DEGREES


def decade_of(row):
    return next(i for i, (first, last) in enumerate(DECADES) if first <= row[1] <= last)


def signed(value):
    """A mean with its sign, and no minus sign on a value that rounds to zero."""
    text = f"{value:+.4f}"
    return "0.0000" if float(text) == 0.0 else text


def table_row(label, s):
    return (f"| {label} | {s.count} | {signed(s.mean(0))} | {s.rms(0):.4f} | {s.largest[0]:.3f} "
            f"| {s.rms(1):.4f} | {s.largest[1]:.3f} | {s.rms(2):.4f} | {s.largest[2]:.3f} |")


TABLE_HEAD = ("| {} | rows | mean Δsza | RMS Δsza | max abs Δsza | RMS Δaz | max abs Δaz "
              "| RMS sep. | max sep. |\n|---|--:|--:|--:|--:|--:|--:|--:|--:|")

AZIMUTH_HEAD = "| {} | rows | RMS Δaz | max abs Δaz |\n|---|--:|--:|--:|"


def azimuth_row(label, s):
    return f"| {label} | {s.count} | {s.rms(1):.4f} | {s.largest[1]:.3f} |"


def site_label(index):
    name, lat, lon, zone, summer = SITES[index]
    ns = "N" if lat >= 0 else "S"
    ew = "E" if lon >= 0 else "W"
    season = ", summer time" if summer else ""
    return f"{name} ({abs(lat):g}°{ns} {abs(lon):g}°{ew}, zone {zone:+g}{season})"


def nice_ceiling(value):
    """The smallest of 1, 2, 2.5, 5 or 10 times a power of ten at or above value."""
    power = 10.0 ** math.floor(math.log10(value))
    for step in (1.0, 2.0, 2.5, 5.0, 10.0):
        if step * power >= value:
            return step * power
    return 10.0 * power


SVG_WIDTH = 760
SVG_PANEL_HEIGHT = 210
SVG_MARGIN = {"left": 70, "right": 20, "top": 56, "gap": 60, "bottom": 50}
MAXIMUM_COLOUR = "#c0392b"
RMS_COLOUR = "#2c6fbb"


def svg_panel(out, top, title, per_year, index):
    """One panel: per-year maximum and RMS of one error, against the year."""
    left, right = SVG_MARGIN["left"], SVG_WIDTH - SVG_MARGIN["right"]
    bottom = top + SVG_PANEL_HEIGHT
    years = sorted(per_year)
    y_top = nice_ceiling(max(per_year[y].largest[index] for y in years))

    def x_of(year):
        return left + (year - FIRST_YEAR) / (LAST_YEAR - FIRST_YEAR) * (right - left)

    def y_of(value):
        return bottom - value / y_top * SVG_PANEL_HEIGHT

    out.append(f'<text x="{left}" y="{top - 8}">{title}</text>')
    for k in range(5):
        value = y_top * k / 4
        out.append(f'<line x1="{left}" y1="{y_of(value):.1f}" x2="{right}" y2="{y_of(value):.1f}" stroke="#ddd"/>')
        out.append(f'<text x="{left - 6}" y="{y_of(value) + 4:.1f}" text-anchor="end">{value:.4g}</text>')
    for year in range(FIRST_YEAR, LAST_YEAR + 1, 10):
        out.append(f'<line x1="{x_of(year):.1f}" y1="{top}" x2="{x_of(year):.1f}" y2="{bottom}" stroke="#ddd"/>')
        out.append(f'<text x="{x_of(year):.1f}" y="{bottom + 16}" text-anchor="middle">{year}</text>')
    out.append(f'<rect x="{left}" y="{top}" width="{right - left}" height="{SVG_PANEL_HEIGHT}" '
               f'fill="none" stroke="black"/>')
    series = ((MAXIMUM_COLOUR, "maximum of |error|", [per_year[y].largest[index] for y in years]),
              (RMS_COLOUR, "RMS error", [per_year[y].rms(index) for y in years]))
    for n, (colour, label, values) in enumerate(series):
        points = " ".join(f"{x_of(y):.1f},{y_of(v):.1f}" for y, v in zip(years, values))
        out.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.5"/>')
        key_x, key_y = right - 150, top + 18 + n * 16
        out.append(f'<line x1="{key_x}" y1="{key_y - 4}" x2="{key_x + 24}" y2="{key_y - 4}" '
                   f'stroke="{colour}" stroke-width="2"/>')
        out.append(f'<text x="{key_x + 30}" y="{key_y}">{label}</text>')


def svg_plot(per_year, per_year_away, path):
    """Zenith angle and azimuth error against the year, in two panels."""
    m = SVG_MARGIN
    height = m["top"] + 2 * SVG_PANEL_HEIGHT + m["gap"] + m["bottom"]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SVG_WIDTH}" height="{height}" '
           f'viewBox="0 0 {SVG_WIDTH} {height}" font-family="sans-serif" font-size="12">',
           f'<rect width="{SVG_WIDTH}" height="{height}" fill="white"/>',
           f'<text x="{SVG_WIDTH / 2}" y="20" text-anchor="middle" font-size="14">solargeom against PyEphem '
           f'(geocentric, no refraction), sun above the horizon, {len(SITES)} sites</text>']
    svg_panel(out, m["top"], "zenith angle error per year, degrees", per_year, 0)
    svg_panel(out, m["top"] + SVG_PANEL_HEIGHT + m["gap"],
              f"azimuth error per year, degrees (sun at least {NEAR_ZENITH_DEGREES:g}° from the zenith)",
              per_year_away, 1)
    out.append(f'<text x="{SVG_WIDTH / 2}" y="{height - 12}" text-anchor="middle">year</text>')
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def document(all_rows, svg_name):
    rows = [row for row in all_rows if in_range(row)]
    overall = summarise(rows)[0]
    away = summarise(rows, keep=away_from_zenith)[0]
    topocentric = summarise(rows, errors=TOPOCENTRIC)[0]
    per_site = summarise(rows, key=lambda row: row[0])
    per_site_away = summarise(rows, key=lambda row: row[0], keep=away_from_zenith)
    per_decade = summarise(rows, key=decade_of)
    beyond = summarise(all_rows, key=lambda row: row[1], keep=lambda row: not in_range(row))
    per_year = summarise(rows, key=lambda row: row[1]).values()
    spread = {"lo": min(y.largest[0] for y in per_year), "hi": max(y.largest[0] for y in per_year),
              "rlo": min(y.rms(0) for y in per_year), "rhi": max(y.rms(0) for y in per_year)}
    lines = [DOC_INTRO.format(first=FIRST_YEAR, last=LAST_YEAR, sites=len(SITES), days=DAYS_PER_YEAR_SAMPLED,
                              step=STEP_MINUTES, last_minute=(59 // STEP_MINUTES) * STEP_MINUTES,
                              ephem=ephem.__version__, resolution=REPORT_RESOLUTION_DEGREES),
             "## Overall", "", TABLE_HEAD.format("rows taken"),
             table_row("all, sun above the horizon", overall),
             table_row(f"sun at least {NEAR_ZENITH_DEGREES:g}° from the zenith", away),
             table_row("all, against the topocentric position", topocentric), "",
             DOC_OVERALL_NOTE.format(at=overall.largest_azimuth_at, near=NEAR_ZENITH_DEGREES,
                                     away=away.largest[1]), "",
             "## Per site", "", TABLE_HEAD.format("site")]
    lines += [table_row(site_label(i), per_site[i]) for i in sorted(per_site)]
    lines += ["", f"The azimuth, with the sun at least {NEAR_ZENITH_DEGREES:g}° from the zenith:", "",
              AZIMUTH_HEAD.format("site")]
    lines += [azimuth_row(site_label(i), per_site_away[i]) for i in sorted(per_site_away)]
    lines += ["", "## Per decade", "", TABLE_HEAD.format("years")]
    lines += [table_row(f"{DECADES[i][0]}–{DECADES[i][1]}", per_decade[i]) for i in sorted(per_decade)]
    lines += ["", "## Over the years", "", f"![Per-year RMS and maximum error]({svg_name})", "",
              DOC_YEARS_NOTE.format(**spread), "",
              "## Beyond 1980 to 2050", "", DOC_BEYOND_NOTE, "", TABLE_HEAD.format("year")]
    lines += [table_row(str(year), beyond[year]) for year in sorted(beyond)]
    lines += ["", DOC_REPRODUCE, ""]
    return "\n".join(lines)


DOC_INTRO = """# Accuracy of solargeom

<!-- Written by tools/accuracy/compare_ephemeris.py; edit the script, not this file. -->

Measured by comparing the program's report with an independent ephemeris,
PyEphem {ephem} (Debian's `python3-ephem`), for {sites} sites, {days} days of
every year from {first} to {last} and every {step} minutes of each local day
(0 h to 23 h {last_minute} min). Only rows with the sun above the horizon are counted.

- Both sides give the **geometric** position of the sun's centre: the program
  applies no refraction, and PyEphem is run with `pressure = 0`, which turns
  its refraction off. The reference is PyEphem's apparent geocentric right
  ascension and declination of date (aberration and nutation included),
  turned into zenith angle and azimuth with PyEphem's local apparent sidereal
  time: the method computes the geocentric direction too. The last row of the
  first table compares with PyEphem's own topocentric zenith angle and azimuth
  at sea level instead, which differ by the sun's parallax (at most 8.8″,
  0.0024°) and so raise the zenith angle a little.
- The local clock time of each row is turned into universal time as the
  program does it: UT = clock time − time zone − summer-time flag.
- The report's azimuth is counted from north through east at sites north of
  the equator and on it, and from south through east south of it; PyEphem's
  azimuth (from north through east) is turned to the same convention before
  the two are compared. An azimuth difference is taken modulo 360°.
- The report writes both angles rounded to {resolution} degrees. Rounding alone
  contributes up to 0.005° to each error, and about 0.003° to an RMS value.
- Δsza and Δaz are the program's value minus the reference value, in degrees;
  "sep." is the angle on the sky between the two directions, which, unlike an
  azimuth difference, does not grow as the sun nears the zenith.
"""

DOC_OVERALL_NOTE = """The largest azimuth difference comes with the sun {at:.2f}° from the
zenith: there a tiny error of position is a large difference of azimuth, which
is why the second row leaves out the sun within {near:g}° of the zenith (largest
azimuth difference then {away:.3f}°). The separation column shows that the
position itself is no worse near the zenith than elsewhere."""

DOC_YEARS_NOTE = """Year by year, the largest zenith angle error lies between {lo:.3f}° and
{hi:.3f}°, and its RMS between {rlo:.4f}° and {rhi:.4f}°; up to 0.005° of each
error is the report's rounding."""

DOC_BEYOND_NOTE = """The method counts every year whose distance from 1980 is a multiple of 4 as
a leap year, 1900 and 2100 included. With the day of the year as the user
gives it, its day count is the calendar's for the years 1901 to 2100 only: in
1900 and the years before, and in 2101 and after, it is one day out. The same
sites and days in a few years outside the measured range show what follows.
In 1901 to 2100 the error stays as small as in 1980 to 2050; outside it the
zenith angle is out by up to 0.4°, the sun's change of declination in a day.
These few years are a guide, not a measurement of the range."""

DOC_REPRODUCE = """## Reproducing

From the repository root, with Debian's Python (a pyenv or virtual-environment
Python does not see Debian's packages):

    apt-get install python3-ephem
    make build
    /usr/bin/python3 tools/accuracy/compare_ephemeris.py

The script rewrites this file and the plot. It takes well under a minute on a
few cores (`--jobs N` sets how many processes it runs at once;
`--program PATH` names another build of the program)."""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="build/release/driver/solargeom")
    parser.add_argument("--markdown", default="docs/accuracy.md")
    parser.add_argument("--svg", default="docs/accuracy-years.svg")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        sys.exit(f"{program}: not found; build it first with `make build`")

    rows = collect(program, args.jobs)
    svg_plot(summarise(rows, key=lambda row: row[1], keep=in_range),
             summarise(rows, key=lambda row: row[1], keep=lambda row: in_range(row) and away_from_zenith(row)),
             args.svg)
    with open(args.markdown, "w", encoding="utf-8") as f:
        f.write(document(rows, os.path.basename(args.svg)))


if __name__ == "__main__":
    main()

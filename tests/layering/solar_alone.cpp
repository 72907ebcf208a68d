// A program of the solar routine and nothing else: it links only if solar/
// needs no other library (its failures go through its own interface).

#include "solar/solar_position.h"

int main() {
    const double year = 1996, day = 172, hour = 12, none = 0, latitude = 40, westLongitude = 75;
    double azimuth = 0, elevation = 0, sinDeclination = 0;
    solar::SolarPosition(year, day, hour, none, none, none, none, latitude, westLongitude, azimuth, elevation,
                         sinDeclination);
    return elevation > 0 ? 0 : 1;
}

// The baseline of the end-to-end benchmark: the same walk over the day and
// the same SolarPosition call as the program, with each row's text made by
// plain std::to_chars and the rows handed to write(2) in 64 KiB blocks. It
// reads nothing and checks nothing; it only tells what the bare work costs.
//
// usage: baseline_rows FIRST_HOUR LAST_HOUR > rows.txt   (step of 1 minute)

#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "solar/solar_position.h"

namespace {

constexpr std::size_t kBlockBytes = 65536;
constexpr std::size_t kRowBytes = 27;  // 25 characters and CR LF

struct Output {
    std::array<char, kBlockBytes> block{};
    std::size_t used = 0;

    void flush() {
        std::size_t done = 0;
        while (done < used) {
            const ssize_t taken = ::write(1, block.data() + done, used - done);
            if (taken <= 0) std::exit(1);
            done += static_cast<std::size_t>(taken);
        }
        used = 0;
    }
};

// Right-justifies `text` in `width` characters at `out`; asterisks when it
// does not fit, as the report shows hours from 10000 on.
char* placeRight(char* out, const char* text, std::size_t length, std::size_t width) {
    if (length > width) {
        std::memset(out, '*', width);
        return out + width;
    }
    std::memset(out, ' ', width - length);
    std::memcpy(out + width - length, text, length);
    return out + width;
}

char* integerField(char* out, long value, std::size_t width) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return placeRight(out, text, static_cast<std::size_t>(end - text), width);
}

char* angleField(char* out, float value) {
    char text[48];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    return placeRight(out, text, static_cast<std::size_t>(end - text), 8);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const long firstHour = std::atol(argv[1]);
    const long lastHour = std::atol(argv[2]);
    const double year = 1996, day = 172, second = 0, toGreenwich = 5, summer = 1, latitude = 40, west = 75;
    double azimuth = 0, elevation = 0, sinDeclination = 0;
    Output output;
    for (long hour = firstHour; hour <= lastHour; ++hour) {
        const double hourValue = static_cast<double>(hour);
        for (int minute = 0; minute < 60; ++minute) {
            const double minuteValue = minute;
            solar::SolarPosition(year, day, hourValue, minuteValue, second, toGreenwich, summer, latitude, west,
                                 azimuth, elevation, sinDeclination);
            if (output.used + kRowBytes > output.block.size()) output.flush();
            char* row = output.block.data() + output.used;
            char* end = integerField(row, hour, 4);
            end = integerField(end, minute, 5);
            end = angleField(end, static_cast<float>(90.0 - elevation));
            end = angleField(end, static_cast<float>(180.0 - azimuth));
            *end++ = '\r';
            *end++ = '\n';
            output.used += static_cast<std::size_t>(end - row);
        }
    }
    output.flush();
    return 0;
}

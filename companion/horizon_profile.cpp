#include "companion/horizon_profile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace companion {
namespace {

constexpr std::size_t kLeastPoints = 2;
constexpr std::size_t kMostColumns = 2;
constexpr std::size_t kMostEchoed = 24;  // bytes of a field quoted in a failure line
constexpr std::size_t kReadChunk = 4096;
// The longest file that can still be a profile: every line at its longest, with CR LF.
constexpr std::size_t kMostHorizonBytes = kMostHorizonLines * (kMostHorizonLineBytes + 2);

struct Field {
    std::string_view text;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isSeparator(char c) { return isBlank(c) || c == ','; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The field as a failure line may quote it: control bytes as '?', a long one cut.
std::string echo(std::string_view text) {
    std::string shown;
    for (const char c : text.substr(0, kMostEchoed)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    if (text.size() > kMostEchoed) shown += "...";
    return "\"" + shown + "\"";
}

// A decimal with an optional sign and exponent: "12", "-0.5", ".5", "+3.", "1.5e+01".
std::optional<double> decimal(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    std::size_t at = 0;
    std::size_t figures = 0;
    std::size_t points = 0;
    for (; at < digits.size() && (isDigit(digits[at]) || digits[at] == '.'); ++at) {
        if (digits[at] == '.') {
            ++points;
        } else {
            ++figures;
        }
    }
    if (figures == 0 || points > 1) return std::nullopt;
    if (at < digits.size() && (digits[at] == 'e' || digits[at] == 'E')) {
        ++at;
        if (at < digits.size() && (digits[at] == '+' || digits[at] == '-')) ++at;
        const std::size_t exponent = at;
        while (at < digits.size() && isDigit(digits[at])) ++at;
        if (at == exponent) return std::nullopt;
    }
    if (at != digits.size()) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

// The fields of a line with its comment and outer blanks removed; false when
// two fields are apart by more than one comma, or a comma begins or ends the line.
bool splitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t i = 0;
    int commas = 0;
    while (i < line.size()) {
        if (isSeparator(line[i])) {
            if (line[i] == ',') ++commas;
            ++i;
            continue;
        }
        if (commas > (fields.empty() ? 0 : 1)) return false;
        commas = 0;
        const std::size_t start = i;
        while (i < line.size() && !isSeparator(line[i])) ++i;
        fields.push_back(line.substr(start, i - start));
    }
    return commas == 0;
}

std::string_view withoutComment(std::string_view line) {
    const std::size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    return line;
}

bool allWords(const std::vector<std::string_view>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](std::string_view f) { return isLetter(f.front()); });
}

class ProfileReader {
public:
    explicit ProfileReader(std::string_view name) : name_(name) {}

    // Takes line `number` (without its LF); false with failure() set when the file is not a profile.
    bool take(std::size_t number, std::string_view line);
    HorizonReading finish(std::size_t lines);
    const std::string& failure() const { return failure_; }

private:
    bool fail(std::size_t number, const std::string& reason) {
        failure_ = std::string(name_) + ": line " + std::to_string(number) + ": " + reason;
        return false;
    }
    bool takePoint(std::size_t number, const std::vector<std::string_view>& fields);
    bool takeBearing(std::size_t number, std::string_view text, double bearing);

    std::string_view name_;
    std::string failure_;
    std::vector<std::string_view> fields_;
    std::size_t columns_ = 0;  // of the first point; 0 before it
    std::size_t columnsLine_ = 0;
    bool header_ = false;
    std::vector<HorizonPoint> points_;
    std::size_t lastLine_ = 0;              // of the last point
    std::optional<std::size_t> northLine_;  // of a point at bearing 0
};

bool ProfileReader::take(std::size_t number, std::string_view line) {
    if (number > kMostHorizonLines) {
        // Built by appending: GCC 12 warns falsely (-Wrestrict) of + on
        // a string on 32-bit targets.
        std::string why = "the file goes on past ";
        why.append(std::to_string(kMostHorizonLines)).append(" lines: too long to be a horizon profile");
        return fail(number, why);
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMostHorizonLineBytes) {
        std::string why = "longer than ";
        why.append(std::to_string(kMostHorizonLineBytes)).append(" bytes: not a line of a horizon profile");
        return fail(number, why);
    }
    const std::string_view content = withoutComment(line);
    if (content.empty()) return true;
    if (!splitFields(content, fields_)) {
        return fail(number, "does not read: fields are apart by blanks, tabs or one comma");
    }
    if (!header_ && columns_ == 0 && allWords(fields_)) {
        header_ = true;
        return true;
    }
    return takePoint(number, fields_);
}

bool ProfileReader::takeBearing(std::size_t number, std::string_view text, double bearing) {
    if (!(bearing >= 0.0 && bearing <= kHorizonFullTurn)) {
        return fail(number, "bearing " + echo(text) + " is not within 0 to 360 degrees");
    }
    if (!points_.empty() && bearing == points_.back().bearing) {
        return fail(number,
                    "bearing " + echo(text) + " is the bearing of line " + std::to_string(lastLine_) + " again");
    }
    if (!points_.empty() && bearing < points_.back().bearing) {
        return fail(number, "bearing " + echo(text) + " is below the bearing of line " + std::to_string(lastLine_) +
                                ": the bearings must increase down the file");
    }
    if (bearing == kHorizonFullTurn && northLine_) {
        return fail(number, "bearing 360 is the direction of bearing 0 of line " + std::to_string(*northLine_) +
                                ": give one of the two");
    }
    if (bearing == 0.0) northLine_ = number;
    return true;
}

bool ProfileReader::takePoint(std::size_t number, const std::vector<std::string_view>& fields) {
    if (fields.size() > kMostColumns) {
        return fail(number, std::to_string(fields.size()) +
                                " fields: a point is a bearing and an elevation, "
                                "or an elevation alone");
    }
    if (columns_ == 0) {
        columns_ = fields.size();
        columnsLine_ = number;
    } else if (fields.size() != columns_) {
        return fail(number, std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                                " where line " + std::to_string(columnsLine_) + " has " + std::to_string(columns_));
    }
    for (const std::string_view field : fields) {
        if (!decimal(field)) return fail(number, "does not read: " + echo(field) + " is not a number");
    }
    const std::string_view elevationText = fields.back();
    const double elevation = *decimal(elevationText);
    if (!(elevation >= 0.0 && elevation <= kHighestSkyline)) {
        return fail(number, "elevation " + echo(elevationText) + " is not within 0 to 90 degrees");
    }
    double bearing = 0.0;
    if (columns_ == kMostColumns) {
        bearing = *decimal(fields.front());
        if (!takeBearing(number, fields.front(), bearing)) return false;
    }
    points_.push_back({bearing, elevation});
    lastLine_ = number;
    return true;
}

HorizonReading ProfileReader::finish(std::size_t lines) {
    if (points_.size() < kLeastPoints) {
        fail(std::max<std::size_t>(lines, 1), "the file ends with " + std::to_string(points_.size()) +
                                                  (points_.size() == 1 ? " point" : " points") +
                                                  "; a horizon profile needs at least 2");
        return {std::nullopt, failure_};
    }
    if (columns_ == 1) {
        const double count = static_cast<double>(points_.size());
        for (std::size_t i = 0; i < points_.size(); ++i) {
            points_[i].bearing = static_cast<double>(i) * kHorizonFullTurn / count;
        }
    }
    return {HorizonProfile(std::move(points_)), {}};
}

double oneTurn(double bearing) {
    const double reduced = std::fmod(bearing, kHorizonFullTurn);
    const double turned = reduced < 0.0 ? reduced + kHorizonFullTurn : reduced;
    return turned >= kHorizonFullTurn ? 0.0 : turned;
}

double between(const HorizonPoint& a, double toBearing, double toElevation, double bearing) {
    const double fraction = std::clamp((bearing - a.bearing) / (toBearing - a.bearing), 0.0, 1.0);
    const double elevation = a.elevation + fraction * (toElevation - a.elevation);
    return std::clamp(elevation, std::min(a.elevation, toElevation), std::max(a.elevation, toElevation));
}

std::string shortest(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

double HorizonProfile::elevationAt(double bearing) const {
    const HorizonPoint& first = points_.front();
    const HorizonPoint& last = points_.back();
    double at = oneTurn(bearing);
    if (at < first.bearing) at += kHorizonFullTurn;
    if (at >= last.bearing) return between(last, first.bearing + kHorizonFullTurn, first.elevation, at);
    const auto after = std::upper_bound(points_.begin(), points_.end(), at,
                                        [](double b, const HorizonPoint& p) { return b < p.bearing; });
    const HorizonPoint& before = *(after - 1);
    return between(before, after->bearing, after->elevation, at);
}

HorizonReading readHorizonText(std::string_view name, std::string_view text) {
    ProfileReader reader(name);
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!reader.take(++number, text.substr(start, end - start))) return {std::nullopt, reader.failure()};
        start = end + 1;
    }
    return reader.finish(number);
}

HorizonReading readHorizonFile(const std::string& name) {
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {std::nullopt, name + ": cannot read it: " + std::strerror(errno)};
    // One byte past the longest profile is enough to tell the file is too long.
    std::string text;
    char chunk[kReadChunk];
    while (text.size() <= kMostHorizonBytes) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const std::string reason = std::strerror(errno);
            ::close(descriptor);
            return {std::nullopt, name + ": cannot read it: " + reason};
        }
        if (got == 0) break;
        text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    if (text.size() > kMostHorizonBytes + 1) text.resize(kMostHorizonBytes + 1);
    return readHorizonText(name, text);
}

std::string horizonText(const HorizonProfile& profile) {
    // The header only where it leaves room for every point within the file's lines.
    std::string text = profile.points().size() < kMostHorizonLines ? "bearing elevation\n" : "";
    for (const HorizonPoint& point : profile.points()) {
        text += shortest(point.bearing) + " " + shortest(point.elevation) + "\n";
    }
    return text;
}

}  // namespace companion

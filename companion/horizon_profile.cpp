/*
 * Turns a file or a text into a horizon profile, answers the skyline's elevation at a bearing, and
 * writes a profile back as text. A file is read into memory up to a fixed limit and then takes the
 * same path as a text: UTF-16 is refused, a UTF-8 mark is stripped, the first character chooses
 * the JSON or the text reader, and profileOfWritten applies the common rules. Failures travel back
 * as a reading without a profile.
 */
#include "companion/horizon_profile.h"

#include "companion/horizon_written.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace companion {
namespace {

constexpr std::size_t kReadChunk = 4096;
// The longest file that can still be a profile: every line at its longest, with CR LF.
constexpr std::size_t kMostHorizonBytes = kMostHorizonLines * (kMostHorizonLineBytes + 2);
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";  // U+FEFF, the byte-order mark, in UTF-8
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// UTF-16 text, by its mark or by a NUL byte beside the first character; the reason, or empty.
std::string utf16Reason(std::string_view text) {
    if (text.starts_with(kUtf16LittleMark) || text.starts_with(kUtf16BigMark)) {
        return "the file is UTF-16 text (it begins with UTF-16's byte-order mark): save it as UTF-8 or plain text";
    }
    // True when exactly one of the first two bytes is NUL: "b" followed by NUL in little-endian
    // order, the reverse in big-endian. Two NULs do not match.
    if (text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0')) {
        return "the file looks like UTF-16 text (a NUL byte beside each character): save it as UTF-8 or plain text";
    }
    return {};
}

bool isJson(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

double between(const HorizonPoint& a, double toBearing, double toElevation, double bearing) {
    // The end's bearing is passed apart from its elevation because it may lie past 360: from 350
    // at 10 degrees to 370 at 20, bearing 360 is halfway and gives 15. Both clamps keep rounding
    // from carrying the result outside its two ends.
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
    double at = withinOneTurn(bearing);
    // A bearing before the first point belongs to the stretch that wraps through north. With
    // points at 10 and 350, bearing 5 becomes 365 and is read between 350 and 370. A last point at
    // 360 answers for bearing 0 in the same way.
    if (at < first.bearing) at += kFullTurn;
    if (at >= last.bearing) return between(last, first.bearing + kFullTurn, first.elevation, at);
    // Here `at` is at or past the first point and before the last, so the search lands on neither
    // begin() nor end(), and both neighbours exist.
    const auto after = std::upper_bound(points_.begin(), points_.end(), at,
                                        [](double b, const HorizonPoint& p) { return b < p.bearing; });
    const HorizonPoint& before = *(after - 1);
    return between(before, after->bearing, after->elevation, at);
}

HorizonReading readHorizonText(std::string_view name, std::string_view text, const HorizonReadOptions& options) {
    if (const std::string reason = utf16Reason(text); !reason.empty()) {
        return {std::nullopt, std::string(name) + ": line 1: " + reason, {}};
    }
    // This must come before isJson, which would take the mark for the first character and miss the
    // brace.
    if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());  // "CSV UTF-8" begins with one
    const bool json = isJson(text);
    if (json && text.size() > kMostHorizonBytes) {
        return {std::nullopt,
                std::string(name) + ": line " + std::to_string(1 + std::count(text.begin(), text.end(), '\n')) +
                    ": the file goes on past " + std::to_string(kMostHorizonBytes) +
                    " bytes: too long to be a horizon profile",
                {}};
    }
    WrittenReading written = json ? readJsonForm(name, text) : readTextForm(name, text);
    if (!written.written) return {std::nullopt, std::move(written.failure), {}};
    return profileOfWritten(name, std::move(*written.written), options);
}

HorizonReading readHorizonFile(const std::string& name, const HorizonReadOptions& options) {
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {std::nullopt, name + ": cannot read it: " + std::strerror(errno), {}};
    // One byte past the longest profile is enough to tell the file is too long.
    std::string text;
    char chunk[kReadChunk];
    // Stopping past the limit bounds memory even on a device that does not end. The last chunk may
    // overshoot; the resize below cuts the text to one byte too many, so it still counts as too
    // long.
    while (text.size() <= kMostHorizonBytes) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // The reason is copied before close, which may change errno.
            const std::string reason = std::strerror(errno);
            ::close(descriptor);
            return {std::nullopt, name + ": cannot read it: " + reason, {}};
        }
        if (got == 0) break;
        text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    if (text.size() > kMostHorizonBytes + 1) text.resize(kMostHorizonBytes + 1);
    return readHorizonText(name, text, options);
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

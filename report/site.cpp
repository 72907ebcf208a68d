#include "report/site.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "companion/code_points.h"
#include "report/lines.h"

namespace report {
namespace {

constexpr int kDecimals = 2;  // as the heading writes the angles
constexpr std::size_t kLongestAngle = 16;

// "40.00° N": the angle without its sign, and the side the sign means (none at 0).
std::string sidedAngle(Hundredths angle, char positiveSide, char negativeSide) {
    std::array<char, kLongestAngle> digits{};
    const double magnitude = std::abs(angle.degrees());
    const char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed, kDecimals).ptr;
    std::string text(digits.data(), static_cast<std::size_t>(end - digits.data()));
    text += companion::kDegreeSign;
    if (angle.count > 0) (text += ' ') += positiveSide;
    if (angle.count < 0) (text += ' ') += negativeSide;
    return text;
}

}  // namespace

bool sameSite(const ReportHeading& a, const ReportHeading& b) {
    return a.siteName == b.siteName && a.latitude == b.latitude && a.longitude == b.longitude;
}

std::string siteText(const ReportHeading& heading) {
    // The name quoted as every failure line quotes report text: valid UTF-8, cut
    // between whole characters (report/lines.h).
    std::string text = quoted(heading.siteName) + ", ";
    text += heading.latitude ? sidedAngle(*heading.latitude, 'N', 'S') : std::string("latitude unknown");
    text += ", ";
    text += heading.longitude ? sidedAngle(*heading.longitude, 'E', 'W') : std::string("longitude unknown");
    return text;
}

}  // namespace report

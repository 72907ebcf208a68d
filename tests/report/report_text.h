#pragma once
// Report texts for the chart tests, laid out by hand as solargeom writes
// them: the four heading lines (the site name padded to 128 characters) and
// the 25-character rows, every line ended with CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace reporttest {

struct HeadingText {
    std::string siteName = "Sample Farm";
    std::string latitude = " 40.00";   // F6.2 as written
    std::string longitude = "-75.00";  // F6.2
    std::string day = "172";           // I3
    std::string year = "1996";         // I4
    std::string season = "SUMMER";
};

inline constexpr std::size_t kNameCharacters = 128;

// A southern winter site: 33.87 S, where az counts from south.
inline HeadingText harbourStation() {
    HeadingText heading;
    heading.siteName = "Harbour Station";
    heading.latitude = "-33.87";
    heading.longitude = "151.21";
    heading.season = "WINTER";
    return heading;
}

inline std::vector<std::string> headingLines(const HeadingText& h) {
    std::string name = h.siteName;
    if (name.size() < kNameCharacters) name.append(kNameCharacters - name.size(), ' ');
    return {" Solar geometry at " + name,
            " lat=" + h.latitude + " long=" + h.longitude + " DOY=" + h.day + " Year=" + h.year,
            " the time is " + h.season + " TIME", " hour   min   sza      az"};
}

inline std::string joinLines(const std::vector<std::string>& lines, std::string_view end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + std::string(end);
    return text;
}

// The heading followed by `rows`, each "hhhhmmmmmzzzzzzzzaaaaaaaa".
inline std::string reportText(const HeadingText& heading, const std::vector<std::string>& rows) {
    std::vector<std::string> lines = headingLines(heading);
    lines.insert(lines.end(), rows.begin(), rows.end());
    return joinLines(lines);
}

}  // namespace reporttest

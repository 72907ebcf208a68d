#pragma once
// What a report file written by a run must look like, checked without
// knowing what the run read: four heading records, then one 25-character row
// per time step, each record ended by CR LF. The rows come in hour groups
// that each start at minute 0 and climb by the step; when the echo told the
// loop (first and last hour, step), the groups, their hours and their minutes
// must be exactly those. A run that failed leaves a prefix of such a file,
// whose last record may be cut anywhere.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialoguefuzz {

// The walk over the day as the echo showed it.
struct LoopShape {
    std::int64_t beginHour = 0;
    std::int64_t endHour = 0;
    std::int64_t intervalMinutes = 0;

    std::int64_t hours() const { return endHour < beginHour ? 0 : endHour - beginHour + 1; }
    // Minutes of the steps in one hour: 0, s, 2s, ... below 60; none for a
    // negative step.
    std::vector<std::int64_t> minutes() const {
        std::vector<std::int64_t> list;
        if (intervalMinutes <= 0) return list;
        for (std::int64_t m = 0; m < 60; m += intervalMinutes) list.push_back(m);
        return list;
    }
};

namespace detail {

inline constexpr std::string_view kRecordEnd = "\r\n";
inline constexpr std::size_t kRowChars = 25;
inline constexpr std::size_t kSiteLineChars = 19 + 128;
inline constexpr std::string_view kSiteLineStart = " Solar geometry at ";
inline constexpr std::string_view kColumnTitles = " hour   min   sza      az";

inline bool allAsterisks(std::string_view field) { return field.find_first_not_of('*') == std::string_view::npos; }

// An integer field: right-justified digits with an optional sign, or asterisks.
inline bool integerField(std::string_view field, std::optional<std::int64_t>& value) {
    value.reset();
    if (allAsterisks(field)) return true;
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const std::string_view digits = field.substr(first);
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (error != std::errc{} || end != digits.data() + digits.size()) return false;
    value = parsed;
    return true;
}

// A fixed-point field with `decimals` digits after the point and no zero
// before it below 1 in magnitude, or asterisks.
inline bool fixedField(std::string_view field, int decimals, std::optional<double>& value) {
    value.reset();
    if (allAsterisks(field)) return true;
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const std::string_view text = field.substr(first);
    if (text.size() < static_cast<std::size_t>(decimals) + 1) return false;
    const std::size_t point = text.size() - static_cast<std::size_t>(decimals) - 1;
    if (text[point] != '.') return false;
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    const std::string_view whole = text.substr(sign, point - sign);
    if (whole.starts_with('0') || whole.find_first_not_of("0123456789") != std::string_view::npos) return false;
    if (text.substr(point + 1).find_first_not_of("0123456789") != std::string_view::npos) return false;
    double parsed = 0;
    const std::string_view number = text.substr(sign);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (error != std::errc{} || end != number.data() + number.size()) return false;
    value = sign == 1 ? -parsed : parsed;
    return true;
}

inline std::string checkHeading(std::size_t index, std::string_view record) {
    std::optional<double> real;
    std::optional<std::int64_t> whole;
    switch (index) {
        case 0:
            if (record.size() != kSiteLineChars || !record.starts_with(kSiteLineStart)) return "site line";
            return {};
        case 1:
            if (record.size() != 41 || record.substr(0, 5) != " lat=" || record.substr(11, 6) != " long=" ||
                record.substr(23, 5) != " DOY=" || record.substr(31, 6) != " Year=") {
                return "latitude line layout";
            }
            if (!fixedField(record.substr(5, 6), 2, real) || !fixedField(record.substr(17, 6), 2, real) ||
                !integerField(record.substr(28, 3), whole) || !integerField(record.substr(37, 4), whole)) {
                return "latitude line fields";
            }
            return {};
        case 2:
            if (record != " the time is WINTER TIME" && record != " the time is SUMMER TIME") return "clock line";
            return {};
        default:
            if (record != kColumnTitles) return "column titles";
            return {};
    }
}

}  // namespace detail

// An empty result when `contents` is a report (or, unless `complete`, a
// prefix of one) that fits `loop` when that is known.
inline std::string checkReportShape(std::string_view contents, bool complete, const std::optional<LoopShape>& loop) {
    using namespace detail;
    std::vector<std::string_view> records;
    while (true) {
        const std::size_t end = contents.find(kRecordEnd);
        if (end == std::string_view::npos) break;
        records.push_back(contents.substr(0, end));
        contents.remove_prefix(end + kRecordEnd.size());
    }
    if (complete && !contents.empty()) return "the report does not end with a record end";
    if (complete && records.size() < 4) return "the report has no complete heading";
    if (!contents.empty() && contents.size() > kSiteLineChars) return "a record longer than any";

    const std::vector<std::int64_t> stepMinutes = loop ? loop->minutes() : std::vector<std::int64_t>{};
    std::vector<std::int64_t> groupMinutes;  // minutes of the hour group being read
    std::vector<std::int64_t> firstGroup;
    std::int64_t groups = 0;
    std::optional<std::int64_t> groupHour;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string_view record = records[i];
        if (i < 4) {
            if (std::string problem = checkHeading(i, record); !problem.empty()) return "heading: " + problem;
            continue;
        }
        if (record.size() != kRowChars) return "a row of " + std::to_string(record.size()) + " characters";
        std::optional<std::int64_t> hour, minute;
        std::optional<double> sza, az;
        if (!integerField(record.substr(0, 4), hour) || !integerField(record.substr(4, 5), minute) ||
            !fixedField(record.substr(9, 8), 2, sza) || !fixedField(record.substr(17, 8), 2, az)) {
            return "a row's fields: " + std::string(record);
        }
        if (!minute || *minute < 0 || *minute >= 60) return "a row's minute: " + std::string(record);
        if (!sza || *sza < 0 || *sza > 180 || !az || *az < 0 || *az > 360) {
            return "a row's angles out of range: " + std::string(record);
        }
        if (*minute == 0) {
            if (groups == 1) firstGroup = groupMinutes;
            if (groups >= 1 && groupMinutes != firstGroup) return "hour groups with different minutes";
            if (groups >= 1 && hour && groupHour && *hour != *groupHour + 1) return "hours that do not climb by 1";
            ++groups;
            groupMinutes.clear();
            groupHour = hour;
            if (loop) {
                const std::int64_t expected = loop->beginHour + groups - 1;
                if (hour ? *hour != expected : expected >= -999 && expected <= 9999) return "a group's hour";
            }
        } else if (groupMinutes.empty() || *minute <= groupMinutes.back()) {
            return "minutes that do not climb within the hour";
        }
        groupMinutes.push_back(*minute);
        if (loop &&
            (groupMinutes.size() > stepMinutes.size() || groupMinutes.back() != stepMinutes[groupMinutes.size() - 1])) {
            return "a minute the step does not give";
        }
    }
    if (loop) {
        if (groups > loop->hours() || (groups > 0 && stepMinutes.empty())) return "more hour groups than hours";
        if (complete && groups < loop->hours() && !stepMinutes.empty()) return "fewer hour groups than hours";
        if (complete && groups > 0 && groupMinutes.size() != stepMinutes.size()) return "the last hour cut short";
    }
    return {};
}

}  // namespace dialoguefuzz

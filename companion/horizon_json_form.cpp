// PVGIS's JSON output of a horizon, read by nlohmann's JSON library (Debian's
// nlohmann-json3-dev): {"outputs": {"horizon_profile": [{"A": -180.0,
// "H_hor": 16.8}, ...]}, ...}. Its azimuths count from south; the solstices'
// paths beside the profile are not the skyline and are not read.

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

#include "companion/horizon_fields.h"
#include "companion/horizon_written.h"

namespace companion {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kProfilePath = "outputs.horizon_profile";
constexpr std::size_t kMostDepth = 64;  // of arrays and objects in one another: PVGIS's is 3 deep
constexpr std::string_view kLastRead = "; last read";

std::size_t lineOfByte(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(byte, text.size());
    return 1 +
           static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

std::string fail(std::string_view name, std::string_view where, const std::string& reason) {
    return std::string(name) + ": " + std::string(where) + ": " + reason;
}

// The line of the first array or object past kMostDepth deep, outside strings; 0 for none.
std::size_t tooDeepLine(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > kMostDepth) return lineOfByte(text, i);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return 0;
}

std::string shortest(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The library's own words for a syntax error, without the bytes it last read
// (which may be anything) and the position it gives in its own way.
std::string syntaxReason(const Json::parse_error& error) {
    std::string what = error.what();
    const std::size_t colon = what.find(": ");
    if (colon != std::string::npos) what = what.substr(colon + 2);
    const std::size_t last = what.find(kLastRead);
    if (last != std::string::npos) what = what.substr(0, last);
    std::string shown;
    for (const char c : what) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return "not valid JSON: " + shown;
}

// The number at `key` of a point, or a failure reason.
std::optional<double> numberAt(const Json& point, const char* key, std::string& reason) {
    const auto found = point.find(key);
    if (found == point.end()) {
        reason = std::string("has no \"") + key + "\"";
        return std::nullopt;
    }
    if (!found->is_number()) {
        reason = std::string("its \"") + key + "\" is not a number";
        return std::nullopt;
    }
    return found->get<double>();
}

}  // namespace

WrittenReading readJsonForm(std::string_view name, std::string_view text) {
    if (const std::size_t deep = tooDeepLine(text); deep != 0) {
        return {std::nullopt, fail(name, "line " + std::to_string(deep),
                                   "arrays and objects more than " + std::to_string(kMostDepth) +
                                       " deep: not PVGIS's JSON output of a horizon")};
    }
    Json document;
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        return {std::nullopt,
                fail(name, "line " + std::to_string(lineOfByte(text, error.byte == 0 ? 0 : error.byte - 1)),
                     syntaxReason(error))};
    } catch (const Json::exception& error) {
        // A number past a double's range: the library names it, and the file has it.
        std::string what = error.what();
        const std::size_t open = what.find('\'');
        const std::size_t close = what.rfind('\'');
        std::string number = open != std::string::npos && close > open ? what.substr(open + 1, close - open - 1) : "";
        const std::size_t at = number.empty() ? std::string_view::npos : text.find(number);
        return {std::nullopt,
                fail(name, "line " + std::to_string(lineOfByte(text, at == std::string_view::npos ? 0 : at)),
                     "does not read: " + notANumberReason(number, DecimalReading::Outcome::outOfRange))};
    }
    const Json* profile = nullptr;
    if (document.is_object()) {
        const auto outputs = document.find("outputs");
        if (outputs != document.end() && outputs->is_object()) {
            const auto found = outputs->find("horizon_profile");
            if (found != outputs->end()) profile = &*found;
        }
    }
    if (profile == nullptr) {
        return {std::nullopt, fail(name, kProfilePath,
                                   "not found: a JSON horizon profile is PVGIS's output, its points in "
                                   "outputs.horizon_profile")};
    }
    if (!profile->is_array()) return {std::nullopt, fail(name, kProfilePath, "is not a list of points")};
    if (profile->size() > kMostHorizonLines) {
        return {std::nullopt,
                fail(name, kProfilePath,
                     "more than " + std::to_string(kMostHorizonLines) + " points: too long to be a horizon profile")};
    }
    WrittenProfile written;
    written.form = HorizonForm::pvgisJson;
    written.saidOrigin = HorizonOrigin::south;
    written.saidBy = OriginReason::pvgisJson;
    written.saidWhere = std::string(kProfilePath);
    written.end = std::string(kProfilePath);
    for (std::size_t i = 0; i < profile->size(); ++i) {
        const Json& point = (*profile)[i];
        const std::string where = std::string(kProfilePath) + "[" + std::to_string(i) + "]";
        if (!point.is_object()) return {std::nullopt, fail(name, where, "is not a point {\"A\": ..., \"H_hor\": ...}")};
        std::string reason;
        const std::optional<double> azimuth = numberAt(point, "A", reason);
        if (!azimuth) return {std::nullopt, fail(name, where, reason)};
        const std::optional<double> elevation = numberAt(point, "H_hor", reason);
        if (!elevation) return {std::nullopt, fail(name, where, reason)};
        written.points.push_back({*azimuth, *elevation, where, shortest(*azimuth), shortest(*elevation)});
    }
    return {std::move(written), {}};
}

}  // namespace companion

/*
 * Cuts raw bytes into lines and makes a line fit to quote in a message. The lines are views into
 * the caller's bytes, which must outlive them.
 */
#include "chart/report_lines.h"

namespace chart {
namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';
constexpr char kUnprintable = '?';
constexpr std::string_view kCut = "...";

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == kCarriageReturn) line.remove_suffix(1);
    return line;
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // A final LF opens no further line: "a\n\nb\n" gives "a", an empty line and "b", and empty
    // input gives none.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find(kLineFeed, start);
        if (end == std::string_view::npos) {
            lines.push_back(withoutCarriageReturn(bytes.substr(start)));  // a last line without LF
            break;
        }
        lines.push_back(withoutCarriageReturn(bytes.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

std::string quoted(std::string_view line) {
    std::string text = "\"";
    const std::size_t shown = line.size() > kQuotedCharacters ? kQuotedCharacters : line.size();
    // Works byte by byte, so a two-byte UTF-8 character becomes two question marks. Quotes within
    // the line are not escaped.
    for (const char c : line.substr(0, shown)) text += (c >= kFirstPrintable && c <= kLastPrintable) ? c : kUnprintable;
    if (shown < line.size()) text += kCut;
    text += '"';
    return text;
}

}  // namespace chart

#include "chart/title_lines.h"

#include <array>

#include "chart/chart_layout.h"
#include "report/utf8.h"

namespace chart {
namespace {

namespace L = layout;

// Widths in em of the bold font's widest glyph of each kind.
constexpr double kNarrow = 0.45;   // blank and narrow punctuation, i, j, l, I
constexpr double kLower = 0.72;    // a lower-case letter
constexpr double kCapital = 0.86;  // a capital, a digit, other ASCII
constexpr double kWidest = 1.2;    // m, w, M, W, %, @, and beyond ASCII (a CJK glyph is 1 em)
constexpr char32_t kLastAscii = 0x7F;

struct TitleSetting {
    double fontSize;
    std::size_t mostLines;
    std::array<double, 3> baselines;
};

// The full size on the title's own baseline; then two and three lines above the subtitle.
constexpr std::array<TitleSetting, 3> kSettings = {{
    {L::kTitleSize, 1, {L::kTitleBaseline, 0.0, 0.0}},
    {14.0, 2, {24.0, 41.0, 0.0}},
    {10.0, 3, {17.0, 29.0, 41.0}},
}};
constexpr double kSmallestSize = 4.0;  // font size: below it the last setting stops shrinking
constexpr double kShrinkStep = 0.5;

double characterWidth(char32_t c) {
    if (c > kLastAscii) return kWidest;
    switch (c) {
        case ' ':
        case '.':
        case ',':
        case ':':
        case ';':
        case '\'':
        case '!':
        case '|':
        case 'i':
        case 'j':
        case 'l':
        case 'I':
        case '(':
        case ')':
        case '[':
        case ']': return kNarrow;
        case 'm':
        case 'w':
        case 'M':
        case 'W':
        case '%':
        case '@': return kWidest;
        default: return c >= 'a' && c <= 'z' ? kLower : kCapital;
    }
}

struct Piece {
    std::size_t begin;
    std::size_t end;
    double width;  // em
};

// The characters of `text` with their widths.
std::vector<Piece> characters(std::string_view text) {
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < text.size();) {
        const report::Decoded decoded = report::decodeUtf8(text, at);
        pieces.push_back({at, at + decoded.length, characterWidth(decoded.codePoint)});
        at += decoded.length;
    }
    return pieces;
}

// Greedy lines of at most `em` each: a break at the last blank that fits, or
// between characters inside a word too long for a line.
std::vector<std::string> wrapped(std::string_view text, double em) {
    const std::vector<Piece> pieces = characters(text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < pieces.size()) {
        double width = 0.0;
        std::size_t end = start;
        std::size_t lastBlank = 0;  // 0: none after start
        while (end < pieces.size() && width + pieces[end].width <= em) {
            if (text[pieces[end].begin] == ' ' && end > start) lastBlank = end;
            width += pieces[end].width;
            ++end;
        }
        if (end == start) end = start + 1;  // a character wider than a line stands alone
        std::size_t next = end;
        if (end < pieces.size() && text[pieces[end].begin] != ' ' && lastBlank > 0) {
            end = lastBlank;
            next = lastBlank + 1;
        } else if (end < pieces.size() && text[pieces[end].begin] == ' ') {
            next = end + 1;
        }
        lines.emplace_back(text.substr(pieces[start].begin, pieces[end - 1].end - pieces[start].begin));
        start = next;
    }
    return lines;
}

TitleLines set(const TitleSetting& setting, double fontSize, std::vector<std::string> lines) {
    TitleLines title{fontSize, {}, std::move(lines)};
    for (std::size_t i = 0; i < title.lines.size(); ++i) title.baselines.push_back(setting.baselines[i]);
    return title;
}

}  // namespace

double boldWidth(std::string_view text) {
    double width = 0.0;
    for (const Piece& piece : characters(text)) width += piece.width;
    return width;
}

TitleLines titleLines(std::string_view title, double width) {
    for (const TitleSetting& setting : kSettings) {
        std::vector<std::string> lines = wrapped(title, width / setting.fontSize);
        if (lines.size() <= setting.mostLines) return set(setting, setting.fontSize, std::move(lines));
    }
    const TitleSetting& last = kSettings.back();
    double size = last.fontSize;
    std::vector<std::string> lines = wrapped(title, width / size);
    while (lines.size() > last.mostLines && size > kSmallestSize) {
        size -= kShrinkStep;
        lines = wrapped(title, width / size);
    }
    lines.resize(std::min(lines.size(), last.mostLines));  // only past the smallest size: 600 wide characters
    return set(last, size, std::move(lines));
}

}  // namespace chart

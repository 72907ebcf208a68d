/*
 * Wraps each note greedily, word by word, into one shared list of lines, counting code points
 * instead of bytes so that multi-byte characters do not shorten a line.
 */
#include "chart/note_lines.h"

#include <string_view>

#include "companion/code_points.h"

namespace chart {
namespace {

constexpr char kBlank = ' ';

std::size_t characters(std::string_view text) { return companion::codePointCount(text); }

void breakNote(std::string_view note, std::size_t width, std::vector<std::string>& lines) {
    std::string line;
    std::size_t lineCharacters = 0;
    while (!note.empty()) {
        const std::size_t blank = note.find(kBlank);
        const std::string_view word = note.substr(0, blank);
        note = blank == std::string_view::npos ? std::string_view{} : note.substr(blank + 1);
        // Leading or repeated blanks give empty words; skipping them leaves single blanks in the
        // output.
        if (word.empty()) continue;
        const std::size_t wordCharacters = characters(word);
        // The 1 is the joining blank: two 5-letter words need 11. An empty line takes any word, so
        // an overlong one causes no blank line.
        if (!line.empty() && lineCharacters + 1 + wordCharacters > width) {
            lines.push_back(std::move(line));
            line.clear();
            lineCharacters = 0;
        }
        if (!line.empty()) {
            line += kBlank;
            ++lineCharacters;
        }
        line += word;
        lineCharacters += wordCharacters;
    }
    // A note with no words adds no line.
    if (!line.empty()) lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> noteLines(const std::vector<std::string>& notes, std::size_t width) {
    std::vector<std::string> lines;
    for (const std::string& note : notes) breakNote(note, width, lines);
    return lines;
}

}  // namespace chart

// Notes broken into lines at blanks, so that none runs past the chart's edge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/note_lines.h"

namespace {

// The width counts characters, not bytes, and `why` is printed when a case fails.
struct WrapCase {
    std::vector<std::string> notes;
    std::size_t width;
    std::vector<std::string> lines;
    const char* why;
};

// "aaaa bbbb" is 4 + 1 + 4 = 9 characters, so it fits a width of 9 and breaks at 8. "10° of it" is
// also 9 characters but 10 bytes, so counting bytes would break it. An overlong word is kept
// whole.
TEST(NoteLines, BreakAtBlanksWithinTheWidth) {
    const WrapCase cases[] = {
        {{"short note"}, 20, {"short note"}, "fits on one line"},
        {{"aaaa bbbb cccc"}, 9, {"aaaa bbbb", "cccc"}, "exactly the width fits"},
        {{"aaaa bbbb cccc"}, 8, {"aaaa", "bbbb", "cccc"}, "one short of it breaks"},
        {{"averyveryverylongword x"}, 5, {"averyveryverylongword", "x"}, "a word longer than a line stands alone"},
        {{"one", "two"}, 20, {"one", "two"}, "every note starts a new line"},
        {{"10\xC2\xB0 of it"}, 9, {"10\xC2\xB0 of it"}, "the degree sign is one character, not two bytes"},
        {{"a  b"}, 20, {"a b"}, "runs of blanks collapse"},
        {{""}, 20, {}, "an empty note gives no line"},
    };
    for (const WrapCase& c : cases) EXPECT_EQ(chart::noteLines(c.notes, c.width), c.lines) << c.why;
}

}  // namespace

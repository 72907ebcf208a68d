// Lines read a piece at a time: whatever pieces the bytes arrive in (a pipe
// delivers any), the lines are those of the whole text; no line is held past
// its bound; a failing source is told apart from the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/lines.h"

namespace {

// Gives its text `piece` bytes at a time, then fails if asked to.
class PieceSource final : public report::ByteSource {
public:
    // `piece` must be above 0: with 0 the first read would return 0 bytes, which stands for the
    // end of the text.
    PieceSource(std::string text, std::size_t piece, bool failAtEnd = false)
        : text_(std::move(text)),
          piece_(piece),
          failAtEnd_(failAtEnd) {}
    // Follows the three answers a source can give: a positive count of bytes copied, 0 at the end,
    // and a negative number for a failure.
    long read(char* into, std::size_t most) override {
        // Fails only once the whole text has been handed over, so the reader has already received
        // every byte before the failure.
        if (at_ == text_.size() && failAtEnd_) return -1;
        // The smallest of the three keeps the copy inside the caller's buffer, the piece size and
        // the text. With nothing left it is 0, the end.
        const std::size_t count = std::min({most, piece_, text_.size() - at_});
        std::copy_n(text_.data() + at_, count, into);
        at_ += count;
        return static_cast<long>(count);
    }
    std::string failure() const override { return "Input/output error"; }

private:
    std::string text_;
    std::size_t piece_;
    bool failAtEnd_;
    std::size_t at_ = 0;
};

// All the lines a source gave, and the answer that stopped the reading: the end, a failure or a
// line too long.
struct Read {
    std::vector<std::string> lines;
    report::LineReader::Got last;
};

// Stops at the first answer that is not a line, so lines after an overlong one are not collected.
Read readAll(report::ByteSource& source) {
    report::LineReader reader(source);
    Read read;
    std::string_view line;
    for (;;) {
        read.last = reader.next(line);
        if (read.last != report::LineReader::Got::line) break;
        // Copies the characters, so the list does not depend on what the view refers to after the
        // next call.
        read.lines.emplace_back(line);
    }
    return read;
}

// The text mixes CR LF, LF alone, an empty line and a last line ended by a lone CR, which must be
// dropped as well.
TEST(LineReader, AnyPiecesGiveTheLinesOfTheWholeText) {
    const std::string text = " heading\r\n  12    0\r\n\r\nLF alone\nlast without a line end\r";
    const std::vector<std::string> expected = {" heading", "  12    0", "", "LF alone", "last without a line end"};
    // A piece of one byte parts every CR from its LF; the largest piece delivers the text in one
    // go if the reader asks for that much.
    for (std::size_t piece = 1; piece <= text.size(); ++piece) {
        PieceSource source(text, piece);
        const Read read = readAll(source);
        EXPECT_EQ(read.lines, expected) << "pieces of " << piece;
        EXPECT_EQ(read.last, report::LineReader::Got::end) << "pieces of " << piece;
    }
}

// How the last line ended, whatever pieces the bytes came in: the reader of
// reports refuses a file that ends inside a line.
TEST(LineReader, TheLastLineTellsHowItEnded) {
    using End = report::LineReader::LineEnd;
    struct Case {
        std::string text;
        std::string last;  // the last line given
        End end;
        const char* why;
    };
    const Case cases[] = {
        {"one\r\ntwo\r\n", "two", End::lineFeed, "CR LF"},
        {"one\ntwo\n", "two", End::lineFeed, "LF alone"},
        {"one\r\ntwo\r", "two", End::carriageReturnOnly, "cut between CR and LF"},
        {"one\r\ntwo", "two", End::none, "cut inside the line"},
        {"one\r\n\r", "", End::carriageReturnOnly, "an empty last line's CR"},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{100}}) {
            PieceSource source(c.text, piece);
            report::LineReader reader(source);
            std::string_view line;
            ASSERT_EQ(reader.next(line), report::LineReader::Got::line);
            EXPECT_EQ(reader.lineEnd(), End::lineFeed) << c.why << ": the first line";
            ASSERT_EQ(reader.next(line), report::LineReader::Got::line) << c.why;
            EXPECT_EQ(line, c.last) << c.why;
            EXPECT_EQ(reader.lineEnd(), c.end) << c.why << ", pieces of " << piece;
        }
    }
}

// The bound counts the line's characters without its CR LF: kLongestLine characters still pass,
// and one more gives tooLong instead of a shortened line.
TEST(LineReader, ALineIsHeldNoFurtherThanItsBound) {
    const std::string longest(report::kLongestLine, 'x');
    for (const std::size_t piece : {std::size_t{7}, std::size_t{100000}}) {
        PieceSource fits(longest + "\r\nnext\r\n", piece);
        EXPECT_EQ(readAll(fits).lines, (std::vector<std::string>{longest, "next"})) << "a line of the bound fits";
        PieceSource over(longest + "x\r\nnext\r\n", piece);
        const Read read = readAll(over);
        EXPECT_TRUE(read.lines.empty());
        EXPECT_EQ(read.last, report::LineReader::Got::tooLong) << "one byte past the bound";
    }
}

TEST(LineReader, AFailingSourceIsNotTheEnd) {
    // The reads give "one", then CR LF and "t", then "wo", then the failure, so "two" has arrived
    // in full but has no line end.
    PieceSource source("one\r\ntwo", 3, true);
    report::LineReader reader(source);
    std::string_view line;
    ASSERT_EQ(reader.next(line), report::LineReader::Got::line);
    EXPECT_EQ(line, "one");
    // At a true end an unfinished last line is still given out; after a failure it must not be,
    // because more of it might have followed.
    EXPECT_EQ(reader.next(line), report::LineReader::Got::failed) << "\"two\" is not known to be whole";
    EXPECT_EQ(reader.failure(), "Input/output error");
}

}  // namespace

/*
 * Cuts a byte source into lines through one reused buffer. A line lying whole in the buffer is
 * given as a view into it; one that crosses a refill is gathered in `spill_` first. Both are
 * overwritten by later calls, which limits how long a line stays valid.
 */
#include "report/lines.h"

#include "companion/quoted_text.h"

namespace report {
namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == kCarriageReturn) line.remove_suffix(1);
    return line;
}

}  // namespace

bool LineReader::refill() {
    start_ = end_ = 0;
    if (atEnd_ || failed_) return false;
    const long got = source_.read(buffer_.data(), buffer_.size());
    if (got < 0) failed_ = true;
    if (got == 0) atEnd_ = true;
    if (got <= 0) return false;
    end_ = static_cast<std::size_t>(got);
    return true;
}

LineReader::Got LineReader::next(std::string_view& line) {
    spill_.clear();
    lineEnd_ = LineEnd::lineFeed;
    for (;;) {
        if (start_ == end_ && !refill()) {
            if (failed_) return Got::failed;
            if (spill_.empty()) return Got::end;
            line = spill_;  // a last line without a line end
            // The CR is still there to be seen, because it is removed only after the loop.
            lineEnd_ = line.back() == kCarriageReturn ? LineEnd::carriageReturnOnly : LineEnd::none;
            break;
        }
        const std::string_view unread(buffer_.data() + start_, end_ - start_);
        const std::size_t lineEnd = unread.find(kLineFeed);
        if (lineEnd == std::string_view::npos) {
            // Copied now, since the next refill overwrites the buffer.
            spill_.append(unread);
            start_ = end_;
            // 1025 bytes may still be a line of 1024 and its CR; from 1026 on it is too long
            // whatever follows.
            if (spill_.size() > kLongestLine + 1) {  // + 1: room for the CR of the line end
                ++lineNumber_;
                line = std::string_view(spill_).substr(0, kLongestLine);
                return Got::tooLong;
            }
            continue;
        }
        start_ += lineEnd + 1;
        if (spill_.empty()) {
            line = unread.substr(0, lineEnd);
        } else {
            spill_.append(unread.substr(0, lineEnd));
            line = spill_;
        }
        break;
    }
    ++lineNumber_;
    line = withoutCarriageReturn(line);
    // Catches a long line whose end was found before the check in the loop applied.
    if (line.size() > kLongestLine) {
        line = line.substr(0, kLongestLine);
        return Got::tooLong;
    }
    return Got::line;
}

std::string quoted(std::string_view line) { return companion::quotedText(line, kQuotedCharacters); }

}  // namespace report

#pragma once
// The lines of a report file, read one at a time, and how a line is quoted
// in a message.
//
// solargeom ends every record with CR LF; a copy that went through a tool
// which keeps LF alone reads the same. So LF ends a line and one CR just
// before it belongs to the line end. A last line without a line end is still
// given, and lineEnd() tells how it ended (a reader of reports refuses it as
// cut short); an empty piece after the last LF is no line.
//
// No line of a report is longer than its first (147 characters), so a line
// is never held beyond kLongestLine bytes: a longer one is reported as too
// long and the reading goes no further, whatever the file holds (a device
// such as /dev/zero, a binary file): memory stays bounded.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/byte_source.h"

namespace report {

inline constexpr std::size_t kLongestLine = 1024;  // bytes, without the line end

class LineReader {
public:
    explicit LineReader(ByteSource& source) : source_(source) {}

    enum class Got {
        line,     // `line` holds the next line, without its line end
        end,      // no more lines
        tooLong,  // the next line runs past kLongestLine; `line` holds its start
        failed,   // the source could not be read: failure()
    };
    // `line` stays valid until the next call.
    Got next(std::string_view& line);
    // How the line last given ended: LF (CR LF or LF alone), or, for a last
    // line the file ends inside, a CR alone or nothing at all.
    enum class LineEnd { lineFeed, carriageReturnOnly, none };
    LineEnd lineEnd() const { return lineEnd_; }
    std::int64_t lineNumber() const { return lineNumber_; }  // of the line last given, from 1
    std::string failure() const { return source_.failure(); }

private:
    bool refill();  // false at the end or on a failure (failed_ set)

    ByteSource& source_;
    std::vector<char> buffer_ = std::vector<char>(kBufferBytes);
    std::size_t start_ = 0;  // unread bytes are [start_, end_)
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    std::int64_t lineNumber_ = 0;
    LineEnd lineEnd_ = LineEnd::lineFeed;
    std::string spill_;  // a line that straddles two buffers

    static constexpr std::size_t kBufferBytes = 65536;
};

// `line` between double quotes, fit for one line of a message
// (companion/quoted_text.h): valid UTF-8, "?" for a control character or a
// byte that is not UTF-8, and a long line cut to its first kQuotedCharacters
// characters followed by "...".
inline constexpr std::size_t kQuotedCharacters = 60;
std::string quoted(std::string_view line);

}  // namespace report

#pragma once
// The companions' standard output: a text written whole, or a stream of
// lines gathered into blocks, and the reason when a write fails.
//
// A file-size limit (SIGXFSZ) would kill a program mid-line without a word;
// ignoreFileSizeSignal() turns it into a failed write with the reason "File
// too large", told on one line like any other failure.

#include <string>
#include <string_view>

namespace companion {

// The whole text on the standard output: empty when written, else the system's reason.
std::string writeStandardOutput(std::string_view text);

// SIGXFSZ ignored for the rest of the process.
void ignoreFileSizeSignal();

// The standard output (descriptor 1), written a block at a time with write(2).
class BlockOutput {
public:
    static constexpr std::size_t kBlockBytes = 65536;  // gathered before each write

    // Where the caller appends its lines; call written() after.
    std::string& pending() { return pending_; }
    // Writes the pending bytes once they fill a block: false when a write failed.
    bool written() { return pending_.size() < kBlockBytes || flush(); }
    bool write(std::string_view bytes) {
        pending_ += bytes;
        return written();
    }
    // Writes every pending byte: false when a write failed (failure() says why).
    bool flush();
    const std::string& failure() const { return failure_; }

private:
    std::string pending_;
    std::string failure_;
};

}  // namespace companion

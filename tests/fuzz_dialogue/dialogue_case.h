#pragma once
// How the dialogue fuzz target reads its input bytes: one options byte that
// sets up the fake operating system, then what the keyboard delivers, then
// optionally the data file's contents and the command-line arguments, each
// section opened by a marker that typing never makes:
//
//   options  keyboard bytes  [ "\0DATA\0" data file bytes ]  [ "\0ARGS\0" arg "\0" arg ... ]
//
// or, for a data file that is a FIFO, "\0PIPE\0" pieces data file bytes in
// place of the DATA section: the pieces byte p gives the most bytes each read
// delivers, 1 + p % 16 and 1 + p / 16 in turn, as a writer that pauses would.
//
// Options, bit by bit (an empty input has all of them clear):
//   0     the keyboard is a terminal
//   1     the screen is a terminal (with bit 0: one shared console connection)
//   2-3   the keyboard delivers at most  any | 1 | 3 | 17  bytes per read
//   4-5   the system takes at most       any | 1 | 7 | 300 bytes per write
//   6-7   free disk space                unlimited | 0 | 1000 | 5000 bytes
//
// The data file is "site.dat" (and "alias.dat", a second name of the same
// file); without a DATA section neither exists. The fake also always holds
// files that a typed name can reach: "old.txt" (an old report, writable),
// "readonly.txt" and "refused.txt" (valid data; one cannot be opened for
// writing, the other refuses every write), "locked.txt" (refuses every open)
// and "folder" (a directory).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialoguefuzz {

inline constexpr std::string_view kDataMarker{"\0DATA\0", 6};
inline constexpr std::string_view kArgumentsMarker{"\0ARGS\0", 6};
inline constexpr std::string_view kPipeMarker{"\0PIPE\0", 6};
inline constexpr unsigned kPieceSizes = 16;
inline constexpr std::size_t kMostArguments = 8;

inline constexpr int kKeyboardChunks[] = {0, 1, 3, 17};
inline constexpr int kWriteChunks[] = {0, 1, 7, 300};
inline constexpr std::int64_t kDiskSizes[] = {-1, 0, 1000, 5000};

struct DialogueCase {
    bool keyboardIsTerminal = false;
    bool screenIsTerminal = false;
    int keyboardChunk = 0;        // 0: no limit
    int writeChunk = 0;           // 0: no limit
    std::int64_t diskBytes = -1;  // -1: unlimited
    std::string keyboard;
    std::optional<std::string> data;
    std::vector<int> dataPipePieces;     // not empty: the data file is a FIFO read in these pieces
    std::vector<std::string> arguments;  // after the program's name
};

inline DialogueCase decodeCase(std::string_view bytes) {
    DialogueCase c;
    if (bytes.empty()) return c;
    const unsigned options = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    c.keyboardIsTerminal = (options & 1U) != 0;
    c.screenIsTerminal = (options & 2U) != 0;
    c.keyboardChunk = kKeyboardChunks[(options >> 2) & 3U];
    c.writeChunk = kWriteChunks[(options >> 4) & 3U];
    c.diskBytes = kDiskSizes[(options >> 6) & 3U];

    if (const auto at = bytes.find(kArgumentsMarker); at != std::string_view::npos) {
        std::string_view rest = bytes.substr(at + kArgumentsMarker.size());
        bytes = bytes.substr(0, at);
        while (!rest.empty() && c.arguments.size() < kMostArguments) {
            const auto end = rest.find('\0');
            c.arguments.emplace_back(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        }
    }
    if (const auto at = bytes.find(kDataMarker); at != std::string_view::npos) {
        c.data = std::string(bytes.substr(at + kDataMarker.size()));
        bytes = bytes.substr(0, at);
    } else if (const auto pipeAt = bytes.find(kPipeMarker); pipeAt != std::string_view::npos) {
        std::string_view rest = bytes.substr(pipeAt + kPipeMarker.size());
        const unsigned pieces = rest.empty() ? 0 : static_cast<unsigned char>(rest.front());
        if (!rest.empty()) rest.remove_prefix(1);
        c.data = std::string(rest);
        c.dataPipePieces = {static_cast<int>(1 + pieces % kPieceSizes), static_cast<int>(1 + pieces / kPieceSizes)};
        bytes = bytes.substr(0, pipeAt);
    }
    c.keyboard = std::string(bytes);
    return c;
}

}  // namespace dialoguefuzz

#include "chart/chart_files.h"

#include "chart/chart_target.h"
#include "chart/temporary_name.h"
#include "companion/own_input.h"
#include "companion/standard_output.h"

#include <signal.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>

namespace chart {
namespace {

constexpr int kTemporaryNameTries = 100;  // fresh names tried before giving up
constexpr int kHexadecimal = 16;
// The bits of an old chart that the new one keeps: read, write and execute
// for its owner, group and others. Set-user-ID, set-group-ID and sticky are
// not carried over to a file that may now have another owner.
constexpr unsigned kKeptModeBits = 0777;
constexpr unsigned kStickyBit = 01000;

std::string systemReason(int error) { return std::strerror(error); }

// The folder a target is in, as a name the system reads ("." for a bare name).
std::string folderOf(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// A new file under a name in the target's folder that no file has
// (temporary_name.h). The creation is exclusive: it fails if the name is
// taken, so two charts written at once never share one.
int createTemporaryBeside(const std::filesystem::path& target, ChartFileSystem& files, std::string& temporaryPath,
                          FileHandle& handle) {
    const std::size_t nameLimit = files.nameLimit(folderOf(target));
    int error = EEXIST;
    for (int attempt = 0; attempt < kTemporaryNameTries && error == EEXIST; ++attempt) {
        std::array<char, kMostTemporaryDigits> digits{};
        const auto end =
            std::to_chars(digits.data(), digits.data() + digits.size(), files.randomNumber(), kHexadecimal).ptr;
        std::filesystem::path name = target;
        name.replace_filename(
            temporaryName(target.filename().string(),
                          std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())), nameLimit));
        temporaryPath = name.string();
        error = files.createNew(temporaryPath, handle);
    }
    return error;
}

// The new chart takes the old one's owner and group (the owner only for a
// process that may give files away, the group only where the system lets
// this user choose it) and its permission bits. The bits come last: a change
// of owner may clear some of them.
void keepOwnerGroupAndMode(FileHandle handle, const NodeStatus& old, ChartFileSystem& files) {
    if (files.changeOwner(handle, old.owner, old.group) != 0) files.changeOwner(handle, std::nullopt, old.group);
    files.changeMode(handle, old.mode & kKeptModeBits);
}

// Every byte written, in as many calls as the node takes them in.
FileOutcome writeAll(FileHandle handle, std::string_view bytes, ChartFileSystem& files) {
    while (!bytes.empty()) {
        std::size_t written = 0;
        const int error = files.write(handle, bytes, written);
        if (error == EINTR) continue;
        if (error != 0) return {systemReason(error)};
        bytes.remove_prefix(written);
    }
    return {};
}

// SIGPIPE ignored while it lives, so that a FIFO whose reader has gone
// fails the write with "Broken pipe" instead of ending the program unheard.
class BrokenPipeHeard {
public:
    BrokenPipeHeard() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &previous_);
    }
    ~BrokenPipeHeard() { sigaction(SIGPIPE, &previous_, nullptr); }
    BrokenPipeHeard(const BrokenPipeHeard&) = delete;
    BrokenPipeHeard& operator=(const BrokenPipeHeard&) = delete;

private:
    struct sigaction previous_ {};
};

// Opened for writing only, never created nor truncated, and written straight to.
FileOutcome writeStraight(const std::string& target, bool append, std::string_view bytes, ChartFileSystem& files) {
    FileHandle handle = kNoFileHandle;
    if (const int error = files.openToWrite(target, append, handle); error != 0) return {systemReason(error)};
    const BrokenPipeHeard heard;
    files.markWritingStraight();
    FileOutcome outcome = writeAll(handle, bytes, files);
    const int closeError = files.close(handle);
    if (closeError != 0 && outcome.ok() && closeError != EINTR) outcome.failure = systemReason(closeError);
    return outcome;
}

// The chart is made beside its target and renamed onto it, so its folder
// must let a file be made in it and replaced. When the folder refuses, the
// failure names the folder: the chart itself may be writable.
bool refusedByFolder(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool stickyFolder(const std::string& folder, ChartFileSystem& files) {
    NodeStatus status;
    return files.status(folder, status) == 0 && (status.mode & kStickyBit) != 0;
}

// The folder as a failure line names it.
std::string folderPhrase(const std::filesystem::path& target) {
    return target.parent_path().empty() ? std::string("the current folder") : "its folder " + folderOf(target);
}

constexpr std::string_view kWrittenBeside = "the chart is written beside its target, then renamed onto it";

std::string folderRefusedNewFile(const std::filesystem::path& target, int error) {
    return folderPhrase(target) + " lets no new file be made in it: " + systemReason(error) + " (" +
           std::string(kWrittenBeside) + ")";
}

std::string folderRefusedReplacing(const std::filesystem::path& target, int error, ChartFileSystem& files) {
    std::string text = folderPhrase(target) + " does not let it be replaced: " + systemReason(error) + " (" +
                       std::string(kWrittenBeside);
    if (error == EPERM && stickyFolder(folderOf(target), files))
        text += "; a sticky folder lets only the file's owner or the folder's do that";
    return text + ")";
}

}  // namespace

FileOutcome writeChart(const std::string& named, std::string_view bytes, ChartFileSystem& files) {
    const ChartTarget target = findChartTarget(named, files);
    switch (target.kind) {
        case TargetKind::straight: return writeStraight(target.path, target.appendToFile, bytes, files);
        case TargetKind::refused: return {target.failure};
        case TargetKind::replaceable: break;
    }
    // An existing file that this user may not write is left alone, as a
    // shell's redirection would leave it, even where its folder would allow
    // a rename.
    if (target.existing) {
        if (const int error = files.mayWrite(target.path); error != 0) return {systemReason(error)};
    }
    return replaceFile(target.path, bytes, files);
}

FileOutcome writeChart(const std::string& named, std::string_view bytes) {
    return writeChart(named, bytes, posixFileSystem());
}

FileOutcome replaceFile(const std::string& target, std::string_view bytes, ChartFileSystem& files) {
    NodeStatus old;
    const bool replacing = files.status(target, old) == 0 && old.type == NodeType::regular;
    std::string temporary;
    FileHandle handle = kNoFileHandle;
    const int createError = createTemporaryBeside(std::filesystem::path(target), files, temporary, handle);
    if (createError != 0 && refusedByFolder(createError)) return {folderRefusedNewFile(target, createError)};
    if (createError != 0) return {systemReason(createError)};
    files.guardTemporary(temporary);
    if (replacing) keepOwnerGroupAndMode(handle, old, files);
    FileOutcome outcome = writeAll(handle, bytes, files);
    const int closeError = files.close(handle);
    if (closeError != 0 && outcome.ok()) outcome.failure = systemReason(closeError);
    if (outcome.ok()) {
        if (const int error = files.putInPlace(temporary, target); error != 0)
            outcome.failure =
                refusedByFolder(error) ? folderRefusedReplacing(target, error, files) : systemReason(error);
    }
    if (!outcome.ok()) files.remove(temporary);
    files.releaseTemporary();
    return outcome;
}

FileOutcome replaceFile(const std::string& target, std::string_view bytes) {
    return replaceFile(target, bytes, posixFileSystem());
}

FileOutcome writeStandardOutput(std::string_view bytes) { return {companion::writeStandardOutput(bytes)}; }

bool sameFile(const std::string& first, const std::string& second) {
    const std::optional<companion::FileNode> node = companion::namedNode(first);
    return node && node == companion::namedNode(second);
}

}  // namespace chart

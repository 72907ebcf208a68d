#include "chart/chart_files.h"

#include "chart/chart_target.h"
#include "chart/interrupt_cleanup.h"
#include "chart/temporary_name.h"
#include "companion/own_input.h"
#include "companion/standard_output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <system_error>

namespace chart {
namespace {

constexpr int kTemporaryNameTries = 100;  // fresh names tried before giving up
constexpr int kHexadecimal = 16;
// The bits of an old chart that the new one keeps: read, write and execute
// for its owner, group and others. Set-user-ID, set-group-ID and sticky are
// not carried over to a file that may now have another owner.
constexpr mode_t kKeptModeBits = S_IRWXU | S_IRWXG | S_IRWXO;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

std::string systemReason(int error) { return std::strerror(error); }

// The folder a target is in, as a name the system reads ("." for a bare name).
std::string folderOf(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// A name in the target's folder that no file has (temporary_name.h).
// "x" (exclusive) in the mode makes the open fail if the name is taken, so
// two charts written at once never share one.
std::FILE* openTemporaryBeside(const std::filesystem::path& target, std::string& temporaryPath, int& error) {
    std::random_device entropy;
    const std::size_t nameLimit = nameLimitOf(folderOf(target));
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        std::array<char, kMostTemporaryDigits> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), entropy(), kHexadecimal).ptr;
        std::filesystem::path name = target;
        name.replace_filename(
            temporaryName(target.filename().string(),
                          std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())), nameLimit));
        temporaryPath = name.string();
        errno = 0;
        if (std::FILE* file = std::fopen(temporaryPath.c_str(), "wbx")) return file;
        error = errno;
        if (error != EEXIST) return nullptr;
    }
    return nullptr;
}

// The new chart takes the old one's owner and group (the owner only for a
// process that may give files away, the group only where the system lets
// this user choose it) and its permission bits. The bits come last: a change
// of owner may clear some of them.
void keepOwnerGroupAndMode(std::FILE* file, const struct stat& old) {
    const int descriptor = ::fileno(file);
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int groupOnly = ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
    }
    [[maybe_unused]] const int mode = ::fchmod(descriptor, old.st_mode & kKeptModeBits);
}

FileOutcome writeAll(std::FILE* file, std::string_view bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0) {
        return {systemReason(errno != 0 ? errno : EIO)};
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
FileOutcome writeStraight(const std::string& target, bool append, std::string_view bytes) {
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (append ? O_APPEND : 0));
    if (descriptor < 0) return {systemReason(errno)};
    const BrokenPipeHeard heard;
    markWritingStraight();
    FileOutcome outcome;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            outcome.failure = systemReason(written < 0 ? errno : EIO);
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(descriptor) != 0 && outcome.ok() && errno != EINTR) outcome.failure = systemReason(errno);
    return outcome;
}

// The chart is made beside its target and renamed onto it, so its folder
// must let a file be made in it and replaced. When the folder refuses, the
// failure names the folder: the chart itself may be writable.
bool refusedByFolder(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool stickyFolder(const std::string& folder) {
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && (status.st_mode & S_ISVTX) != 0;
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

std::string folderRefusedReplacing(const std::filesystem::path& target, int error) {
    std::string text = folderPhrase(target) + " does not let it be replaced: " + systemReason(error) + " (" +
                       std::string(kWrittenBeside);
    if (error == EPERM && stickyFolder(folderOf(target)))
        text += "; a sticky folder lets only the file's owner or the folder's do that";
    return text + ")";
}

// An existing file that this user may not write is left alone, as a shell's
// redirection would leave it, even where its folder would allow a rename.
bool writable(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

}  // namespace

FileOutcome writeChart(const std::string& named, std::string_view bytes) {
    const ChartTarget target = findChartTarget(named);
    switch (target.kind) {
        case TargetKind::straight: return writeStraight(target.path, target.appendToFile, bytes);
        case TargetKind::refused: return {target.failure};
        case TargetKind::replaceable: break;
    }
    if (target.existing && !writable(target.path)) return {systemReason(errno)};
    return replaceFile(target.path, bytes);
}

FileOutcome replaceFile(const std::string& target, std::string_view bytes) {
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    std::string temporary;
    int openError = 0;
    std::FILE* file = openTemporaryBeside(std::filesystem::path(target), temporary, openError);
    if (file == nullptr && refusedByFolder(openError)) return {folderRefusedNewFile(target, openError)};
    if (file == nullptr) return {systemReason(openError != 0 ? openError : EEXIST)};
    guardTemporaryFile(temporary.c_str());
    if (replacing) keepOwnerGroupAndMode(file, old);
    FileOutcome outcome = writeAll(file, bytes);
    errno = 0;
    if (std::fclose(file) != 0 && outcome.ok()) outcome.failure = systemReason(errno != 0 ? errno : EIO);
    if (outcome.ok()) {
        const StoppingSignalsHeld held;
        if (::rename(temporary.c_str(), target.c_str()) == 0) {
            markChartInPlace();
        } else {
            const int error = errno;
            outcome.failure = refusedByFolder(error) ? folderRefusedReplacing(target, error) : systemReason(error);
        }
    }
    if (!outcome.ok()) std::remove(temporary.c_str());
    releaseTemporaryFile();
    return outcome;
}

FileOutcome writeStandardOutput(std::string_view bytes) { return {companion::writeStandardOutput(bytes)}; }

bool sameFile(const std::string& first, const std::string& second) {
    const std::optional<companion::FileNode> node = companion::namedNode(first);
    return node && node == companion::namedNode(second);
}

}  // namespace chart

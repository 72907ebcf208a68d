#include "chart/chart_files.h"

#include "chart/interrupt_cleanup.h"
#include "companion/standard_output.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

namespace chart {
namespace {

constexpr int kTemporaryNameTries = 100;   // fresh names tried before giving up
constexpr std::string_view kTemporaryInfix = ".partial-";
constexpr int kHexadecimal = 16;
constexpr std::size_t kSuffixDigits = 16;  // room for any unsigned int in hexadecimal

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

std::string systemReason(int error) { return std::strerror(error); }

// A name in the target's folder that no file has: ".<name>.partial-<hex>".
// "x" (exclusive) in the mode makes the open fail if the name is taken, so
// two charts written at once never share one.
std::FILE* openTemporaryBeside(const std::filesystem::path& target, std::string& temporaryName, int& error) {
    std::random_device entropy;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        std::array<char, kSuffixDigits> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), entropy(), kHexadecimal).ptr;
        const std::string suffix(digits.data(), end);
        std::filesystem::path name = target;
        // Built by appending: GCC 12 at -O3 misreads "." + string as overlapping copies.
        std::string hiddenName = ".";
        hiddenName += target.filename().string();
        hiddenName += kTemporaryInfix;
        hiddenName += suffix;
        name.replace_filename(hiddenName);
        temporaryName = name.string();
        errno = 0;
        if (std::FILE* file = std::fopen(temporaryName.c_str(), "wbx")) return file;
        error = errno;
        if (error != EEXIST) return nullptr;
    }
    return nullptr;
}

// A chart that replaces an older one keeps the older one's read, write and
// execute bits, as a file written in place would: a chart its owner made
// private stays private. A new chart has what every new file has, 0666 less
// the umask. Done before any byte is written; should the system refuse, the
// chart keeps that new file's mode.
void keepPermissionsOf(const std::filesystem::path& target, const std::string& temporary) {
    using std::filesystem::perms;
    std::error_code error;
    const std::filesystem::file_status old = std::filesystem::status(target, error);
    if (error || !std::filesystem::is_regular_file(old)) return;
    const perms kept = old.permissions() & (perms::owner_all | perms::group_all | perms::others_all);
    std::filesystem::permissions(temporary, kept, error);
}

FileOutcome writeAll(std::FILE* file, std::string_view bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0) {
        return {systemReason(errno != 0 ? errno : EIO)};
    }
    return {};
}

}  // namespace

FileOutcome replaceFile(const std::string& target, std::string_view bytes) {
    std::string temporary;
    int openError = 0;
    std::FILE* file = openTemporaryBeside(std::filesystem::path(target), temporary, openError);
    if (file == nullptr) return {systemReason(openError != 0 ? openError : EEXIST)};
    guardTemporaryFile(temporary.c_str());
    keepPermissionsOf(std::filesystem::path(target), temporary);
    FileOutcome outcome = writeAll(file, bytes);
    errno = 0;
    if (std::fclose(file) != 0 && outcome.ok()) outcome.failure = systemReason(errno != 0 ? errno : EIO);
    if (outcome.ok()) {
        const StoppingSignalsHeld held;
        std::error_code error;
        std::filesystem::rename(temporary, target, error);
        if (error) {
            outcome.failure = error.message();
        } else {
            markChartInPlace();
        }
    }
    if (!outcome.ok()) std::remove(temporary.c_str());
    releaseTemporaryFile();
    return outcome;
}

FileOutcome writeStandardOutput(std::string_view bytes) { return {companion::writeStandardOutput(bytes)}; }

bool sameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    return std::filesystem::equivalent(first, second, error) && !error;
}

}  // namespace chart

// The chart's file system as the system's own calls (chart_file_system.h).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>

#include "chart/chart_file_system.h"
#include "chart/interrupt_cleanup.h"
#include "chart/temporary_name.h"

namespace chart {
namespace {

constexpr std::size_t kLongestLinkText = 4096;  // PATH_MAX on Linux
constexpr const char* kProcessTable = "/proc";  // where the system shows each process's descriptors
constexpr mode_t kNewFileMode = 0666;           // less the umask, as any file a program makes

// The type bits hold one value, so the order of the tests does not matter; a mode that matches
// none of them counts as a regular file.
NodeType typeOf(mode_t mode) {
    if (S_ISDIR(mode)) return NodeType::directory;
    if (S_ISLNK(mode)) return NodeType::symbolicLink;
    if (S_ISFIFO(mode)) return NodeType::fifo;
    if (S_ISCHR(mode)) return NodeType::characterDevice;
    if (S_ISBLK(mode)) return NodeType::blockDevice;
    if (S_ISSOCK(mode)) return NodeType::socket;
    return NodeType::regular;
}

// For calls that give 0 on success; errno must be read before another call can change it.
int answer(int result) { return result == 0 ? 0 : errno; }

// One body for stat, which follows a symbolic link, and lstat, which describes the link itself. On
// failure `node` keeps what it held.
int statusBy(int (*look)(const char*, struct stat*), const std::string& path, NodeStatus& node) {
    struct stat seen {};
    if (look(path.c_str(), &seen) != 0) return errno;
    node.type = typeOf(seen.st_mode);
    node.device = seen.st_dev;
    node.inode = seen.st_ino;
    // Keeps the permission, set-id and sticky bits and drops the type bits, which typeOf has
    // already read.
    node.mode = seen.st_mode & (S_ISUID | S_ISGID | S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO);
    node.owner = seen.st_uid;
    node.group = seen.st_gid;
    return 0;
}

// On failure the handle is overwritten too, with the negative descriptor.
int opened(int descriptor, FileHandle& handle) {
    handle = descriptor;
    return descriptor < 0 ? errno : 0;
}

// The int methods that can fail return 0 or an errno value, and hand their results back through
// reference parameters.
class PosixFileSystem final : public ChartFileSystem {
public:
    int status(const std::string& path, NodeStatus& node) override { return statusBy(::stat, path, node); }
    int linkStatus(const std::string& path, NodeStatus& node) override { return statusBy(::lstat, path, node); }

    int linkText(const std::string& path, std::string& text) override {
        std::array<char, kLongestLinkText> buffer{};
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) return errno;
        // readlink cuts a long text without saying so, so a full buffer is taken as cut: the
        // longest text accepted is 4095 bytes.
        if (static_cast<std::size_t>(length) == buffer.size()) return ENAMETOOLONG;
        text.assign(buffer.data(), static_cast<std::size_t>(length));
        return 0;
    }

    std::optional<std::uint64_t> descriptorTableDevice() override {
        struct stat table {};
        if (::stat(kProcessTable, &table) != 0) return std::nullopt;
        return table.st_dev;
    }

    int mayWrite(const std::string& path) override {
        // AT_EACCESS asks with the effective user and group, as open does; the default would ask
        // with the real ones.
        return answer(::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS));
    }

    std::size_t nameLimit(const std::string& folder) override {
        const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
        // pathconf gives -1 both for an error and for no limit, and either falls back to the usual
        // limit.
        return limit > 0 ? static_cast<std::size_t>(limit) : kUsualNameLimit;
    }

    unsigned randomNumber() override { return entropy_(); }

    int createNew(const std::string& path, FileHandle& handle) override {
        // O_EXCL makes an existing name fail with EEXIST, even a dangling link, so no file already
        // there is opened or emptied.
        return opened(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, kNewFileMode), handle);
    }

    int openToWrite(const std::string& path, bool append, FileHandle& handle) override {
        // Without O_CREAT a missing path fails, and without O_TRUNC the old contents stay.
        // O_NOCTTY keeps a terminal from becoming the controlling one.
        return opened(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (append ? O_APPEND : 0)), handle);
    }

    int write(FileHandle handle, std::string_view bytes, std::size_t& written) override {
        const ssize_t taken = ::write(handle, bytes.data(), bytes.size());
        written = taken > 0 ? static_cast<std::size_t>(taken) : 0;
        if (taken < 0) return errno;
        // A short write is a success, so the caller must send the rest from `written` on. Taking
        // nothing from a non-empty piece is an error, or a caller that loops would never end.
        return taken == 0 && !bytes.empty() ? EIO : 0;
    }

    int changeOwner(FileHandle handle, std::optional<unsigned> owner, unsigned group) override {
        // An owner of -1 tells fchown to leave the owner as it is and change only the group.
        return answer(::fchown(handle, owner ? static_cast<uid_t>(*owner) : static_cast<uid_t>(-1), group));
    }

    // Unlike the mode given to open, this one is not reduced by the umask.
    int changeMode(FileHandle handle, unsigned mode) override { return answer(::fchmod(handle, mode)); }

    int close(FileHandle handle) override { return answer(::close(handle)); }

    void remove(const std::string& path) override { std::remove(path.c_str()); }

    void guardTemporary(const std::string& path) override { guardTemporaryFile(path.c_str()); }
    void releaseTemporary() override { releaseTemporaryFile(); }
    void markWritingStraight() override { chart::markWritingStraight(); }

    int putInPlace(const std::string& temporary, const std::string& target) override {
        // Lives until the return, so it spans both the rename and the mark that records it. The
        // rename replaces an existing target in one step.
        const StoppingSignalsHeld held;
        if (::rename(temporary.c_str(), target.c_str()) != 0) return errno;
        markChartInPlace();
        return 0;
    }

private:
    std::random_device entropy_;
};

}  // namespace

ChartFileSystem& posixFileSystem() {
    static PosixFileSystem system;
    return system;
}

}  // namespace chart

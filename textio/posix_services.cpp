#include "textio/posix_services.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textio {
namespace {

static_assert(sizeof(off_t) >= sizeof(std::int64_t), "file positions must hold 64 bits");

constexpr std::string_view kNullDeviceName = "NUL";
constexpr std::string_view kNullDevicePath = "/dev/null";
constexpr std::string_view kSerialPortName = "COM1";
constexpr std::string_view kSerialPortPath = "/dev/ttyS0";

// Read and write for everyone, less what the umask takes away.
constexpr mode_t kNewFileMode = 0666;

// Every descriptor the run opens is closed on exec and never becomes the
// controlling terminal (the serial port is a terminal device).
constexpr int kAlwaysOpenFlags = O_CLOEXEC | O_NOCTTY;

int accessFlagsOf(AccessMode mode) {
    switch (mode) {
        case AccessMode::readOnly: return O_RDONLY;
        case AccessMode::writeOnly: return O_WRONLY;
        case AccessMode::readWrite: break;
    }
    return O_RDWR;
}

OsError openErrorOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return OsError::notFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: return OsError::accessDenied;
        case EMFILE:
        case ENFILE: return OsError::tooManyFiles;
        case EISDIR:
        case EINVAL:
        case ENAMETOOLONG:
        case ELOOP: return OsError::invalid;
        case ENOSPC:
        case EDQUOT: return OsError::diskFull;
        default: return OsError::other;
    }
}

// Errors of an operation on an open handle. A handle that is not open (or
// the printer when none was given) is refused like one opened the wrong way.
OsError transferErrorOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return OsError::diskFull;
        case EFBIG: return OsError::fileTooLarge;
        case EACCES:
        case EPERM:
        case EBADF: return OsError::accessDenied;
        case EISDIR:
        case EINVAL: return OsError::invalid;
        default: return OsError::other;  // EPIPE among them: the reader has gone
    }
}

// A name as the system wants it: translated if it is a device name, ended by
// a zero byte. A name with a zero byte inside, or too long for any path, does
// not fit and names nothing.
class SystemPath {
public:
    explicit SystemPath(std::string_view name) {
        if (name == kNullDeviceName) name = kNullDevicePath;
        if (name == kSerialPortName) name = kSerialPortPath;
        fits_ = name.size() < text_.size() && name.find('\0') == std::string_view::npos;
        if (!fits_) return;
        name.copy(text_.data(), name.size());
        text_[name.size()] = '\0';
    }

    bool fits() const { return fits_; }
    const char* text() const { return text_.data(); }

private:
    std::array<char, PATH_MAX> text_{};
    bool fits_ = false;
};

bool isSerialPort(std::string_view name) { return name == kSerialPortName; }

// Gives an opened descriptor a number of kFirstOpenedHandle or above, so that
// it can never be taken for a standard handle (which happens when the run
// started with one of them closed).
OpenResult moveAboveStandardHandles(int descriptor) {
    if (descriptor >= kFirstOpenedHandle) return {descriptor, OsError::none};
    const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, kFirstOpenedHandle);
    ::close(descriptor);
    // No free number at or above it (or a limit below it): no handle left.
    if (moved < 0) return {-1, OsError::tooManyFiles};
    return {moved, OsError::none};
}

// Opening a directory for reading succeeds on Linux; as a file it is an
// invalid request.
bool refuseDirectory(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    ::close(descriptor);
    return true;
}

// A serial line without carrier would hold the open forever: open without
// waiting, then make the descriptor's transfers wait as usual again.
void clearNonBlocking(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
}

// Opens the path; a file that this open itself created (O_EXCL) but that
// cannot then be given a handle is removed again, so a failed open leaves
// nothing behind.
OpenResult openPath(const SystemPath& path, int flags, bool serialPort) {
    if (!path.fits()) return {-1, OsError::invalid};
    if (serialPort) flags |= O_NONBLOCK;
    int descriptor = -1;
    do {
        descriptor = ::open(path.text(), flags | kAlwaysOpenFlags, kNewFileMode);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return {-1, openErrorOf(errno)};
    if (refuseDirectory(descriptor)) return {-1, OsError::invalid};
    if (serialPort) clearNonBlocking(descriptor);
    const OpenResult result = moveAboveStandardHandles(descriptor);
    if (result.error != OsError::none && (flags & O_EXCL) != 0) ::unlink(path.text());
    return result;
}

// A write to a pipe nobody reads (SIGPIPE) and a write past the file-size
// limit (SIGXFSZ) would kill the process with the report's buffered lines
// unwritten; ignored, each makes the write fail (EPIPE, EFBIG), and the run
// reports it.
void ignoreWriteSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

FileKind kindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::regular;
    if (S_ISDIR(mode)) return FileKind::directory;
    if (S_ISFIFO(mode) || S_ISSOCK(mode)) return FileKind::pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::device;
    return FileKind::none;
}

bool descriptorIsOpen(int descriptor) { return ::fcntl(descriptor, F_GETFD) != -1; }

}  // namespace

PosixServices::PosixServices(int argc, const char* const* argv)
    : argc_(argv == nullptr ? 0 : argc),
      argv_(argv),
      printerOpen_(descriptorIsOpen(kPrinterHandle)) {
    ignoreWriteSignals();
}

int PosixServices::descriptorOf(Handle handle) const {
    if (handle == kKeyboardHandle || handle == kScreenHandle || handle == kErrorHandle) return handle;
    if (handle == kPrinterHandle) return printerOpen_ ? handle : -1;
    return handle >= kFirstOpenedHandle ? handle : -1;
}

OpenResult PosixServices::open(std::string_view name, AccessMode mode) {
    return openPath(SystemPath(name), accessFlagsOf(mode), isSerialPort(name));
}

OpenResult PosixServices::create(std::string_view name) {
    return openPath(SystemPath(name), O_RDWR | O_CREAT | O_EXCL, false);
}

bool PosixServices::exists(std::string_view name) {
    const SystemPath path(name);
    struct stat status {};
    return path.fits() && ::lstat(path.text(), &status) == 0;
}

FileKind PosixServices::kindOf(std::string_view name) {
    const SystemPath path(name);
    struct stat status {};
    if (!path.fits() || ::stat(path.text(), &status) != 0) return FileKind::none;
    return kindOfMode(status.st_mode);
}

TransferResult PosixServices::read(Handle handle, std::span<char> into) {
    ssize_t count = -1;
    do {
        count = ::read(descriptorOf(handle), into.data(), into.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) return {0, transferErrorOf(errno)};
    return {count, OsError::none};
}

TransferResult PosixServices::write(Handle handle, std::span<const char> bytes) {
    ssize_t count = -1;
    do {
        count = ::write(descriptorOf(handle), bytes.data(), bytes.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) return {0, transferErrorOf(errno)};
    return {count, OsError::none};
}

OsError PosixServices::seek(Handle handle, std::int64_t position) {
    if (::lseek(descriptorOf(handle), static_cast<off_t>(position), SEEK_SET) >= 0) return OsError::none;
    // A pipe or a terminal has no position to move; as on the console system, that is no fault.
    if (errno == ESPIPE) return OsError::none;
    return transferErrorOf(errno);
}

OsError PosixServices::cut(Handle handle, std::int64_t position) {
    const int descriptor = descriptorOf(handle);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return transferErrorOf(errno);
    if (!S_ISREG(status.st_mode)) return OsError::none;
    if (position < 0) return OsError::invalid;
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0 && (flags & O_ACCMODE) == O_RDONLY) return OsError::accessDenied;
    // A cut where the file already ends changes nothing, and is left out: on
    // ext4 a cut to nothing also has the file's new data written out at its
    // close: about 0.05 ms a new report file, some 5% of a run of one day.
    if (status.st_size == position) return OsError::none;
    int result = -1;
    do {
        result = ::ftruncate(descriptor, static_cast<off_t>(position));
    } while (result != 0 && errno == EINTR);
    return result == 0 ? OsError::none : transferErrorOf(errno);
}

OsError PosixServices::close(Handle handle) {
    // The standard handles stay open whatever a caller asks.
    if (handle < kFirstOpenedHandle) return OsError::invalid;
    // On Linux the descriptor is gone even when close is interrupted: never retry.
    if (::close(handle) == 0 || errno == EINTR) return OsError::none;
    return transferErrorOf(errno);
}

bool PosixServices::isTerminal(Handle handle) { return ::isatty(descriptorOf(handle)) == 1; }

FileIdentity PosixServices::identity(Handle handle) {
    struct stat status {};
    if (::fstat(descriptorOf(handle), &status) != 0) return {};
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino), true,
            kindOfMode(status.st_mode)};
}

int PosixServices::argumentCount() { return argc_; }

std::string_view PosixServices::argument(int index) {
    if (index < 0 || index >= argc_ || argv_[index] == nullptr) return {};
    return argv_[index];
}

void PosixServices::endProcess(int status) { ::_exit(status); }

}  // namespace textio

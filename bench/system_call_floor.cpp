// The floor of bench/start_up.sh: the system calls of one solargeom run of
// examples/sample_farm_day.dat (file entry, both names from the command
// line), as strace shows them, the opens moved ahead of the writes, and
// nothing else: no dialogue, no reading of values, no solar step, no editing. Whatever a run costs above
// this program is the program's own; what this program costs above
// /bin/true is the machine's price for the work any such run must do
// (loading the math library, creating the report file, some forty writes).
//
// It uses no C++ library, so that, linked like the release programs, it
// starts as they do.
//
// usage: system_call_floor DATA REPORT   (REPORT must not exist)

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cmath>

namespace {

constexpr int kLowestOwnHandle = 5;  // solargeom keeps its files above the standard handles
constexpr unsigned kConsoleChunk = 132;
constexpr unsigned kFileChunk = 1024;
// The sizes of the dialogue's writes to the standard output, before the report.
constexpr unsigned kDialogueWrites[] = {15, 49, 52, 55, 56, 55, 57, 56, 26, 3,  30, 53, 21, 49, 53,
                                        53, 25, 54, 52, 45, 56, 3,  24, 81, 75, 76, 75, 13, 25};
// The report: two full buffers and the last 33 bytes; then the closing lines.
constexpr unsigned kReportTail = 33;
constexpr unsigned kLineEnd = 2;
constexpr unsigned kClosingMessage = 28;

char buffer[kFileChunk];

// Each write and read must do its whole part: a floor that failed halfway
// would measure less than the work.
bool put(int handle, unsigned size) { return ::write(handle, buffer, size) == static_cast<ssize_t>(size); }
bool take(int handle, unsigned size) { return ::read(handle, buffer, size) >= 0; }

// Opens `name` as solargeom does and moves it above the standard handles.
int openAbove(const char* name, int flags) {
    struct stat status {};
    const int first = ::open(name, flags | O_NOCTTY | O_CLOEXEC, 0666);
    ::fstat(first, &status);
    const int moved = ::fcntl(first, F_DUPFD_CLOEXEC, kLowestOwnHandle);
    ::close(first);
    ::fstat(moved, &status);
    return moved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    struct stat status {};
    struct termios terminal {};
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
    ::ioctl(STDIN_FILENO, TCGETS, &terminal);
    ::fstat(STDIN_FILENO, &status);
    bool done = take(STDIN_FILENO, kConsoleChunk);

    ::stat(argv[1], &status);
    const int data = openAbove(argv[1], O_RDWR);
    done = take(data, kFileChunk) && done;
    ::stat(argv[2], &status);
    ::lstat(argv[2], &status);
    const int report = openAbove(argv[2], O_RDWR | O_CREAT | O_EXCL);
    ::fstat(data, &status);
    ::fstat(STDIN_FILENO, &status);
    ::fstat(STDOUT_FILENO, &status);
    ::fstat(report, &status);
    ::fcntl(report, F_GETFL);

    for (const unsigned size : kDialogueWrites) done = put(STDOUT_FILENO, size) && done;
    done = put(report, kFileChunk) && put(report, kFileChunk) && done;
    done = put(STDOUT_FILENO, kLineEnd) && put(STDOUT_FILENO, kClosingMessage) && done;
    done = put(report, kReportTail) && done;
    ::close(data);
    ::close(report);
    done = put(STDOUT_FILENO, kLineEnd) && done;
    // One call into the math library, so that it is loaded as the program's is.
    done = !std::isnan(std::sin(static_cast<double>(argc))) && done;
    return done ? 0 : 1;
}

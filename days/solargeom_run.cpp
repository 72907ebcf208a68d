#include "days/solargeom_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>

extern char** environ;

namespace days {
namespace {

// Menu answer 2 (a data file), then two empty answers: the data file's name
// and the report's, each taken from the command line.
constexpr std::string_view kAnswers = "2\n\n\n";
// A shell's status for a program a signal ended.
constexpr int kSignalStatusBase = 128;

std::string errorText(int error) { return std::strerror(error); }

class SpawnActions {
public:
    SpawnActions() { ok_ = ::posix_spawn_file_actions_init(&actions_) == 0; }
    ~SpawnActions() {
        if (ok_) ::posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    bool ok() const { return ok_; }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
    bool ok_ = false;
};

// A pipe that holds the answers and is closed behind them; its reading end.
int answersPipe(std::string& failure) {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        failure = "cannot make a pipe for solargeom's answers: " + errorText(errno);
        return -1;
    }
    // Far less than a pipe holds: the write is whole and never waits.
    const ssize_t written = ::write(ends[1], kAnswers.data(), kAnswers.size());
    const int error = errno;
    ::close(ends[1]);
    if (written != static_cast<ssize_t>(kAnswers.size())) {
        ::close(ends[0]);
        failure = "cannot write solargeom's answers: " + errorText(written < 0 ? error : EIO);
        return -1;
    }
    return ends[0];
}

int waitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return kSignalStatusBase;
    }
    if (WIFSIGNALED(status)) return kSignalStatusBase + WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace

std::string solargeomBesideThisProgram(std::string& failure) {
    std::array<char, PATH_MAX> own{};
    const ssize_t length = ::readlink("/proc/self/exe", own.data(), own.size() - 1);
    if (length <= 0) {
        failure = "cannot find its own folder (/proc/self/exe): " + errorText(errno);
        return {};
    }
    const std::string_view self(own.data(), static_cast<std::size_t>(length));
    std::string program(self.substr(0, self.rfind('/') + 1));
    program += kSolargeomName;
    struct stat status {};
    if (::stat(program.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || ::access(program.c_str(), X_OK) != 0) {
        failure = "finds no solargeom program to run beside it (" + program + ")";
        return {};
    }
    return program;
}

RunEnd runSolargeom(const std::string& program, const std::string& dataFile, const std::string& report) {
    RunEnd end;
    const int answers = answersPipe(end.failure);
    if (answers < 0) return end;
    SpawnActions actions;
    if (!actions.ok() || ::posix_spawn_file_actions_adddup2(actions.get(), answers, STDIN_FILENO) != 0) {
        ::close(answers);
        end.failure = "cannot prepare solargeom's start";
        return end;
    }
    std::string name(kSolargeomName);
    std::string data = dataFile;
    std::string reportName = report;
    std::array<char*, 4> arguments{name.data(), data.data(), reportName.data(), nullptr};
    // What this program wrote must come before what solargeom writes.
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = 0;
    const int error = ::posix_spawn(&child, program.c_str(), actions.get(), nullptr, arguments.data(), environ);
    ::close(answers);
    if (error != 0) {
        end.failure = "cannot start " + program + ": " + errorText(error);
        return end;
    }
    end.status = waitFor(child);
    return end;
}

}  // namespace days

#pragma once
// One whole run of the program on the fake operating system, set up from a
// fuzz input (dialogue_case.h), watched while it runs and judged at its end.
// Shared by the fuzz target and by the driver tests, which replay the seed
// corpus through it.
//
// While the run goes on, the watching fake
//   - keeps apart the texts written straight to the standard error (the
//     failure reports, each whole) from what a unit connected to "ERR"
//     writes there from its buffer, which lives inside the run's state;
//   - refuses to let a file be written or cut while another handle of the
//     run has it open: the data file must never become the report;
//   - reads the walk over the day from the echo when the report's name is
//     asked, and abandons a run whose walk would take too long for a fuzz
//     input (many thousand hours, or thousands of rows); it also abandons
//     one that writes more than a budget of bytes.
// At the end: the exit status and the reports must be one of the tabled ends
// (end_reports.h), the screen must start with the menu and a normal end must
// close with the closing message, and every file the run wrote must be a
// report, or a prefix of one after a failure (report_shape.h). A data file
// that is a FIFO read in pieces must give the run of the regular file of the
// same bytes: the same status, screen, reports and files written.

#include <charconv>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run_driver.h"
#include "tests/fuzz_dialogue/dialogue_case.h"
#include "tests/fuzz_dialogue/end_reports.h"
#include "tests/fuzz_dialogue/report_shape.h"
#include "tests/support/fake_os.h"
#include "textio/active_run.h"

namespace dialoguefuzz {

struct Verdict {
    std::string problem;  // empty when every rule held
    std::string end;      // "normal", the report's code ("F6416"), or "stopped"
};

inline constexpr std::int64_t kOutputBudget = 1 << 20;  // bytes written on all handles together
inline constexpr std::int64_t kMostRows = 4000;
inline constexpr std::int64_t kMostQuietHours = 100000;  // hours walked with a negative step, no rows

inline constexpr std::string_view kReportPrompt = "\r\nName of output file ?: ";
inline constexpr std::string_view kStopMessage = "Stop - Program terminated.\r\n";
inline constexpr std::string_view kMenuStart = "Do you wish to:";

inline constexpr std::string_view kSpareData = "1996 0 'Spare Site' 1 52 5 10 11 12 20\n";
inline constexpr std::string_view kOldReport = "an old report, longer than most new ones\r\n";
inline constexpr int kOldReportLines = 100;
// A file that exists but refuses every open, for reading and for writing.
inline constexpr std::string_view kLockedName = "locked.txt";

// Thrown by the watching fake to abandon a run too long for a fuzz input.
struct RunTooLong {};

class WatchingOs : public testsupport::FakeOs {
public:
    // The run's state: a unit's buffer lies inside it, a straight write does not.
    void watch(const textio::RunState& run) {
        runBegin_ = reinterpret_cast<const char*>(&run);
        runEnd_ = runBegin_ + sizeof run;
    }

    std::vector<std::string> straightReports;           // what each straight write to the standard error wrote
    std::map<std::uint64_t, std::string> touchedFiles;  // written or cut: inode, a name it was opened by
    std::optional<LoopShape> loop;
    std::string problem;

    // What the run wrote to the file of that name: a FIFO's bytes went to its reader.
    std::string writtenTo(const std::string& name) {
        const testsupport::FakeFile* entry = file(name);
        if (entry == nullptr) return {};
        return entry->isPipe ? entry->piped : entry->contents;
    }

    textio::OpenResult open(std::string_view name, textio::AccessMode mode) override {
        beforeCall();
        if (name == kLockedName) return {-1, textio::OsError::accessDenied};
        return opened(FakeOs::open(name, mode), name);
    }
    textio::OpenResult create(std::string_view name) override {
        beforeCall();
        return opened(FakeOs::create(name), name);
    }
    bool exists(std::string_view name) override {
        beforeCall();
        return FakeOs::exists(name);
    }
    textio::TransferResult read(textio::Handle handle, std::span<char> into) override {
        beforeCall();
        return FakeOs::read(handle, into);
    }
    textio::TransferResult write(textio::Handle handle, std::span<const char> bytes) override {
        beforeCall();
        const bool straight = handle == textio::kErrorHandle && !insideRun(bytes.data());
        checkAlone(handle, "written");
        const textio::TransferResult result = FakeOs::write(handle, bytes);
        if (result.error == textio::OsError::none && result.count > 0) {
            written_ += result.count;
            if (straight) noteStraight(bytes, result.count);
            touch(handle);
        }
        if (written_ > kOutputBudget) throw RunTooLong{};
        return result;
    }
    textio::OsError cut(textio::Handle handle, std::int64_t position) override {
        beforeCall();
        checkAlone(handle, "cut");
        const textio::OsError error = FakeOs::cut(handle, position);
        if (error == textio::OsError::none) touch(handle);
        return error;
    }
    textio::OsError close(textio::Handle handle) override {
        openFiles_.erase(handle);
        return FakeOs::close(handle);
    }
    int argumentCount() override {
        beforeCall();
        return FakeOs::argumentCount();
    }

private:
    bool insideRun(const char* byte) const {
        const std::less<const char*> before;  // a total order, even between unrelated objects
        return !before(byte, runBegin_) && before(byte, runEnd_);
    }

    // A straight write of one text is one call, or, when the system takes it
    // in pieces, calls that each give the rest of the same span.
    void noteStraight(std::span<const char> bytes, std::int64_t taken) {
        const char* end = bytes.data() + bytes.size();
        if (straightReports.empty() || bytes.data() != straightTaken_ || end != straightEnd_) {
            straightReports.emplace_back();
        }
        straightReports.back().append(bytes.data(), static_cast<std::size_t>(taken));
        straightTaken_ = bytes.data() + taken;
        straightEnd_ = end;
    }

    textio::OpenResult opened(textio::OpenResult result, std::string_view name) {
        if (result.error != textio::OsError::none) return result;
        const textio::FileIdentity id = identity(result.handle);
        if (id.known) {
            openFiles_[result.handle] = id.inode;
            names_[id.inode] = std::string(name);
        }
        return result;
    }

    void touch(textio::Handle handle) {
        const auto found = openFiles_.find(handle);
        if (found != openFiles_.end()) touchedFiles[found->second] = names_[found->second];
    }

    void checkAlone(textio::Handle handle, const char* how) {
        const auto found = openFiles_.find(handle);
        if (found == openFiles_.end()) return;
        for (const auto& [other, inode] : openFiles_) {
            if (other != handle && inode == found->second && problem.empty()) {
                problem = "file " + names_[inode] + " " + how + " while another handle has it open";
            }
        }
    }

    // The echo stands just before the report's prompt; its last two records
    // end with the first and last hour (fields of 11 after a blank) and the
    // step (a field of 11 opening its record). A site name can read like the
    // prompt, and a write taken a byte at a time can stop just after it, so
    // a screen that ends so but without the echo is passed over; a normal end
    // without the loop read is judged at the end.
    void beforeCall() {
        if (loop || !screen.ends_with(kReportPrompt)) return;
        constexpr std::size_t kHoursRecord = 73;
        constexpr std::size_t kStepRecord = 11;
        std::string_view echo(screen);
        echo.remove_suffix(kReportPrompt.size());
        if (echo.size() < kHoursRecord + kStepRecord + 4 || echo.substr(echo.size() - kStepRecord - 2, 2) != "\r\n" ||
            echo.substr(echo.size() - kStepRecord - kHoursRecord - 4, 2) != "\r\n") {
            return;
        }
        const std::string_view hours = echo.substr(echo.size() - kStepRecord - 2 - kHoursRecord, kHoursRecord);
        const std::optional<std::int64_t> begin = integerIn(hours.substr(49, 12));
        const std::optional<std::int64_t> end = integerIn(hours.substr(61, 12));
        const std::optional<std::int64_t> step = integerIn(echo.substr(echo.size() - kStepRecord));
        if (!begin || !end || !step) return;
        loop = LoopShape{*begin, *end, *step};
        const auto rows = loop->hours() * static_cast<std::int64_t>(loop->minutes().size());
        if (rows > kMostRows || (*step < 0 && loop->hours() > kMostQuietHours)) throw RunTooLong{};
    }

    static std::optional<std::int64_t> integerIn(std::string_view field) {
        const std::size_t first = field.find_first_not_of(' ');
        if (first == std::string_view::npos) return std::nullopt;
        field.remove_prefix(first);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
        return value;
    }

    const char* runBegin_ = nullptr;
    const char* runEnd_ = nullptr;
    const char* straightTaken_ = nullptr;
    const char* straightEnd_ = nullptr;
    std::int64_t written_ = 0;
    std::map<textio::Handle, std::uint64_t> openFiles_;
    std::map<std::uint64_t, std::string> names_;
};

inline void setUp(WatchingOs& fake, const DialogueCase& c) {
    fake.keyboardInput = c.keyboard;
    fake.keyboardIsTerminal = c.keyboardIsTerminal;
    fake.screenIsTerminal = c.screenIsTerminal;
    fake.keyboardChunkLimit = c.keyboardChunk;
    fake.writeChunkLimit = c.writeChunk;
    fake.diskBytesLeft = c.diskBytes;
    std::string old;
    for (int i = 0; i < kOldReportLines; ++i) old += kOldReport;
    fake.addFile("old.txt", old);
    fake.addFile("readonly.txt", std::string(kSpareData)).readOnly = true;
    fake.addFile("refused.txt", std::string(kSpareData)).writeRefused = true;
    fake.addFile("folder").isDirectory = true;
    fake.addFile(std::string(kLockedName), std::string(kSpareData));
    if (c.data) {
        testsupport::FakeFile& data = fake.addFile("site.dat", *c.data);
        data.isPipe = !c.dataPipePieces.empty();
        data.pipeChunks = c.dataPipePieces;
        fake.link("alias.dat", "site.dat");
    }
    fake.arguments.insert(fake.arguments.end(), c.arguments.begin(), c.arguments.end());
}

inline Verdict judgeRun(WatchingOs& fake, int status) {
    const EndJudgement end = judgeEnd(status, fake.straightReports);
    if (!end.problem.empty()) return {end.problem, end.codes};
    if (!fake.problem.empty()) return {fake.problem, end.codes};
    const std::string_view screen = fake.screen;
    if (!screen.starts_with(kMenuStart)) return {"the screen does not start with the menu", end.codes};
    if (status == 0 && !screen.ends_with(kStopMessage) && !screen.ends_with(std::string(kStopMessage) + "\r\n")) {
        return {"a normal end without the closing message last on the screen", end.codes};
    }
    if (status == 0 && !fake.loop) return {"no echo of hours and step before the report's prompt", end.codes};
    for (const auto& [inode, name] : fake.touchedFiles) {
        const std::string problem = checkReportShape(fake.writtenTo(name), status == 0, fake.loop);
        if (!problem.empty()) return {"file " + name + ": " + problem, end.codes};
    }
    return {{}, end.codes};
}

// One run of a case: how it ended and what it left.
struct RunRecord {
    Verdict verdict;
    int status = -1;
    std::string screen;
    std::string errors;
    std::map<std::string, std::string> written;  // name the run opened it by: bytes written
    bool wroteToData = false;                    // the data file itself was written
};

inline RunRecord runCase(const DialogueCase& c) {
    WatchingOs fake;
    setUp(fake, c);
    textio::RunState run(fake);
    fake.watch(run);
    std::optional<int> status;
    std::string escaped;
    bool stopped = false;
    {
        const textio::ActiveRun active(run);
        try {
            driver::RunDriver(run);
        } catch (const testsupport::ProcessEnded& ended) {
            status = ended.status;
        } catch (const RunTooLong&) {
            stopped = true;
        } catch (const std::exception& e) {
            escaped = e.what();
        } catch (...) {
            escaped = "something that is not a std::exception";
        }
    }
    RunRecord record;
    if (!escaped.empty()) {
        record.verdict = {"an exception escaped the run: " + escaped, {}};
    } else if (stopped) {
        record.verdict = {fake.problem, "stopped"};
    } else {
        record.verdict = judgeRun(fake, status.value_or(-1));
    }
    record.status = status.value_or(-1);
    record.screen = fake.screen;
    record.errors = fake.errors;
    const testsupport::FakeFile* data = fake.file("site.dat");
    for (const auto& [inode, name] : fake.touchedFiles) {
        record.written[name] = fake.writtenTo(name);
        if (data != nullptr && inode == data->inode) record.wroteToData = true;
    }
    return record;
}

// Runs the program on the input and judges the run; a FIFO data file is run
// again as a regular file, which it must read as.
inline Verdict checkDialogue(std::string_view bytes) {
    const DialogueCase c = decodeCase(bytes);
    const RunRecord record = runCase(c);
    if (!record.verdict.problem.empty() || c.dataPipePieces.empty()) return record.verdict;
    DialogueCase asFile = c;
    asFile.dataPipePieces.clear();
    const RunRecord file = runCase(asFile);
    // A FIFO's bytes go to its reader and take no disk space: a report written
    // into the data file itself is not the file's.
    if (record.wroteToData || file.wroteToData) return record.verdict;
    const char* differs = nullptr;
    if (record.status != file.status) differs = "exit status";
    if (record.errors != file.errors) differs = "standard error";
    if (record.screen != file.screen) differs = "screen";
    if (record.written != file.written) differs = "files written";
    if (differs != nullptr)
        return {std::string("a data FIFO read in pieces differs from the file in its ") + differs, record.verdict.end};
    return record.verdict;
}

}  // namespace dialoguefuzz

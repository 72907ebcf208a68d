// Fuzz target: arbitrary bytes as the input data file, read with the one
// ten-item free-form statement of file entry (real, real, text of 128, four
// reals, three integers) on the fake operating system.
//
// What must hold for every input:
//   - the read either returns, with every real finite and no report written,
//     or ends the run with status 1 and exactly one read failure report whose
//     number is one the reader can give for a file, in the fixed layout;
//   - the floating-point fault flags (invalid, divide by zero, overflow)
//     are as clear after the read as before: the run tests them later and
//     would report a fault that never happened;
//   - for input without NUL or Ctrl-Z (whose meaning depends on where a chunk
//     ends), the outcome does not depend on how the bytes arrive: the same
//     values and the same failure number with a small file buffer, and from
//     redirected console input delivered a few bytes at a time.

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/support/failure_table.h"
#include "tests/support/fake_os.h"
#include "textio/free_form_reader.h"
#include "textio/units.h"

namespace {

namespace f = testsupport::failures;
using testsupport::FakeOs;
using testsupport::ProcessEnded;

constexpr int kDataUnit = 50;
constexpr int kText = 128;
constexpr double kUntouchedReal = -12345.678;
constexpr std::int32_t kUntouchedInteger = -7;
constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The numbers a free-form read of a disk file can end with. (F6407 belongs to
// a terminal; F6500 needs a refused read, which the fake never gives a file.)
constexpr std::array kFileReadFailures{
    f::kIntegerTooLarge, f::kIntegerBadCharacter, f::kRealSecondPoint, f::kRealBadForm,
    f::kRealTooLarge,    f::kIntegerSecondHash,   f::kIntegerBadRadix, f::kEndOfInput,
    f::kRepeatBelowOne,  f::kSecondRepeat,        f::kQuotedNumber,    f::kTextNotQuoted,
};

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void require(bool holds, const char* what) {
    if (!holds) broken(what);
}

struct Outcome {
    bool ended = false;
    int number = 0;
    std::array<double, 7> reals{};
    std::array<std::int32_t, 3> integers{};
    std::array<char, kText> site{};
};

bool same(const Outcome& a, const Outcome& b) {
    return a.ended == b.ended && a.number == b.number &&
           std::memcmp(a.reals.data(), b.reals.data(), sizeof a.reals) == 0 && a.integers == b.integers &&
           a.site == b.site;
}

bool isTabledFailure(int number) {
    for (int known : kFileReadFailures) {
        if (known == number) return true;
    }
    return false;
}

// The failure number of a report, after checking its every byte.
int numberOfReport(const std::string& report, const std::string& name) {
    const std::string start = "\r\nrun-time error F";
    require(report.size() > start.size() + 4 && report.compare(0, start.size(), start) == 0, "report start");
    const std::string digits = report.substr(start.size(), 4);
    for (char c : digits) require(c >= '0' && c <= '9', "four-digit number");
    const int number = std::atoi(digits.c_str());
    require(isTabledFailure(number), "a number the reader gives");
    const std::string expected = testsupport::ioReport(number, testsupport::kRead, name);
    require(report == expected, "report layout");
    return number;
}

// One read of the ten items on `unit` of `run`, with its invariants checked.
Outcome readRecord(FakeOs& fake, textio::RunState& run, int unit, const std::string& name) {
    Outcome outcome;
    outcome.reals.fill(kUntouchedReal);
    outcome.integers.fill(kUntouchedInteger);
    outcome.site.fill('#');
    std::array<textio::InputItem, 10> items{
        textio::InputItem::real64(outcome.reals[0]),     textio::InputItem::real64(outcome.reals[1]),
        textio::InputItem::text(outcome.site),           textio::InputItem::real64(outcome.reals[2]),
        textio::InputItem::real64(outcome.reals[3]),     textio::InputItem::real64(outcome.reals[4]),
        textio::InputItem::real64(outcome.reals[5]),     textio::InputItem::integer(outcome.integers[0]),
        textio::InputItem::integer(outcome.integers[1]), textio::InputItem::integer(outcome.integers[2]),
    };

    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        textio::readFreeForm(run, unit, items);
    } catch (const ProcessEnded& ended) {
        require(ended.status == 1, "exit status 1");
        outcome.ended = true;
        outcome.number = numberOfReport(fake.errors, name);
    }
    require(std::fetestexcept(kFaultFlags) == 0, "no floating-point fault flag raised");
    if (!outcome.ended) require(fake.errors.empty(), "no report when the read returns");
    for (double value : outcome.reals) require(std::isfinite(value), "reals are finite");
    return outcome;
}

// From the data file; `bufferBytes` 0 keeps the file's own 1024.
Outcome readFromFile(std::string_view bytes, int bufferBytes) {
    FakeOs fake;
    fake.addFile("site.dat", std::string(bytes));
    textio::RunState run(fake);
    textio::openUnit(run, kDataUnit, "site.dat", textio::OpenStatus::old, textio::Direction::read);
    if (bufferBytes > 0) textio::findUnit(run, kDataUnit, textio::Direction::read)->bufferBytes = bufferBytes;
    return readRecord(fake, run, kDataUnit, "site.dat");
}

// From redirected console input, `chunk` bytes per read at most.
Outcome readFromPipe(std::string_view bytes, int chunk) {
    FakeOs fake;
    fake.keyboardInput = std::string(bytes);
    fake.keyboardChunkLimit = chunk;
    textio::RunState run(fake);
    return readRecord(fake, run, textio::kConsoleUnit, "CON");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome file = readFromFile(bytes, 0);

    const bool endMarks = bytes.find('\0') != std::string_view::npos || bytes.find('\x1a') != std::string_view::npos;
    if (!endMarks) {
        // Sizes that vary with the input, so boundaries fall everywhere.
        const int smallBuffer = 1 + static_cast<int>(size % 97);
        const int pipeChunk = 1 + static_cast<int>(size % 5);
        require(same(file, readFromFile(bytes, smallBuffer)), "same outcome with a small file buffer");
        require(same(file, readFromPipe(bytes, pipeChunk)), "same outcome from redirected console input");
    }
    return 0;
}

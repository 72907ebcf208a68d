// One report row (I4, I5, 2F8.2 of two 32-bit reals), written by the
// driver's own row writer to a disk connection whose operating system throws
// the bytes away, against the bare std::to_chars of the same two values with
// 2 decimals. The row does more: the fields' exact rounding, the two integer
// fields, the record end and the buffer; the goal is at most 0.9 times the
// bare conversions. The row through the general layout walk, and its parts,
// stand beside it for comparison.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <random>

#include "driver/report_writer.h"
#include "textio/decimal_form.h"
#include "textio/field_edit.h"
#include "textio/field_writer.h"
#include "textio/os_services.h"
#include "textio/run_state.h"
#include "textio/units.h"

namespace {

// An operating system with one writable file that keeps nothing.
class DiscardingOs : public textio::OsServices {
public:
    textio::OpenResult open(std::string_view, textio::AccessMode) override { return {kFile, textio::OsError::none}; }
    textio::OpenResult create(std::string_view) override { return {kFile, textio::OsError::none}; }
    bool exists(std::string_view) override { return false; }
    textio::FileKind kindOf(std::string_view) override { return textio::FileKind::none; }
    textio::TransferResult read(textio::Handle, std::span<char>) override { return {0, textio::OsError::none}; }
    textio::TransferResult write(textio::Handle, std::span<const char> bytes) override {
        return {static_cast<std::int64_t>(bytes.size()), textio::OsError::none};
    }
    textio::OsError seek(textio::Handle, std::int64_t) override { return textio::OsError::none; }
    textio::OsError cut(textio::Handle, std::int64_t) override { return textio::OsError::none; }
    textio::OsError close(textio::Handle) override { return textio::OsError::none; }
    bool isTerminal(textio::Handle) override { return false; }
    textio::FileIdentity identity(textio::Handle) override { return {}; }
    int argumentCount() override { return 1; }
    std::string_view argument(int) override { return "bench"; }
    [[noreturn]] void endProcess(int) override { std::abort(); }

private:
    static constexpr textio::Handle kFile = 7;
};

constexpr int kReportUnit = 55;
constexpr std::size_t kAngles = 1024;

// Zenith angles and azimuths as the report sees them: 0 to 180 and 0 to 360.
struct Angles {
    std::array<float, kAngles> zenith{};
    std::array<float, kAngles> azimuth{};
};

const Angles& angles() {
    static const Angles table = [] {
        Angles made;
        std::mt19937 random(1996);
        std::uniform_real_distribution<float> zenith(0.0f, 180.0f);
        std::uniform_real_distribution<float> azimuth(0.0f, 360.0f);
        for (std::size_t i = 0; i < kAngles; ++i) {
            made.zenith[i] = zenith(random);
            made.azimuth[i] = azimuth(random);
        }
        return made;
    }();
    return table;
}

const textio::EditItem kRowLayout[] = {textio::layout::integer(4), textio::layout::integer(5),
                                       textio::layout::fixed(8, 2, 2)};

// A run whose report unit is open on the discarding operating system.
struct ReportRun {
    DiscardingOs os;
    textio::RunState run{os};
    ReportRun() {
        textio::openUnit(run, kReportUnit, "report.txt", textio::OpenStatus::unknown, textio::Direction::write);
    }
};

void BM_ReportRow(benchmark::State& state) {
    ReportRun report;
    textio::RunState& run = report.run;
    const Angles& table = angles();
    std::size_t i = 0;
    for (auto _ : state) {
        driver::writeReportRow(run, static_cast<std::int32_t>(i % 24), static_cast<std::int32_t>(i % 60),
                               table.zenith[i % kAngles], table.azimuth[i % kAngles]);
        ++i;
    }
    benchmark::DoNotOptimize(run.unitTable[0].connection.position);
}
BENCHMARK(BM_ReportRow);

// The same row through writeFormatted, which walks the layout field by field.
void BM_ReportRowByLayoutWalk(benchmark::State& state) {
    ReportRun report;
    textio::RunState& run = report.run;
    const Angles& table = angles();
    std::size_t i = 0;
    for (auto _ : state) {
        const textio::OutputValue row[] = {textio::OutputValue::ofInteger(static_cast<std::int32_t>(i % 24)),
                                           textio::OutputValue::ofInteger(static_cast<std::int32_t>(i % 60)),
                                           textio::OutputValue::ofReal32(table.zenith[i % kAngles]),
                                           textio::OutputValue::ofReal32(table.azimuth[i % kAngles])};
        textio::writeFormatted(run, kReportUnit, kRowLayout, row);
        ++i;
    }
    benchmark::DoNotOptimize(run.unitTable[0].connection.position);
}
BENCHMARK(BM_ReportRowByLayoutWalk);

void BM_ToCharsTwoValues(benchmark::State& state) {
    const Angles& table = angles();
    std::array<char, 64> buffer{};
    std::size_t i = 0;
    for (auto _ : state) {
        char* end = buffer.data() + buffer.size();
        auto first = std::to_chars(buffer.data(), end, table.zenith[i % kAngles], std::chars_format::fixed, 2);
        auto second = std::to_chars(first.ptr, end, table.azimuth[i % kAngles], std::chars_format::fixed, 2);
        benchmark::DoNotOptimize(second.ptr);
        benchmark::ClobberMemory();
        ++i;
    }
}
BENCHMARK(BM_ToCharsTwoValues);

// The decimal form alone, of one 32-bit real.
void BM_DecimalFormOfFloat(benchmark::State& state) {
    const Angles& table = angles();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(textio::decimalForm(table.zenith[i % kAngles]));
        ++i;
    }
}
BENCHMARK(BM_DecimalFormOfFloat);

// One F8.2 field of a 32-bit real: the decimal form and the field's rounding.
void BM_FixedFieldOfFloat(benchmark::State& state) {
    const Angles& table = angles();
    textio::FieldScratch scratch;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(textio::fixedField(table.zenith[i % kAngles], 8, 2, scratch));
        ++i;
    }
}
BENCHMARK(BM_FixedFieldOfFloat);

}  // namespace

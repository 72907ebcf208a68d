#pragma once
// The ends a run may have, judged against the tests' own table of failures
// (tests/support/failure_table.h, written independently of the program): the
// exit status, and the reports on the standard error that must come with it.
// A run ends normally (status 0, no report) or with one failure report of a
// tabled code and the status of its kind. A failure while the orderly exit
// closes the units after a normal end is that one report (a write failure
// with ": CLOSE(", status 1). After a failure report the closing reports one
// thing more only: a file (not the console) whose buffered records it cannot
// write, as a second report, a write failure with ": CLOSE(", whose status 1
// is then the run's.

#include <array>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/failure_table.h"

namespace dialoguefuzz {

using testsupport::FixedReport;
using testsupport::IoFailure;
using testsupport::kFixedReports;
using testsupport::kIoFailures;

inline constexpr std::string_view kReportStart = "\r\nrun-time error ";
// A name is used whole up to the system's limit for a path less its ending
// zero byte; a longer one is refused and shown up to one character past that.
inline constexpr std::size_t kLongestName = PATH_MAX;

struct ParsedReport {
    std::string code;  // "F6416", "M6205", "R6003"
    int status = 0;
    std::string_view keyword;  // an I/O report's statement, e.g. ": CLOSE("
    std::string_view name;     // and its connection's name
};

struct EndJudgement {
    std::string problem;  // empty when the end is one of the tabled ones
    std::string codes;    // "normal", or the report's code
};

namespace detail {

inline const IoFailure* ioFailureOf(std::string_view digits) {
    for (const IoFailure& f : kIoFailures) {
        if (digits == std::to_string(f.number)) return &f;
    }
    return nullptr;
}

// Reads `errors`, the text of one report, and an empty problem when it is
// one. An I/O report's name is everything between its keyword and the
// number's text at the very end: a name (from the command line) may hold any
// byte, line ends and report words included.
inline std::string readReport(std::string_view errors, ParsedReport& report) {
    if (!errors.starts_with(kReportStart)) return "standard error holds something that is not a report";
    errors.remove_prefix(kReportStart.size());
    for (const FixedReport& fixed : kFixedReports) {
        if (errors.size() == fixed.code.size() + fixed.rest.size() && errors.starts_with(fixed.code) &&
            errors.ends_with(fixed.rest)) {
            report.code = std::string(fixed.code);
            report.status = fixed.status;
            return {};
        }
    }
    if (!errors.starts_with("F") || errors.size() < 5) return "not exactly one report of a tabled code";
    const IoFailure* failure = ioFailureOf(errors.substr(1, 4));
    if (failure == nullptr) return "an I/O failure report of a number not tabled: F" + std::string(errors.substr(1, 4));
    report.code = std::string(errors.substr(0, 5));
    report.status = testsupport::kIoFailureStatus;
    errors.remove_prefix(5);

    struct Keyword {
        std::string_view text;
        char kind;
    };
    constexpr std::array<Keyword, 4> keywords{
        {{": READ(", 'R'}, {": OPEN(", 'O'}, {": WRITE(", 'W'}, {": CLOSE(", 'W'}}};
    const Keyword* keyword = nullptr;
    for (const Keyword& k : keywords) {
        if (errors.starts_with(k.text)) keyword = &k;
    }
    if (keyword == nullptr) return report.code + " with no statement keyword";
    if (failure->statements.find(keyword->kind) == std::string_view::npos) {
        return report.code + " cannot come from a statement" + std::string(keyword->text);
    }
    errors.remove_prefix(keyword->text.size());
    report.keyword = keyword->text;
    const std::string tail = ")\r\n- " + std::string(failure->text) + "\r\n";
    if (!errors.ends_with(tail)) return report.code + ": not ended by its number's own text, once";
    const std::size_t nameLength = errors.size() - tail.size();
    if (nameLength < 1 || nameLength > kLongestName) {
        return report.code + ": a name of " + std::to_string(nameLength) + " characters";
    }
    report.name = errors.substr(0, nameLength);
    return {};
}

}  // namespace detail

// Judges how a run ended from its status and the reports written straight to
// the standard error, one text for each (not what a unit connected to "ERR"
// wrote there).
inline EndJudgement judgeEnd(int status, const std::vector<std::string>& reports) {
    if (reports.empty()) {
        if (status == 0) return {{}, "normal"};
        return {"status " + std::to_string(status) + " without a report", {}};
    }
    if (reports.size() > 2) return {std::to_string(reports.size()) + " reports", {}};
    ParsedReport report;
    if (std::string problem = detail::readReport(reports.front(), report); !problem.empty()) return {problem, {}};
    std::string codes = report.code;
    if (reports.size() == 2) {
        ParsedReport lost;
        if (std::string problem = detail::readReport(reports.back(), lost); !problem.empty()) {
            return {"second report: " + problem, {}};
        }
        const bool fileLostAtClose =
            (lost.code == "F6421" || lost.code == "F6422") && lost.keyword == ": CLOSE(" && lost.name != "CON";
        if (!fileLostAtClose) return {"a second report that is not a file lost at the close: " + lost.code, {}};
        if (report.keyword == ": WRITE(" && report.name == lost.name) {
            return {"a buffer that failed is written again at the close", {}};
        }
        codes += "+" + lost.code;
        report = lost;
    }
    if (status != report.status) {
        return {"status " + std::to_string(status) + " after " + codes + " (its status is " +
                    std::to_string(report.status) + ")",
                codes};
    }
    return {{}, codes};
}

}  // namespace dialoguefuzz

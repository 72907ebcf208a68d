#pragma once
// The exit statuses of the companion programs, as ordinary Unix tools give
// them: one type for the family, so that no program has names of its own.
//
//   status    code   when
//   done      0      the work is done (or --help, --version answered)
//   refused   2      bad usage, a bad report or a failed write: one line on
//                    the standard error, and nothing written

namespace companion {

enum class ExitStatus { done = 0, refused = 2 };

// The code the process ends with.
constexpr int exitCode(ExitStatus status) { return static_cast<int>(status); }

}  // namespace companion

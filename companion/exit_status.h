#pragma once
// The exit statuses of the companion programs, as ordinary Unix tools give
// them.

namespace companion {

inline constexpr int kStatusDone = 0;     // the work is done (or --help, --version answered)
inline constexpr int kStatusRefused = 2;  // bad usage, a bad report or a failed write: one line on standard error

}  // namespace companion

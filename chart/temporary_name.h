#pragma once
// The name of the hidden file a chart is written to before it is renamed
// onto its target (chart_files.h): ".<target's name>.partial-<hex>", in the
// target's folder.
//
// A folder holds names of at most its file system's limit (255 bytes on
// most), and the shell writes a target of any name within it; so where the
// whole name would not fit, the target's name in it is cut, between whole
// UTF-8 characters, to what fits. The name stays hidden and unique by its
// random digits; what is left of the target's name only tells a person
// looking at the folder whose file it is.

#include <cstddef>
#include <string>
#include <string_view>

namespace chart {

inline constexpr std::string_view kTemporaryInfix = ".partial-";
// The longest random part: an unsigned int in hexadecimal.
inline constexpr std::size_t kMostTemporaryDigits = 2 * sizeof(unsigned int);
// The bytes a temporary name adds to the target's name at most: the dot
// before it, the infix and the digits.
inline constexpr std::size_t kTemporaryNameOverhead = 1 + kTemporaryInfix.size() + kMostTemporaryDigits;
// The name limit taken when the file system does not tell its own.
inline constexpr std::size_t kUsualNameLimit = 255;  // bytes

// The hidden name for `targetName` (a file name without its folder) with
// the random part `digits` (at most kMostTemporaryDigits), no longer than
// `nameLimit` bytes.
std::string temporaryName(std::string_view targetName, std::string_view digits, std::size_t nameLimit);

}  // namespace chart

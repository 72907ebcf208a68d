#pragma once
// The documented sample site and the report it gives: two steps at 40 N,
// 75 W on day 172 of 1996 on summer time. The rows were worked by hand from
// the method (21.05 and 17.86 degrees from the zenith, azimuths 137.26 and
// 155.68), the layout from the report's field widths.

#include <cstdint>
#include <string>

namespace testsupport {

inline std::string blanks(std::size_t count) { return std::string(count, ' '); }

inline const std::string kSampleData = "1996 1 'Sample Farm' -5 40 -75 172 12 12 30\n";

// Every 5 minutes through the whole day: 24 hours of 12 rows. Its report is
// the heading (" Solar geometry at " and the 128-character name: 147; the
// latitude line: 41; the clock line: 24; the column titles: 25) and a
// 25-character row per step, each record ended by CR LF: 8021 bytes, seven
// 1024-byte buffers and 853, so buffers are written while rows still are.
// The sample's report (299 bytes) reaches its file only at the close.
inline const std::string kDayData = "1996 1 'Sample Farm' -5 40 -75 172 0 23 5\n";
inline constexpr std::int64_t kDayRows = 24 * 12;
inline constexpr std::int64_t kHeadingBytes = (147 + 2) + (41 + 2) + (24 + 2) + (25 + 2);
inline constexpr std::int64_t kRowBytes = 25 + 2;
inline constexpr std::int64_t kDayReportBytes = kHeadingBytes + kDayRows * kRowBytes;
static_assert(kDayReportBytes == 8021);

inline const std::string kSampleReport = " Solar geometry at Sample Farm" + blanks(117) + "\r\n" +
                                         " lat= 40.00 long=-75.00 DOY=172 Year=1996\r\n"
                                         " the time is SUMMER TIME\r\n"
                                         " hour   min   sza      az\r\n"
                                         "  12    0   21.05  137.26\r\n"
                                         "  12   30   17.86  155.68\r\n";

// A data path and a report path of 150 characters in a folder of their
// own, for the runs that show long names used whole. Their first 80, 81 and
// 128 characters (the old cuts) end inside the file's own name.
inline const std::string kLongNameFolder = "field-campaign-1996/" + std::string(40, 'd') + "/";
inline const std::string kLongDataPath = kLongNameFolder + "site-" + std::string(80, 's') + ".dat";
inline const std::string kLongReportPath = kLongNameFolder + "report-" + std::string(78, 'r') + ".txt";
inline constexpr std::size_t kLongPathCharacters = 150;

// The menu as the screen shows it: three records, the first on the first line.
inline const std::string kMenu =
    "Do you wish to:"
    "\r\n1. Supply the input data directly on the screen"
    "\r\n2. Supply the name of a file containing input data";

inline const std::string kChoicePromptText = "Please give the number corresponding to your choice :";

}  // namespace testsupport

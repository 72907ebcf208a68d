#pragma once
// The two files of each day in the folder: the data file's copy with that
// day, and the report solargeom makes from it, named after the data file
// (its name without its last extension) and the day of the year in three
// digits:
//
//   site.dat, day 45  ->  FOLDER/site-045.dat, FOLDER/site-045.txt
//
// Neither replaces anything that is not its own to replace: a name that
// exists is refused, unless replacing was asked for, and then only a
// regular file (never a link, even one to a regular file, nor a folder, a
// FIFO or a device) and never the data file read.

#include <sys/types.h>

#include <string>
#include <string_view>

namespace days {

struct DayFiles {
    std::string data;
    std::string report;
};

// "site.dat" -> "site"; "/dev/stdin" -> "stdin".
std::string baseName(std::string_view dataFile);

DayFiles dayFiles(std::string_view folder, std::string_view base, int day);

// Which file the data were read from, so that no copy is written over it.
struct FileIdentity {
    dev_t device = 0;
    ino_t node = 0;
    bool known = false;
};

// Why `path` may not be made (or remade, with `replace`) now; empty when it may.
std::string targetFailure(const std::string& path, bool replace, const FileIdentity& input);

// Writes `bytes` as the new file `path` (O_EXCL: a name that came meanwhile
// is refused), or with `replace` over a regular file of that name; the
// failure, or empty.
std::string writeCopy(const std::string& path, std::string_view bytes, bool replace);

}  // namespace days

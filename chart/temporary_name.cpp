#include "chart/temporary_name.h"

#include "companion/code_points.h"

namespace chart {

std::string temporaryName(std::string_view targetName, std::string_view digits, std::size_t nameLimit) {
    const std::size_t room = nameLimit > kTemporaryNameOverhead ? nameLimit - kTemporaryNameOverhead : 0;
    std::size_t kept = targetName.size();
    if (kept > room) {
        kept = room;
        while (kept > 0 && !companion::beginsCodePoint(targetName[kept])) --kept;  // a character kept whole
    }
    // Built by appending: GCC 12 at -O3 misreads "." + string as overlapping copies.
    std::string name = ".";
    name += targetName.substr(0, kept);
    name += kTemporaryInfix;
    name += digits;
    return name;
}

}  // namespace chart

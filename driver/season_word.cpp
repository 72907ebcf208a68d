#include "driver/site_parameters.h"

namespace driver {

std::string_view seasonWord(double summerTimeFlag) {
    // Comparing the flag itself gives the truncated index without forming an
    // integer that might not fit: (-1, 1) is index 0, [1, 2) index 1.
    return summerTimeFlag < 1.0 ? seasonWords[0] : seasonWords[1];
}

}  // namespace driver

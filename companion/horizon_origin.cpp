/*
 * Reads the origin option's word, testing for a missing value before it looks at `value`, and for
 * a second use before `origin` is overwritten, so a repeat is refused even with the same word.
 */
#include "companion/horizon_origin.h"

namespace companion {

std::string readHorizonOrigin(bool missing, std::string_view value, std::optional<HorizonOrigin>& origin) {
    const std::string option(kHorizonOriginOption);
    if (missing) return option + " needs north or south";
    if (origin) return option + " given twice: give it once, for every profile whose file does not say its origin";
    origin = horizonOriginNamed(value);
    if (!origin) return option + " takes north or south, not \"" + std::string(value) + "\"";
    return {};
}

}  // namespace companion

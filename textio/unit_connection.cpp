#include "textio/unit_connection.h"

#include <algorithm>

namespace textio {

void ConnectionName::assign(std::string_view name) {
    length = static_cast<int>(std::min(name.size(), text.size()));
    std::copy_n(name.data(), length, text.data());
}

}  // namespace textio

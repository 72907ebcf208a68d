/*
 * Fills a name whole or character by character, silently dropping any excess.
 */
#include "textio/unit_connection.h"

namespace textio {
namespace {

// Without the extra one, tooLong() could never be true.
constexpr std::size_t kHeldCharacters = kFileNameLimit + 1;

}  // namespace

void ConnectionName::assign(std::string_view name) { text_.assign(name.substr(0, kHeldCharacters)); }

void ConnectionName::append(char c) {
    if (text_.size() < kHeldCharacters) text_.push_back(c);
}

}  // namespace textio

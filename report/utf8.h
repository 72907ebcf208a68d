#pragma once
// The reader's name for companion/utf8.h: one character of UTF-8 text, or
// the finding that the bytes there are not well-formed UTF-8.

#include "companion/utf8.h"

namespace report {

using companion::Decoded;
using companion::decodeUtf8;
using companion::kNoCharacter;

}  // namespace report

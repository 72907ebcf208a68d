#pragma once
// Text made safe for an XML document in UTF-8, as character data or as an
// attribute value between double quotes.
//
// The five characters with a meaning in XML become entities (& < > " ').
// A report's site name is whatever bytes the user typed, perhaps in an old
// 8-bit code page: well-formed UTF-8 is kept as it is, and every byte that is
// not part of a well-formed sequence becomes U+FFFD, as does every character
// XML 1.0 does not allow (control characters other than tab, line feed and
// carriage return; U+FFFE and U+FFFF). The result is always a legal document
// text, whatever the input.
//
//   Tom & Jerry's <farm>   ->  Tom &amp; Jerry&apos;s &lt;farm&gt;
//   "Z\xc3\xbcrich" (UTF-8) ->  unchanged
//   "Caf\xe9" (Latin-1)     ->  "Caf\xef\xbf\xbd"

#include <string>
#include <string_view>

namespace chart {

std::string xmlText(std::string_view bytes);

// The same text appended to `out`. Runs of plain printable ASCII with none
// of the five (every number and list of points the chart writes is one) are
// appended whole, without decoding them character by character.
void appendXmlText(std::string& out, std::string_view bytes);

}  // namespace chart

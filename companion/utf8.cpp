#include "companion/utf8.h"

namespace companion {
namespace {

constexpr unsigned char kFirstMultiByte = 0x80;       // bytes below it are ASCII characters
constexpr unsigned char kContinuationTagMask = 0xC0;  // continuation bytes are 10xxxxxx
constexpr unsigned char kContinuationTag = 0x80;
constexpr unsigned char kContinuationPayload = 0x3F;
constexpr int kContinuationBits = 6;

bool isContinuation(unsigned char byte) { return (byte & kContinuationTagMask) == kContinuationTag; }

// The lead byte's sequence length, the range its second byte must be in
// (narrower than 80-BF where overlong forms, surrogates or values past
// U+10FFFF would otherwise be allowed) and the lead's own bits of the value:
// the table of well-formed UTF-8 byte sequences.
struct LeadRule {
    std::size_t length;
    unsigned char secondLowest;
    unsigned char secondHighest;
    unsigned char payloadMask;
};

LeadRule leadRule(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF, 0x1F};
    if (lead == 0xE0) return {3, 0xA0, 0xBF, 0x0F};
    if (lead == 0xED) return {3, 0x80, 0x9F, 0x0F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF, 0x0F};
    if (lead == 0xF0) return {4, 0x90, 0xBF, 0x07};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF, 0x07};
    if (lead == 0xF4) return {4, 0x80, 0x8F, 0x07};
    return {0, 0, 0, 0};  // a continuation byte, C0, C1 or F5 and above: never a lead
}

}  // namespace

Decoded decodeUtf8(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < kFirstMultiByte) return {lead, 1};
    const LeadRule rule = leadRule(lead);
    if (rule.length == 0 || at + rule.length > bytes.size()) return {};
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    if (second < rule.secondLowest || second > rule.secondHighest) return {};
    char32_t codePoint = lead & rule.payloadMask;
    for (std::size_t i = 1; i < rule.length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + i]);
        if (!isContinuation(byte)) return {};
        codePoint = (codePoint << kContinuationBits) | (byte & kContinuationPayload);
    }
    return {codePoint, rule.length};
}

}  // namespace companion

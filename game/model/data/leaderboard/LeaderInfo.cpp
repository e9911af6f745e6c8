/*
 * Turns typed text into a leaderboard name in one pass over its UTF-8 sequences, so that a
 * character is kept whole or not at all.
 */
#include "data/leaderboard/LeaderInfo.h"

namespace {

// The length of the UTF-8 sequence that starts with this byte; 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms, and bytes above 0xF4 lie past the last
    // Unicode character.
    if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::optional<std::string> LeaderInfo::nameFromTyped(const std::string& typed) {
    std::string name;
    std::size_t cchar = 0;
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(typed[i]));
        if (length == 0 || i + length > typed.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(typed[i + k]) & 0xC0) != 0x80) return std::nullopt;
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        const bool fControl = length == 1 && (c < 0x20 || c == 0x7F);
        // Blanks are skipped until the first kept character; inner ones stay.
        const bool fLeadingBlank = c == ' ' && name.empty();
        if (!fControl && !fLeadingBlank) {
            // The limit counts characters, so 20 of them may take 80 bytes. Text after the limit
            // is not looked at, not even for valid UTF-8.
            if (cchar == kcharNameMax) break;
            name.append(typed, i, length);
            ++cchar;
        }
        i += length;
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty()) return std::nullopt;
    return name;
}

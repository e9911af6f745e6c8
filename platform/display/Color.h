#pragma once
#include <cstdint>

namespace plat {

// Colours are 0xRRGGBB; opacity is carried separately as alpha in [0, 1], as the display tree does.
using Color = std::uint32_t;

namespace colors {
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlack = 0x000000;
}  // namespace colors

inline constexpr std::uint8_t redOf(Color c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }
inline constexpr std::uint8_t greenOf(Color c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
inline constexpr std::uint8_t blueOf(Color c) { return static_cast<std::uint8_t>(c & 0xFF); }

// Channel-wise product, as when a tinted image sits in a tinted parent.
inline constexpr Color multiplyColors(Color x, Color y) {
    auto ch = [](unsigned p, unsigned q) { return (p * q + 127) / 255; };
    return (ch(redOf(x), redOf(y)) << 16) | (ch(greenOf(x), greenOf(y)) << 8) | ch(blueOf(x), blueOf(y));
}

}  // namespace plat

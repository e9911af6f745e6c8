#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;  // 0 means "not given": the drawer picks a fitting colour or draws nothing

    constexpr bool fGiven() const { return a != 0; }
    constexpr bool operator==(const Colour&) const = default;
};

// Colours are written as in the game's tables, 0xRRGGBB.
constexpr Colour rgb(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value), 255};
}

constexpr Colour kNone{};

// Towards black (k < 1) or towards white (k > 1), keeping the hue.
constexpr Colour shade(Colour c, double k) {
    auto channel = [k](std::uint8_t v) {
        const double x = k <= 1 ? v * k : v + (255 - v) * (k - 1);
        return static_cast<std::uint8_t>(std::clamp(x, 0.0, 255.0));
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

constexpr double luminance(Colour c) { return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0; }

} // namespace assetgen

#pragma once

// A colour as the device contexts take it: red, green and blue in 8 bits each,
// red in the low byte of the packed value.

#include <cstdint>

namespace owl {

class TColor {
public:
    constexpr TColor() = default;
    constexpr TColor(int r, int g, int b)
        : Value(static_cast<std::uint32_t>(r & 255) | (static_cast<std::uint32_t>(g & 255) << 8) |
                (static_cast<std::uint32_t>(b & 255) << 16)) {}
    static constexpr TColor FromPacked(std::uint32_t v) {
        TColor c;
        c.Value = v & 0xFFFFFF;
        return c;
    }
    constexpr int Red() const { return Value & 255; }
    constexpr int Green() const { return (Value >> 8) & 255; }
    constexpr int Blue() const { return (Value >> 16) & 255; }
    constexpr std::uint32_t GetValue() const { return Value; }
    constexpr bool operator==(const TColor&) const = default;

    static const TColor Black, White, LtGray, Gray;

private:
    std::uint32_t Value = 0;
};

inline constexpr TColor TColor::Black{0, 0, 0};
inline constexpr TColor TColor::White{255, 255, 255};
inline constexpr TColor TColor::LtGray{192, 192, 192};
inline constexpr TColor TColor::Gray{128, 128, 128};

}  // namespace owl

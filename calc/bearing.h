#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eh {

// A bearing in tenths of a degree, 0 to 3599: the mountains and the ranges
// are decided on whole numbers, never on floating point.
inline constexpr int kTenthsInCircle = 3600;

// A bearing in degrees exactly as written, at least 0 and below 360. Every
// edge of a range, a mountain or the 3-degree margin lies on a whole tenth,
// so the bearing cut to tenths decides which side of an edge it is on; the
// decimals beyond the tenths only say whether it lies past an edge it was
// cut to. They are kept as digits: nothing is rounded on the way.
class Bearing {
public:
    Bearing() = default;
    // 0 to 3599 tenths.
    static Bearing ofTenths(int tenths);
    // Digits with at most one decimal point between digits, below 360:
    // "183", "183.5", "25.55", "025.50"; nothing for any other text.
    static std::optional<Bearing> parse(std::string_view text);

    // The bearing cut to tenths.
    int tenths() const { return tenths_; }
    // The decimals after the tenths, without trailing zeros: "5" for 25.55.
    const std::string &finerDigits() const { return finerDigits_; }
    // "183.5", "8.0", "25.55": always a decimal, no trailing zero after the
    // first.
    std::string text() const;
    // The nearest double, for JSON.
    double degrees() const;

    friend bool operator==(const Bearing &, const Bearing &) = default;

private:
    int tenths_ = 0;
    std::string finerDigits_;
};

// A bearing typed as whole degrees with at most one decimal ("183",
// "183.5"), at least 0 and below 360, in tenths; nothing for any other text.
std::optional<int> parseBearingTenths(std::string_view text);

// "183.5" for 1835 tenths.
std::string bearingText(int bearingTenths);

}  // namespace eh

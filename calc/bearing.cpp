#include "bearing.h"

#include <charconv>
#include <cstddef>

namespace eh {

Bearing Bearing::ofTenths(int tenths)
{
    Bearing bearing;
    bearing.tenths_ = tenths;
    return bearing;
}

std::optional<Bearing> Bearing::parse(std::string_view text)
{
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(whole) || (point != std::string_view::npos && !digits(fraction)))
        return std::nullopt;
    while (whole.size() > 1 && whole.front() == '0')
        whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (whole.size() > 3)
        return std::nullopt;
    int degrees = 0;
    for (const char c : whole)
        degrees = degrees * 10 + (c - '0');
    if (degrees >= kTenthsInCircle / 10)
        return std::nullopt;
    Bearing bearing;
    bearing.tenths_ = degrees * 10 + (fraction.empty() ? 0 : fraction.front() - '0');
    if (fraction.size() > 1)
        bearing.finerDigits_ = std::string(fraction.substr(1));
    return bearing;
}

std::string Bearing::text() const
{
    return bearingText(tenths_) + finerDigits_;
}

double Bearing::degrees() const
{
    if (finerDigits_.empty())
        return tenths_ / 10.0;
    // Correctly rounded and independent of the locale.
    const std::string written = text();
    double value = 0;
    std::from_chars(written.data(), written.data() + written.size(), value);
    return value;
}

std::optional<int> parseBearingTenths(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction
        = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > 3 || (point != std::string_view::npos && fraction.size() != 1))
        return std::nullopt;
    int tenths = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9')
            return std::nullopt;
        tenths = tenths * 10 + (c - '0');
    }
    tenths *= 10;
    if (!fraction.empty()) {
        if (fraction[0] < '0' || fraction[0] > '9')
            return std::nullopt;
        tenths += fraction[0] - '0';
    }
    if (tenths >= kTenthsInCircle)
        return std::nullopt;
    return tenths;
}

std::string bearingText(int bearingTenths)
{
    return std::to_string(bearingTenths / 10) + "." + std::to_string(bearingTenths % 10);
}

}  // namespace eh

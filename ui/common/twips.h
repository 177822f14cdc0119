#pragma once

#include <QRect>
#include <QSize>

namespace eh {

// Window layouts are designed in twips: 15 twips are one pixel at 96 DPI.
constexpr int twips(int value)
{
    return (value >= 0 ? value + 7 : value - 7) / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

constexpr QSize twipsSize(int width, int height)
{
    return {twips(width), twips(height)};
}

}  // namespace eh

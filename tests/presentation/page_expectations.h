#pragma once

// Expectations on the result window's page model, beside the calculation's
// reference tables.

#include <array>
#include <cstddef>
#include <ostream>

#include <gtest/gtest.h>

#include "reference_tables.h"
#include "result_page.h"

namespace eh {

// Readable failure output for labels and colours.
inline void PrintTo(Rgb c, std::ostream *os)
{
    *os << "rgb(" << int{c.red} << "," << int{c.green} << "," << int{c.blue} << ")";
}

inline void PrintTo(const LabelState &label, std::ostream *os)
{
    *os << "{\"" << label.caption << "\", ";
    PrintTo(label.background, os);
    *os << (label.visible ? ", visible}" : ", hidden}");
}

}  // namespace eh

namespace eh::test {

// Expect cell colours with the four given cells coloured and all else
// (centre included) white.
inline void expectGrid(const DirectionGrid &grid, GoodCellsAt cells)
{
    for (std::size_t cell = 0; cell < 9; ++cell) {
        const LabelState &label = cell < kDirectionCount ? grid.around[cell] : grid.centre;
        Rgb expected = colours::kWhite;
        if (cell == cells.success)
            expected = colours::kLightCyan;
        else if (cell == cells.health)
            expected = colours::kLightGreen;
        else if (cell == cells.romance)
            expected = colours::kLightMagenta;
        else if (cell == cells.personal)
            expected = colours::kYellow;
        EXPECT_EQ(label.background, expected) << "cell " << cell;
    }
}

}  // namespace eh::test

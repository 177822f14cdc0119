#pragma once

#include "names.h"

namespace eh {

// The year that the Kua rule counts: January and February belong to the
// previous year.
constexpr int kuaYear(int year, int month)
{
    return month <= 2 ? year - 1 : year;
}

namespace detail {
// The digit sum of a non-negative number reduced to one digit 1 to 9, or 0
// for 0.
constexpr int reducedDigitSum(int number)
{
    return number == 0 ? 0 : 1 + (number - 1) % 9;
}
constexpr int reduceAboveNine(int value)
{
    return value > 9 ? value - 9 : value;
}
}  // namespace detail

// The Kua number 1 to 9 from the counted year (0 to 9999) and the sex. The
// whole year is summed, not only its last two digits: for 1900 to 1999 this
// gives the two-digit formula's numbers and it holds for other centuries too.
constexpr int kuaNumber(int countedYear, Sex sex)
{
    const int r = detail::reducedDigitSum(countedYear < 0 ? -countedYear : countedYear);
    const bool male = sex == Sex::Male;
    if (r == 0)
        return male ? 1 : 5;
    return male ? detail::reduceAboveNine(11 - r) : detail::reduceAboveNine(r + 4);
}

static_assert(kuaNumber(2000, Sex::Male) == 9 && kuaNumber(2000, Sex::Female) == 6);
static_assert(kuaNumber(1899, Sex::Male) == 2 && kuaNumber(1899, Sex::Female) == 4);
static_assert(kuaNumber(2024, Sex::Male) == 3);
static_assert(kuaNumber(1970, Sex::Male) == 3 && kuaNumber(1969, Sex::Female) == 2);
static_assert(kuaNumber(0, Sex::Male) == 1 && kuaNumber(0, Sex::Female) == 5);

}  // namespace eh

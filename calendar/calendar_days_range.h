#pragma once

#include "birth_date.h"

namespace eh {

// The dates whose year's and month's Flying Stars are shown: the solar
// terms are computed well beyond the listed years; further out the
// astronomy is not trusted.
inline constexpr int kFirstStarsDateYear = 1864;
inline constexpr int kLastStarsDateYear = 2100;

// The years whose calendar days are computed at build time: the solar
// years that hold those dates (one starts at Lichun in the year before the
// first), with the Lichun that ends the last, and the lunar new years of
// the listed years of birth with a year's margin either side.
inline constexpr int kFirstSolarTableYear = kFirstStarsDateYear - 1;
inline constexpr int kLastSolarTableYear = kLastStarsDateYear + 1;
inline constexpr int kFirstLunarTableYear = kFirstListedYear - 1;
inline constexpr int kLastLunarTableYear = kLastListedYear + 1;

}  // namespace eh

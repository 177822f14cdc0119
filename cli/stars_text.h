#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "flying_stars.h"
#include "mountains.h"
#include "result.h"

namespace eh::cli {

// Today on this computer's clock, in its time zone.
BirthDate localToday();

// The date of the year's and the month's stars: `on`, written YYYY-MM-DD,
// or today by this computer's clock; a date outside the years the stars are
// computed for is refused with a message saying so, and a wrong clock with
// one that asks for --on.
Result<BirthDate> starsDate(const std::optional<std::string> &on);
Result<BirthDate> checkedToday(const BirthDate &today);

// The Flying Stars chart as readable text, the nine palaces drawn as a
// table, north at the top; the bearing when the facing was given so.
std::string starsReportText(const FlyingStarsChart &chart, const std::optional<Bearing> &bearing);

// The chart as one JSON object: period, mountains, type, the two centre
// stars and each palace's five stars, keys N, NE ... NW and C.
nlohmann::ordered_json starsJson(const FlyingStarsChart &chart);

}  // namespace eh::cli

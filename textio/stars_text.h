#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "flying_stars.h"
#include "mountains.h"

namespace eh::cli {

// Today on this computer's clock, in its time zone.
BirthDate localToday();

// The Flying Stars chart as readable text, the nine palaces drawn as a
// table, north at the top; the bearing when the facing was given so.
std::string starsReportText(const FlyingStarsChart &chart, const std::optional<Bearing> &bearing);

// The chart as one JSON object: period, mountains, type, the two centre
// stars and each palace's five stars, keys N, NE ... NW and C.
nlohmann::ordered_json starsJson(const FlyingStarsChart &chart);

}  // namespace eh::cli

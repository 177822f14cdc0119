#pragma once

#include <nlohmann/json.hpp>

#include "computed.h"

namespace eh::cli {

// The JSON object of a computed reading: the Reading's own fields, then every
// computed value as the result page holds it.
nlohmann::ordered_json ReadingJson(const ComputedReading &computed);

}  // namespace eh::cli

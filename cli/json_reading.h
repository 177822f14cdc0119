#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "reading.h"

namespace eh::cli {

// A value of the request's own part of a reading's JSON object.
using RequestValue = std::variant<std::string_view, std::string, int>;

// One key of a reading's JSON object, in order. A key's value comes either
// from the request alone or from the computed part alone, which depends on
// the Kua number and the compass index and on nothing else of the person:
// so batch can keep computed values per Kua number and compass index, and
// no key can carry one person's value into another's line.
struct JsonKey {
    std::string_view name;
    RequestValue (*fromRequest)(const ReadingRequest &request) = nullptr;
    nlohmann::ordered_json (*fromComputed)(const Profile &profile, const HouseReading &house) = nullptr;
};

extern const std::array<JsonKey, 14> kJsonKeys;

nlohmann::ordered_json jsonValue(const RequestValue &value);

// The keys after kJsonKeys, all from the request alone: year_start and kua5
// (the rules used) when the user chose rules, bearing, mountain and
// near_edge when the facing was given as a bearing, and built when the year
// the house was completed was given. Without any of them a reading's JSON is
// exactly what it always was.
std::vector<std::pair<std::string_view, nlohmann::ordered_json>> extraJson(const ReadingRequest &request,
                                                                           bool rulesGiven);

// The JSON object of a reading, keys in the order of kJsonKeys, then
// extraJson's.
nlohmann::ordered_json readingJson(const Reading &reading, bool rulesGiven = false);

}  // namespace eh::cli

#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "json_reading.h"

namespace eh::test {

// The keys every reading's JSON has, from the writer's own list, sorted.
inline std::vector<std::string> baseJsonKeys()
{
    std::vector<std::string> names;
    for (const cli::JsonKey &key : cli::kJsonKeys)
        names.emplace_back(key.name);
    std::ranges::sort(names);
    return names;
}

// The keys of an object, sorted.
inline std::vector<std::string> keysOf(const nlohmann::json &object)
{
    std::vector<std::string> names;
    for (const auto &[name, value] : object.items())
        names.push_back(name);
    std::ranges::sort(names);
    return names;
}

}  // namespace eh::test

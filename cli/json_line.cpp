#include "json_line.h"

#include <charconv>

#include "json_reading.h"

namespace eh::cli {

namespace {

constexpr std::array<std::string_view, 6> kReadingKeys{"name",  "sex",  "day",
                                                       "month", "year", "compass_index"};

// The computed part of a reading's JSON object: its members after the
// Reading's own fields, with the closing brace.
std::string ComputedPart(const Reading &reading)
{
    nlohmann::ordered_json json = ReadingJson(ComputeReading(reading));
    for (const std::string_view key : kReadingKeys)
        json.erase(std::string(key));
    std::string text = json.dump();
    return text.substr(1);  // without the opening brace
}

void AppendMember(std::string &out, std::string_view key, std::string_view value)
{
    out += '"';
    out += key;
    out += "\":";
    AppendJsonString(out, value);
    out += ',';
}

// Sex, day, month and year of a checked request are entries of fixed lists
// (letters and digits only), so they go in quoted as they are.
void AppendPlainMember(std::string &out, std::string_view key, std::string_view value)
{
    out += '"';
    out += key;
    out += "\":\"";
    out += value;
    out += "\",";
}

}  // namespace

void AppendJsonString(std::string &out, std::string_view text)
{
    // The library writes the string, escapes and all; only the object
    // around it is assembled here, so that the computed part can be reused.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLineWriter::append(std::string &out, const Reading &reading)
{
    const bool cacheable = reading.kua >= 1 && static_cast<std::size_t>(reading.kua) <= kKuaNumbers
        && reading.compassIndex >= 0 && reading.compassIndex < kCompassCount;
    if (!cacheable) {
        out += ReadingJson(ComputeReading(reading)).dump();
        out += '\n';
        return;
    }
    std::string &computed = computedParts_[static_cast<std::size_t>(reading.kua - 1) * kCompassCount
                                           + static_cast<std::size_t>(reading.compassIndex)];
    if (computed.empty())
        computed = ComputedPart(reading);

    out += '{';
    AppendMember(out, kReadingKeys[0], reading.name);
    AppendPlainMember(out, kReadingKeys[1], reading.sex);
    AppendPlainMember(out, kReadingKeys[2], reading.day);
    AppendPlainMember(out, kReadingKeys[3], reading.month);
    AppendPlainMember(out, kReadingKeys[4], reading.year);
    out += "\"compass_index\":";
    char digits[8];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, reading.compassIndex).ptr);
    out += ',';
    out += computed;
    out += '\n';
}

}  // namespace eh::cli

#include "json_reading.h"

#include <cstdio>

namespace eh::cli {

namespace {

using nlohmann::ordered_json;

std::string yearText(int year)
{
    // Four digits, as the file stores it.
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%04d", year);
    return std::string(text, static_cast<std::size_t>(length));
}

// The eight aspects in their fixed order, each with its direction.
ordered_json directionsJson(const DirectionSet &directions)
{
    ordered_json json = ordered_json::object();
    for (const Aspect aspect : kAspects)
        json[std::string(aspectName(aspect))] = directionName(directions[indexOf(aspect)]);
    return json;
}

ordered_json houseJson(const HouseReading &house)
{
    ordered_json json = ordered_json::object();
    json["compass_range"] = house.compassRange;
    json["facing"] = directionName(house.facing, DirectionForm::Hyphenated);
    json["sitting"] = directionName(house.sitting, DirectionForm::Hyphenated);
    json["trigram"] = trigramName(house.trigram);
    json["kua"] = house.kua;
    json["rating"] = ratingCaption(house.rating);
    json["directions"] = directionsJson(house.directions);
    return json;
}

}  // namespace

const std::array<JsonKey, 14> kJsonKeys{{
    {"name", [](const ReadingRequest &r) -> RequestValue { return std::string_view(r.name); }},
    {"sex", [](const ReadingRequest &r) -> RequestValue { return sexName(r.sex); }},
    {"day", [](const ReadingRequest &r) -> RequestValue { return std::to_string(r.born.day); }},
    {"month", [](const ReadingRequest &r) -> RequestValue { return monthName(r.born.month); }},
    {"year", [](const ReadingRequest &r) -> RequestValue { return yearText(r.countedYear); }},
    {"compass_index", [](const ReadingRequest &r) -> RequestValue { return r.compassIndex; }},
    {"kua", nullptr, [](const Profile &p, const HouseReading &) { return ordered_json(p.kua); }},
    {"trigram", nullptr,
     [](const Profile &p, const HouseReading &) { return ordered_json(trigramName(p.trigram)); }},
    {"element", nullptr,
     [](const Profile &p, const HouseReading &) { return ordered_json(elementName(p.element)); }},
    {"colour", nullptr,
     [](const Profile &p, const HouseReading &) { return ordered_json(colourName(p.colour)); }},
    {"group", nullptr,
     [](const Profile &p, const HouseReading &) { return ordered_json(groupName(p.group)); }},
    {"element_text", nullptr,
     [](const Profile &p, const HouseReading &) { return ordered_json(p.elementText); }},
    {"directions", nullptr,
     [](const Profile &p, const HouseReading &) { return directionsJson(p.directions); }},
    {"house", nullptr, [](const Profile &, const HouseReading &h) { return houseJson(h); }},
}};

ordered_json jsonValue(const RequestValue &value)
{
    return std::visit([](const auto &v) { return ordered_json(v); }, value);
}

std::vector<std::pair<std::string_view, ordered_json>> extraJson(const ReadingRequest &request,
                                                                 bool rulesGiven)
{
    std::vector<std::pair<std::string_view, ordered_json>> keys;
    if (rulesGiven) {
        keys.emplace_back("year_start", yearStartName(request.rules.yearStart));
        keys.emplace_back("kua5", kua5Name(request.rules.kua5));
    }
    if (request.bearing) {
        const FacingMountain facing = facingMountain(*request.bearing);
        keys.emplace_back("bearing", facing.bearing.degrees());
        keys.emplace_back("mountain", kMountains[static_cast<std::size_t>(facing.mountain)].name);
        keys.emplace_back("near_edge", facing.nearEdge());
    }
    if (request.completedYear)
        keys.emplace_back("built", *request.completedYear);
    return keys;
}

ordered_json readingJson(const Reading &reading, bool rulesGiven)
{
    ordered_json json = ordered_json::object();
    for (const JsonKey &key : kJsonKeys) {
        json[std::string(key.name)] = key.fromRequest ? jsonValue(key.fromRequest(reading.request))
                                                      : key.fromComputed(reading.profile, reading.house);
    }
    for (auto &[name, value] : extraJson(reading.request, rulesGiven))
        json[std::string(name)] = std::move(value);
    return json;
}

}  // namespace eh::cli

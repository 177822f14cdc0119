#include "json_reading.h"

#include <charconv>
#include <span>

#include "directions.h"
#include "house.h"

namespace eh::cli {

namespace {

using nlohmann::ordered_json;

int NumberIn(const std::string &caption)
{
    int value = 0;
    std::from_chars(caption.data(), caption.data() + caption.size(), value);
    return value;
}

// The eight aspects in their fixed order, each with the direction its label
// shows.
ordered_json Directions(std::span<const LabelState, kAspectCount> labels)
{
    ordered_json directions = ordered_json::object();
    for (std::size_t i = 0; i < labels.size(); ++i)
        directions[std::string(kAspectNames[i])] = labels[i].caption;
    return directions;
}

}  // namespace

ordered_json ReadingJson(const ComputedReading &computed)
{
    const Reading &reading = computed.reading;
    const ResultPage &page = computed.page;
    const auto house = HouseFor(reading.compassIndex);

    ordered_json json = ordered_json::object();
    json["name"] = reading.name;
    json["sex"] = reading.sex;
    json["day"] = reading.day;
    json["month"] = reading.month;
    json["year"] = reading.year;
    json["compass_index"] = reading.compassIndex;
    json["kua"] = NumberIn(page.lblFengShuiKuaNo.caption);
    json["trigram"] = page.lblFengShuiTrigram.caption;
    json["element"] = page.lblFengShuiElement.caption;
    json["colour"] = page.lblFengShuiColour.caption;
    json["group"] = page.lblFengShuiGroup.caption;
    json["element_text"] = page.lblElementDesc.caption;
    json["directions"]
        = Directions(std::span<const LabelState, kAspectCount>(&page.lblDirection[9], kAspectCount));

    ordered_json houseJson = ordered_json::object();
    houseJson["compass_range"] = page.lblResult_House[1].caption;
    houseJson["facing"] = page.lblResult_House[2].caption;
    houseJson["sitting"] = page.lblResult_House[3].caption;
    houseJson["trigram"] = page.lblResult_House[0].caption;
    houseJson["kua"] = house ? house->kua : 0;
    houseJson["rating"] = page.lblResult_House[4].caption;
    houseJson["directions"]
        = Directions(std::span<const LabelState, kAspectCount>(&page.lblResult_House[5], kAspectCount));
    json["house"] = std::move(houseJson);
    return json;
}

}  // namespace eh::cli

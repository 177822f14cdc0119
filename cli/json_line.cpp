#include "json_line.h"

#include <charconv>

#include "json_reading.h"
#include "kua.h"

namespace eh::cli {

namespace {

// Characters that nlohmann::json's dump() writes as an escape.
bool needsEscape(std::string_view text)
{
    for (const char c : text) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            return true;
    }
    return false;
}

void appendValue(std::string &out, const RequestValue &value)
{
    if (const auto *text = std::get_if<std::string_view>(&value)) {
        appendJsonString(out, *text);
    } else if (const auto *owned = std::get_if<std::string>(&value)) {
        appendJsonString(out, *owned);
    } else {
        char digits[16];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, std::get<int>(value)).ptr);
    }
}

}  // namespace

void appendJsonString(std::string &out, std::string_view text)
{
    if (!needsEscape(text)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLineWriter::append(std::string &out, const ReadingRequest &request)
{
    const int kua = kuaNumber(request.countedYear, request.sex);
    const bool ownRow = profileRow(kua, request.rules.kua5, request.sex) == kua;
    const std::size_t profileIndex = ownRow ? static_cast<std::size_t>(kua - 1) : kProfiles - 1;
    std::vector<std::string> &computed
        = computedValues_[profileIndex * kCompassCount + static_cast<std::size_t>(request.compassIndex)];
    if (computed.empty()) {
        const Profile profile = profileReading(kua, request.rules.kua5, request.sex);
        const HouseReading house = houseReading(request.compassIndex, profile.trigram);
        for (const JsonKey &key : kJsonKeys)
            computed.push_back(key.fromComputed ? key.fromComputed(profile, house).dump() : std::string());
    }

    out += '{';
    for (std::size_t i = 0; i < kJsonKeys.size(); ++i) {
        const JsonKey &key = kJsonKeys[i];
        if (i > 0)
            out += ',';
        out += '"';
        out += key.name;
        out += "\":";
        if (key.fromRequest)
            appendValue(out, key.fromRequest(request));
        else
            out += computed[i];
    }
    for (const auto &[name, value] : extraJson(request, rulesGiven_)) {
        out += ",\"";
        out += name;
        out += "\":";
        out += value.dump();
    }
    out += "}\n";
}

}  // namespace eh::cli

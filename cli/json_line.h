#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "house.h"
#include "reading_request.h"

namespace eh::cli {

// Appends `text` (valid UTF-8) as a JSON string, escaped exactly as
// nlohmann::json's dump() escapes it.
void appendJsonString(std::string &out, std::string_view text);

// JSON lines for many readings at speed: the same text as readingJson, with
// the computed keys' values written once per Kua number and compass index
// and kept.
class JsonLineWriter {
public:
    // rulesGiven: whether the lines name the rules (extraJson).
    explicit JsonLineWriter(bool rulesGiven = false)
        : rulesGiven_(rulesGiven)
    { }
    // Appends readingJson(computeReading(request), rulesGiven).dump() and a
    // line feed.
    void append(std::string &out, const ReadingRequest &request);

private:
    // The nine Kua numbers, and Kua 5 taking the Gen row (a woman under the
    // by-sex rule), whose profile differs from a Kua 5 man's.
    static constexpr std::size_t kProfiles = 10;
    // Per profile and compass index: the dumped value of each key of
    // kJsonKeys that comes from the computed part, empty for the others.
    std::array<std::vector<std::string>, kProfiles * kCompassCount> computedValues_;
    bool rulesGiven_ = false;
};

}  // namespace eh::cli

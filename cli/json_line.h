#pragma once

#include <array>
#include <string>
#include <string_view>

#include "house.h"
#include "reading.h"

namespace eh::cli {

// Appends `text` (valid UTF-8) as a JSON string, escaped exactly as
// nlohmann::json's dump() escapes it.
void AppendJsonString(std::string &out, std::string_view text);

// JSON lines for many readings at speed. Everything a reading computes
// depends only on its Kua number and compass index, so that part is computed
// through the desktop program's road once per pair and kept as text; each
// line is then the Reading's own fields followed by that text.
class JsonLineWriter {
public:
    // Appends the same text as ReadingJson(ComputeReading(reading)).dump(),
    // and a line feed. `reading` is one that BuildReading accepted.
    void append(std::string &out, const Reading &reading);

private:
    static constexpr std::size_t kKuaNumbers = 9;
    std::array<std::string, kKuaNumbers * kCompassCount> computedParts_;
};

}  // namespace eh::cli

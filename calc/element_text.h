#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "result_page.h"

namespace eh {

// The description for an element name (exact match), nothing otherwise.
std::optional<std::string> ElementTextFor(std::string_view element);

void ElementDescription(ResultPage &page);

}  // namespace eh

#pragma once

#include <optional>
#include <string_view>

namespace eh::cli {

enum class ColourChoice { Auto, Always, Never };

// The choice named by a --color value ("auto", "always", "never"), nothing
// for any other text.
std::optional<ColourChoice> colourChoiceFor(std::string_view text);

// Whether to colour standard output: on request, or by default only on a
// terminal and only when NO_COLOR is not set to a non-empty value.
bool useColour(ColourChoice choice);

}  // namespace eh::cli

#include "terminal.h"

#include <cstdlib>

#include "console.h"

namespace eh::cli {

std::optional<ColourChoice> colourChoiceFor(std::string_view text)
{
    if (text == "auto")
        return ColourChoice::Auto;
    if (text == "always")
        return ColourChoice::Always;
    if (text == "never")
        return ColourChoice::Never;
    return std::nullopt;
}

bool useColour(ColourChoice choice)
{
    if (choice != ColourChoice::Auto)
        return choice == ColourChoice::Always;
    const char *noColour = std::getenv("NO_COLOR");
    if (noColour && *noColour)
        return false;
    return isTerminal(StandardStream::Output);
}

}  // namespace eh::cli

#include "year_text.h"

#include <string>

#include "terminal_text.h"
#include "translate_noop.h"

namespace eh::cli {

std::optional<int> wholeNumber(std::string_view text)
{
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

Result<int> readCompletedYear(std::string_view text)
{
    if (const auto year = wholeNumber(text))
        return *year;
    // Translated where it is shown: batch rows keep their messages English.
    return failure(Phrase{EH_TRANSLATE_NOOP("eh::Request", "The year \"%1\" is not a year such as 2024"),
                          {escapeControls(text)}});
}

}  // namespace eh::cli

#include "birth.h"

#include <string>

#include "terminal_text.h"
#include "translate_noop.h"

namespace eh::cli {

namespace {

// Reads `minDigits` to `maxDigits` decimal digits from the front of `text`.
// Digits past `maxDigits` are counted but not added, so a long run of them
// cannot overflow `value`.
bool readNumber(std::string_view &text, std::size_t minDigits, std::size_t maxDigits, int &value)
{
    std::size_t count = 0;
    value = 0;
    while (count < text.size() && text[count] >= '0' && text[count] <= '9') {
        if (count < maxDigits)
            value = value * 10 + (text[count] - '0');
        ++count;
    }
    if (count < minDigits || count > maxDigits)
        return false;
    text.remove_prefix(count);
    return true;
}

bool expect(std::string_view &text, char c)
{
    if (text.empty() || text[0] != c)
        return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

Result<BirthDate> readBirthDate(std::string_view text)
{
    BirthDate date;
    std::string_view rest = text;
    if (!readNumber(rest, 4, 4, date.year) || !expect(rest, '-') || !readNumber(rest, 1, 2, date.month)
        || !expect(rest, '-') || !readNumber(rest, 1, 2, date.day) || !rest.empty())
        return failure(
            Phrase{EH_TRANSLATE_NOOP("eh::Request", "The birth date \"%1\" is not written YYYY-MM-DD"),
                   {escapeControls(text)}},
            InputField::BirthDate);
    return date;
}

}  // namespace eh::cli

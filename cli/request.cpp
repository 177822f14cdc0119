#include "request.h"

#include <charconv>
#include <variant>

#include "birth.h"
#include "birth_date.h"
#include "facing.h"
#include "input_messages.h"
#include "kua.h"
#include "name_text.h"

namespace eh::cli {

namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i])
            return false;
    }
    return true;
}

std::optional<std::string_view> SexFor(std::string_view text)
{
    if (EqualsIgnoringCase(text, "male"))
        return "Male";
    if (EqualsIgnoringCase(text, "female"))
        return "Female";
    return std::nullopt;
}

void AssignNumber(std::string &target, int value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    target.assign(digits, end);
}

}  // namespace

std::optional<std::string> BuildReading(const RequestText &text, Reading &reading)
{
    // A name of spaces only is not empty: it passes and is stored trimmed.
    if (text.name.empty())
        return std::string(kEnterYourName);
    if (!IsValidUtf8(text.name))
        return std::string("The name is not valid UTF-8 text");

    BirthDate born;
    if (auto message = ReadBirthDate(text.born, born))
        return message;

    const auto sex = SexFor(text.sex);
    if (!sex) {
        if (text.sex.empty())
            return std::string(kSpecifyYourSex);
        return std::string(kSpecifyYourSex) + ": \"" + std::string(text.sex)
            + "\" is neither male nor female";
    }

    const auto facing = ParseFacing(text.facing);
    if (const auto *problem = std::get_if<FacingProblem>(&facing))
        return FacingMessage(text.facing, *problem);

    reading.name.assign(TrimWhiteSpace(text.name));
    reading.sex.assign(*sex);
    AssignNumber(reading.day, born.day);
    reading.month.assign(kMonthNames[static_cast<std::size_t>(born.month - 1)]);
    AssignNumber(reading.year, born.year);
    reading.year = KuaYear(reading.year, reading.month);
    reading.compassIndex = std::get<std::int16_t>(facing);
    reading.kua = KuaNumber(reading.year, reading.sex);
    return std::nullopt;
}

}  // namespace eh::cli

#include "request_text.h"

#include <optional>
#include <variant>

#include "birth.h"
#include "facing.h"
#include "request.h"  // the calculation's checks
#include "terminal_text.h"

namespace eh::cli {

namespace {

bool equalsIgnoringCase(std::string_view text, std::string_view lower)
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

std::optional<Sex> sexFor(std::string_view text)
{
    if (equalsIgnoringCase(text, "male"))
        return Sex::Male;
    if (equalsIgnoringCase(text, "female"))
        return Sex::Female;
    return std::nullopt;
}

}  // namespace

Result<ReadingRequest> buildRequest(const RequestText &text)
{
    RequestFields fields;
    fields.name = text.name;

    BirthDate born;
    if (auto message = readBirthDate(text.born, born))
        fields.born = failure(std::move(*message));
    else
        fields.born = born;

    if (const auto sex = sexFor(text.sex))
        fields.sex = *sex;
    else if (text.sex.empty())
        fields.sex = failure(std::string(kSpecifyYourSex));
    else
        fields.sex = failure(std::string(kSpecifyYourSex) + ": \"" + escapeControls(text.sex)
                             + "\" is neither male nor female");

    const auto facing = parseFacing(text.facing);
    if (const auto *problem = std::get_if<FacingProblem>(&facing))
        fields.compassIndex = failure(facingMessage(text.facing, *problem));
    else
        fields.compassIndex = std::get<std::int16_t>(facing);

    return validateRequest(fields);
}

}  // namespace eh::cli

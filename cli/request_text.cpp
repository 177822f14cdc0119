#include "request_text.h"

#include <optional>
#include <variant>

#include "birth.h"
#include "facing.h"
#include "request.h"  // the calculation's checks
#include "terminal_text.h"
#include "translate_noop.h"
#include "year_text.h"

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

    fields.born = readBirthDate(text.born);

    if (const auto sex = sexFor(text.sex))
        fields.sex = *sex;
    else if (text.sex.empty())
        fields.sex = failure(std::string(kSpecifyYourSex));
    else
        fields.sex = failure(Phrase{
            EH_TRANSLATE_NOOP("eh::Request", "Please Specify Your Sex: \"%1\" is neither male nor female"),
            {escapeControls(text.sex)}});

    fields.compassIndex = parseFacing(text.facing);
    fields.bearing = facingBearing(text.facing);
    fields.rules = text.rules;
    if (text.built) {
        const Result<int> year = readCompletedYear(*text.built);
        // Said where the checks come to the year: after the other fields.
        if (!year) {
            if (Result<ReadingRequest> others = validateRequest(fields); !others)
                return others;
            return about(year.error(), InputField::Completed);
        }
        fields.completedYear = *year;
    }

    return validateRequest(fields);
}

}  // namespace eh::cli

#include "request.h"

#include "birth_date.h"
#include "flying_stars.h"
#include "house.h"
#include "kua.h"
#include "name_text.h"
#include "year_start.h"

namespace eh {

Result<ReadingRequest> validateRequest(const RequestFields &fields)
{
    // A name of spaces only is not empty: it passes and is stored trimmed.
    if (fields.name.empty())
        return failure(std::string(kEnterYourName), InputField::Name);
    if (!isValidUtf8(fields.name))
        return failure(EH_TRANSLATE_NOOP("eh::Request", "The name is not valid UTF-8 text"),
                       InputField::Name);

    if (!fields.born)
        return about(fields.born.error(), InputField::BirthDate);
    const BirthDate born = *fields.born;
    if (born.year < kFirstListedYear || born.year > kLastListedYear)
        return failure(Phrase{EH_TRANSLATE_NOOP("eh::Request", "The year of birth must be from %1 to %2"),
                              {std::to_string(kFirstListedYear), std::to_string(kLastListedYear)}},
                       InputField::BirthDate);
    if (const auto problem = checkBirthDate(born.day, born.month, born.year))
        return failure(std::string(*problem), InputField::BirthDate);

    if (!fields.sex)
        return about(fields.sex.error(), InputField::Sex);

    if (!fields.compassIndex)
        return about(fields.compassIndex.error(), InputField::Facing);
    if (*fields.compassIndex < 0 || *fields.compassIndex >= kCompassCount)
        return failure(EH_TRANSLATE_NOOP("eh::Request", "The compass index must be 0 to 7"),
                       InputField::Facing);

    if (fields.bearing) {
        const int tenths = fields.bearing->tenths();
        if (tenths < 0 || tenths >= kTenthsInCircle)
            return failure(
                EH_TRANSLATE_NOOP("eh::Request", "The bearing must be at least 0 and below 360 degrees"),
                InputField::Facing);
        if (compassIndexForBearing(tenths) != *fields.compassIndex)
            return failure(
                Phrase{EH_TRANSLATE_NOOP("eh::Request",
                                         "The bearing %1\u00B0 lies outside the compass range %2"),
                       {fields.bearing->text(), std::string(houseFor(*fields.compassIndex).compassRange)}},
                InputField::Facing);
    }

    if (fields.completedYear) {
        if (!fields.bearing)
            return failure(
                EH_TRANSLATE_NOOP("eh::Request",
                                  "The Flying Stars chart of the year the house was completed needs "
                                  "the mountain it faces: please enter the bearing in degrees as "
                                  "well, such as 183.5"),
                InputField::Facing);
        if (const Result<int> period = periodOfYear(*fields.completedYear); !period)
            return about(period.error(), InputField::Completed);
    }

    return ReadingRequest{std::string(trimWhiteSpace(fields.name)),
                          *fields.sex,
                          born,
                          countedYear(born, fields.rules.yearStart),
                          *fields.compassIndex,
                          fields.rules,
                          fields.bearing,
                          fields.completedYear};
}

int marchBirthYear(int month, int countedYear)
{
    return month <= 2 ? countedYear + 1 : countedYear;  // undoes kuaYear
}

ReadingRequest storedRequest(std::string name, Sex sex, int day, int month, int countedYear, int compassIndex,
                             const SchoolRules &rules, std::optional<int> birthYear)
{
    const int year = birthYear ? *birthYear : marchBirthYear(month, countedYear);
    return ReadingRequest{std::move(name), sex, {day, month, year}, countedYear, compassIndex, rules, {}, {}};
}

}  // namespace eh

// The stars command: a house's Flying Stars chart with the stars of a date.
#include <string>

#include "birth.h"
#include "commands.h"
#include "facing.h"
#include "flying_stars.h"
#include "messages.h"
#include "stars_text.h"
#include "terminal_text.h"
#include "translate_noop.h"
#include "translated.h"
#include "year_text.h"

namespace eh::cli {

namespace {

Result<int> readPeriod(const CommandLine &line, int &completed)
{
    if (line.built) {
        const Result<int> year = readCompletedYear(*line.built);
        if (!year)
            return year;
        completed = *year;
        return periodOfYear(*year);
    }
    const auto period = wholeNumber(*line.period);
    if (!period || *period < 1 || *period > kPeriodCount)
        return failure(
            formatted("eh::StarsCommand",
                      EH_TRANSLATE_NOOP("eh::StarsCommand", "The period \"%1\" is not a period 1 to 9"),
                      escapeControls(*line.period)));
    return *period;
}

}  // namespace

int runStarsCommand(const CommandLine &line)
{
    if (!line.operands.empty())
        return usageError(said(EH_TRANSLATE_NOOP("eh::cli", "extra operand '%1'"),
                               {escapeControls(line.operands.front())}));
    if (!line.facing)
        return usageError(said(EH_TRANSLATE_NOOP("eh::cli", "missing option '--%1'"), {"facing"}));
    if (line.built.has_value() == line.period.has_value())
        return usageError(said(EH_TRANSLATE_NOOP("eh::cli", "give either '--built' or '--period'")));

    const Result<int> mountain = parseStarsFacing(*line.facing);
    if (!mountain) {
        complain(translatedErrorText("eh::Request", mountain.error()));
        return kBadInput;
    }
    int completed = 0;
    const Result<int> period = readPeriod(line, completed);
    if (!period) {
        complain(translatedErrorText("eh::Request", period.error()));
        return kBadInput;
    }
    const Result<BirthDate> on = starsDate(line.on);
    if (!on) {
        complain(on.error().message);
        return kBadInput;
    }

    FlyingStarsChart chart = flyingStarsChart(*period, *mountain, *on);
    chart.completed = completed;
    if (line.json)
        return writeOut(starsJson(chart).dump() + "\n");
    return writeOut(starsReportText(chart, facingBearing(*line.facing)));
}

}  // namespace eh::cli

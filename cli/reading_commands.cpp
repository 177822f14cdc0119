// The commands that work on one reading: print it, open a saved one, save it.
#include <string>

#include "atomic_file.h"
#include "commands.h"
#include "file_name.h"
#include "json_reading.h"
#include "language.h"
#include "messages.h"
#include "pdf_output.h"
#include "reading_file.h"
#include "reading_file_open.h"
#include "request_text.h"
#include "saved_reading.h"
#include "stars_text.h"
#include "terminal.h"
#include "terminal_text.h"
#include "text_report.h"
#include "translate_noop.h"

namespace eh::cli {

namespace {

// How a command gives a reading: the report, in colour or not, JSON, or a
// PDF file.
struct Presentation {
    bool json = false;
    bool colour = false;
    std::optional<std::string> pdf;
    bool replaceReadOnly = false;  // --force
    std::optional<std::string> on;  // the date of a chart's year and month stars
    bool rulesGiven = false;  // the JSON names the rules
};

// After a refused write: how to replace a read-only file, if that was why.
std::string forceHint(const std::string &path, bool forced)
{
    if (forced || !isReadOnlyFile(decodeFileName(path)))
        return {};
    return "\n" + said(EH_TRANSLATE_NOOP("eh::cli", "Give --force to replace it."));
}

std::optional<int> checkOperands(const CommandLine &line, std::size_t count, std::string_view missing)
{
    if (line.operands.size() < count)
        return usageError(missing);
    if (line.operands.size() > count)
        return usageError(
            said(EH_TRANSLATE_NOOP("eh::cli", "extra operand '%1'"), {escapeControls(line.operands[count])}));
    return std::nullopt;
}

std::optional<int> readPresentation(const CommandLine &line, Presentation &presentation)
{
    presentation.json = line.json;
    presentation.pdf = line.pdf;
    presentation.replaceReadOnly = line.force;
    presentation.on = line.on;
    if (line.json && line.pdf)
        return usageError(
            said(EH_TRANSLATE_NOOP("eh::cli", "'--json' and '--pdf' cannot be given together")));
    if (line.pdf && line.pdf->empty())
        return usageError(said(EH_TRANSLATE_NOOP("eh::cli", "option '--pdf' needs a file name")));
    presentation.rulesGiven = line.yearStart.has_value() || line.kua5.has_value();
    ColourChoice choice = ColourChoice::Auto;
    if (line.color) {
        const auto named = colourChoiceFor(*line.color);
        if (!named)
            return usageError(said(
                EH_TRANSLATE_NOOP(
                    "eh::cli",
                    "invalid argument '%1' for '--color'; valid arguments are 'always', 'never' and 'auto'"),
                {escapeControls(*line.color)}));
        choice = *named;
    }
    presentation.colour = useColour(choice);
    return std::nullopt;
}

}  // namespace

std::optional<int> readRules(const CommandLine &line, SchoolRules &rules)
{
    if (line.yearStart) {
        const auto rule = yearStartNamed(*line.yearStart);
        if (!rule)
            return usageError(said(EH_TRANSLATE_NOOP("eh::cli",
                                                     "invalid argument '%1' for '--year-start'; valid "
                                                     "arguments are 'march', 'lichun' and 'lunar-new-year'"),
                                   {escapeControls(*line.yearStart)}));
        rules.yearStart = *rule;
    }
    if (line.kua5) {
        const auto rule = kua5Named(*line.kua5);
        if (!rule)
            return usageError(said(
                EH_TRANSLATE_NOOP(
                    "eh::cli", "invalid argument '%1' for '--kua5'; valid arguments are 'kun' and 'by-sex'"),
                {escapeControls(*line.kua5)}));
        rules.kua5 = *rule;
    }
    return std::nullopt;
}

namespace {

// The request from the four request options and the rules, or the exit
// status on failure.
std::optional<int> readRequest(const CommandLine &line, ReadingRequest &request)
{
    SchoolRules rules;
    if (const auto status = readRules(line, rules))
        return *status;
    const std::pair<const std::optional<std::string> &, std::string_view> options[]
        = {{line.name, "name"}, {line.sex, "sex"}, {line.born, "born"}, {line.facing, "facing"}};
    for (const auto &[value, name] : options) {
        if (!value)
            return usageError(
                said(EH_TRANSLATE_NOOP("eh::cli", "missing option '--%1'"), {std::string(name)}));
    }
    std::optional<std::string_view> completed;
    if (line.built)
        completed = *line.built;
    const RequestText text{*line.name, *line.sex, *line.born, *line.facing, rules, completed};
    Result<ReadingRequest> built = buildRequest(text);
    if (!built) {
        complain(translatedErrorText("eh::Request", built.error()));
        return kBadInput;
    }
    request = std::move(*built);
    return std::nullopt;
}

int show(const ReadingRequest &request, const Presentation &presentation)
{
    Reading reading = computeReading(request);
    // A house with its year of completion also has its Flying Stars, with
    // the stars of the date given or of today; a date given is checked
    // whether or not there is a chart.
    if (reading.stars || presentation.on) {
        const Result<BirthDate> on = starsDate(presentation.on);
        if (!on) {
            complain(on.error().message);
            return kBadInput;
        }
        if (reading.stars)
            reading.stars = chartOn(*reading.stars, *on);
    }
    if (presentation.pdf) {
        if (const Status written = writePdf(reading, *presentation.pdf, presentation.replaceReadOnly);
            !written) {
            complain(said(EH_TRANSLATE_NOOP("eh::cli", "The reading was not written as a PDF.")) + "\n"
                     + written.error().message + forceHint(*presentation.pdf, presentation.replaceReadOnly));
            return kBadInput;
        }
        return kSuccess;
    }
    const std::optional<FlyingStarsChart> &stars = reading.stars;
    if (presentation.json) {
        nlohmann::ordered_json json = readingJson(reading, presentation.rulesGiven);
        if (stars)
            json["flying_stars"] = starsJson(*stars);
        return writeOut(json.dump() + "\n");
    }
    std::string text = reportText(reading, presentation.colour, readerWording());
    if (stars)
        text += "\n" + starsReportText(*stars, reading.request.bearing);
    return writeOut(text);
}

}  // namespace

int runReadingCommand(const CommandLine &line)
{
    Presentation presentation;
    ReadingRequest request;
    if (const auto status = checkOperands(line, 0, {}))
        return *status;
    if (const auto status = readPresentation(line, presentation))
        return *status;
    if (line.on && !line.built)
        return usageError(said(EH_TRANSLATE_NOOP("eh::cli", "option '--on' needs '--built'")));
    if (const auto status = readRequest(line, request))
        return *status;
    return show(request, presentation);
}

int runOpenCommand(const CommandLine &line)
{
    Presentation presentation;
    if (const auto status
        = checkOperands(line, 1, said(EH_TRANSLATE_NOOP("eh::cli", "missing file operand"))))
        return *status;
    if (const auto status = readPresentation(line, presentation))
        return *status;

    const Result<ReadingRequest> opened = openReadingFile(line.operands[0]);
    if (!opened) {
        complain(translatedErrorText("eh::ReadingFile", opened.error()));
        return kBadInput;
    }
    // A file names only rules other than the defaults, as reading's JSON
    // does when they were chosen.
    presentation.rulesGiven = opened->rules != SchoolRules{};
    return show(*opened, presentation);
}

int runSaveCommand(const CommandLine &line)
{
    if (const auto status = checkOperands(line, 0, {}))
        return *status;
    if (!line.output)
        return usageError(said(EH_TRANSLATE_NOOP("eh::cli", "missing option '--output' (-o FILE.eih)")));
    ReadingRequest request;
    if (const auto status = readRequest(line, request))
        return *status;

    const StoredName stored = nameAsStored(request.name);
    if (stored.lossy && !line.lossy) {
        complain(said(EH_TRANSLATE_NOOP("eh::cli",
                                        "Some letters of the name cannot be kept in a reading file; it would "
                                        "be saved as \"%1\". Give --lossy to save it anyway."),
                      {escapeControls(stored.name)}));
        return kBadInput;
    }
    if (!line.output->ends_with("eih"))
        complain(said(EH_TRANSLATE_NOOP(
            "eh::cli", "warning: the desktop program opens only files whose names end in \"eih\"")));
    if (const Status saved = saveReading(*line.output, request, line.force); !saved) {
        complain(said(EH_TRANSLATE_NOOP("eh::cli", "The reading was not saved.")) + "\n"
                 + translatedErrorText("eh::ReadingFile", saved.error())
                 + forceHint(*line.output, line.force));
        return kBadInput;
    }
    return kSuccess;
}

}  // namespace eh::cli

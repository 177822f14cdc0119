#include "report.h"

#include <string_view>

#include "grid.h"
#include "result_page.h"
#include "terminal_text.h"
#include "year_start.h"

namespace eh::cli {

namespace {

constexpr std::string_view kIndent = "  ";
constexpr std::size_t kWidth = 78;
constexpr std::size_t kValueColumn = 22;
constexpr std::size_t kAspectColumn = 53;

void appendHeading(std::string &out, std::string_view title)
{
    out.append("\n").append(title).append("\n").append(title.size(), '=').append("\n");
}

void appendField(std::string &out, std::string_view label, std::string_view value,
                 std::size_t column = kValueColumn)
{
    const std::size_t start = out.size();
    out.append(kIndent).append(label);
    const std::size_t used = out.size() - start;
    out.append(used < column ? column - used : 1, ' ').append(value).append("\n");
}

// Word-wraps one paragraph to the report's width.
void appendWrapped(std::string &out, std::string_view paragraph)
{
    std::size_t lineLength = 0;
    while (!paragraph.empty()) {
        const std::size_t space = paragraph.find_first_not_of(' ');
        if (space == std::string_view::npos)
            break;
        paragraph.remove_prefix(space);
        const std::size_t end = std::min(paragraph.find(' '), paragraph.size());
        const std::string_view word = paragraph.substr(0, end);
        paragraph.remove_prefix(end);
        if (lineLength > 0 && lineLength + 1 + word.size() > kWidth) {
            out += '\n';
            lineLength = 0;
        }
        if (lineLength == 0) {
            out += kIndent;
            lineLength = kIndent.size();
        } else {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
    }
    out += '\n';
}

// The element text is paragraphs separated by CR LF line ends.
void appendParagraphs(std::string &out, std::string_view text)
{
    while (true) {
        const std::size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        if (line.empty())
            out += '\n';
        else
            appendWrapped(out, line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 2);
    }
}

void appendAspects(std::string &out, const DirectionSet &directions)
{
    for (const Aspect aspect : kAspects)
        appendField(out, aspectCaption(aspect), directionName(directions[indexOf(aspect)]), kAspectColumn);
}

}  // namespace

std::string reportText(const Reading &reading, bool colour)
{
    const ReadingRequest &request = reading.request;
    const Profile &profile = reading.profile;
    const HouseReading &house = reading.house;

    std::string out;
    out.append(request.sex == Sex::Male ? "Mr. " : "Ms. ").append(escapeControls(request.name)).append("\n");

    appendHeading(out, ResultPage::kTabTitles[0]);
    appendField(out, "Kua number:", std::to_string(profile.kua));
    appendField(out, "Trigram:", trigramName(profile.trigram));
    appendField(out, "Colour:", colourName(profile.colour));
    appendField(out, "Element:", elementName(profile.element));
    appendField(out, "Group:", groupName(profile.group));
    // The schools' rules are named only when one other than the default
    // gave the reading.
    if (request.rules.yearStart != YearStart::March || request.rules.kua5 != Kua5Rule::Kun)
        out += '\n';
    if (request.rules.yearStart != YearStart::March)
        appendWrapped(out, countedYearText(request));
    if (request.rules.kua5 != Kua5Rule::Kun)
        appendWrapped(out, kua5RuleText(request.rules.kua5));
    out += '\n';
    appendParagraphs(out, profile.elementText);

    appendHeading(out, ResultPage::kTabTitles[1]);
    appendAspects(out, profile.directions);
    out += '\n';
    out += drawGrid(profile.goodCells, "", colour, kIndent);

    appendHeading(out, ResultPage::kTabTitles[2]);
    appendField(out, "House trigram:", trigramName(house.trigram));
    appendField(out, "Compass reading:", house.compassRange);
    if (reading.mountain) {
        appendField(out, "Bearing:", bearingText(reading.mountain->bearingTenths) + "\u00B0");
        appendField(out, "Mountain:", mountainText(reading.mountain->mountain));
    }
    appendField(out, "Facing direction:", directionName(house.facing, DirectionForm::Hyphenated));
    appendField(out, "Sitting direction:", directionName(house.sitting, DirectionForm::Hyphenated));
    appendField(out, "Compatibility:", ratingCaption(house.rating));
    appendField(out, "Your trigram:", trigramName(profile.trigram));
    if (reading.mountain && reading.mountain->nearEdge()) {
        out += '\n';
        appendWrapped(out, edgeWarningText(*reading.mountain));
    }

    appendHeading(out, ResultPage::kTabTitles[3]);
    appendAspects(out, house.directions);
    out += '\n';
    out += drawGrid(house.goodCells, trigramName(house.trigram), colour, "", &house);
    return out;
}

}  // namespace eh::cli

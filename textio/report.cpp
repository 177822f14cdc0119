#include "report.h"

#include <string_view>

#include "grid.h"
#include "result_page.h"
#include "terminal_text.h"

namespace eh::cli {

namespace {

constexpr std::string_view kIndent = "  ";
constexpr std::size_t kWidth = 78;
constexpr std::size_t kValueColumn = 22;
constexpr std::size_t kAspectColumn = 53;

void Heading(std::string &out, std::string_view title)
{
    out.append("\n").append(title).append("\n").append(title.size(), '=').append("\n");
}

void Field(std::string &out, std::string_view label, std::string_view value,
           std::size_t column = kValueColumn)
{
    const std::size_t start = out.size();
    out.append(kIndent).append(label);
    const std::size_t used = out.size() - start;
    out.append(used < column ? column - used : 1, ' ').append(value).append("\n");
}

// Word-wraps one paragraph to the report's width.
void Wrapped(std::string &out, std::string_view paragraph)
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
void Text(std::string &out, std::string_view text)
{
    while (true) {
        const std::size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        if (line.empty())
            out += '\n';
        else
            Wrapped(out, line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 2);
    }
}

void Aspects(std::string &out, const DirectionSet &directions)
{
    for (const Aspect aspect : kAspects)
        Field(out, aspectCaption(aspect), directionName(directions[indexOf(aspect)]), kAspectColumn);
}

}  // namespace

std::string ReportText(const Reading &reading, bool colour)
{
    const ReadingRequest &request = reading.request;
    const Profile &profile = reading.profile;
    const HouseReading &house = reading.house;

    std::string out;
    out.append(request.sex == Sex::Male ? "Mr. " : "Ms. ").append(escapeControls(request.name)).append("\n");

    Heading(out, ResultPage::kTabTitles[0]);
    Field(out, "Kua number:", std::to_string(profile.kua));
    Field(out, "Trigram:", trigramName(profile.trigram));
    Field(out, "Colour:", colourName(profile.colour));
    Field(out, "Element:", elementName(profile.element));
    Field(out, "Group:", groupName(profile.group));
    out += '\n';
    Text(out, profile.elementText);

    Heading(out, ResultPage::kTabTitles[1]);
    Aspects(out, profile.directions);
    out += '\n';
    out += DrawGrid(profile.goodCells, "", colour, kIndent);

    Heading(out, ResultPage::kTabTitles[2]);
    Field(out, "House trigram:", trigramName(house.trigram));
    Field(out, "Compass reading:", house.compassRange);
    Field(out, "Facing direction:", directionName(house.facing, DirectionForm::Hyphenated));
    Field(out, "Sitting direction:", directionName(house.sitting, DirectionForm::Hyphenated));
    Field(out, "Compatibility:", ratingCaption(house.rating));
    Field(out, "Your trigram:", trigramName(profile.trigram));

    Heading(out, ResultPage::kTabTitles[3]);
    Aspects(out, house.directions);
    out += '\n';
    out += DrawGrid(house.goodCells, trigramName(house.trigram), colour, "", &house);
    return out;
}

}  // namespace eh::cli

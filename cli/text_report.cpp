#include "text_report.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "grid.h"
#include "result_page.h"
#include "rule_notes.h"
#include "terminal_text.h"
#include "translate_noop.h"

namespace eh::cli {

namespace {

constexpr std::string_view kIndent = "  ";
constexpr std::size_t kWidth = 78;
constexpr std::size_t kValueColumn = 22;
constexpr std::size_t kAspectColumn = 53;

void appendHeading(std::string &out, std::string_view title)
{
    out.append("\n").append(title).append("\n").append(displayWidth(title), '=').append("\n");
}

void appendField(std::string &out, std::string_view label, std::string_view value,
                 std::size_t column = kValueColumn)
{
    out.append(kIndent).append(label);
    const std::size_t used = kIndent.size() + displayWidth(label);
    out.append(used < column ? column - used : 1, ' ').append(value).append("\n");
}

// Punctuation that ends a Chinese phrase or sentence.
bool closesPhrase(std::string_view word)
{
    constexpr std::array<std::string_view, 12> kClosing{"\u3002", "\uFF0C", "\u3001", "\uFF1B",
                                                        "\uFF1A", "\uFF01", "\uFF1F", "\uFF09",
                                                        "\u300D", "\u300F", "\u201D", "\u2019"};
    return std::ranges::find(kClosing, word) != kClosing.end();
}

// The first word of text (no leading space): up to the next space, or a
// single wide character, as Chinese lines break between any two characters.
std::string_view firstWord(std::string_view text)
{
    if (startsWithWideCharacter(text))
        return text.substr(0, characterLength(text));
    std::size_t end = 0;
    while (end < text.size() && text[end] != ' ' && !startsWithWideCharacter(text.substr(end)))
        end += characterLength(text.substr(end));
    return text.substr(0, end);
}

}  // namespace

void appendWrapped(std::string &out, std::string_view paragraph)
{
    std::size_t lineLength = 0;
    while (!paragraph.empty()) {
        const std::size_t space = paragraph.find_first_not_of(' ');
        if (space == std::string_view::npos)
            break;
        // Words set apart by spaces keep one between them; wide characters
        // follow each other without.
        const bool spaced = space > 0;
        paragraph.remove_prefix(space);
        const std::string_view word = firstWord(paragraph);
        paragraph.remove_prefix(word.size());
        const std::size_t width = displayWidth(word);
        const std::size_t gap = spaced ? 1 : 0;
        // Chinese closing punctuation never starts a line: it stays with the
        // character before it, a little past the width if need be.
        if (lineLength > 0 && lineLength + gap + width > kWidth && !closesPhrase(word)) {
            out += '\n';
            lineLength = 0;
        }
        if (lineLength == 0) {
            out += kIndent;
            lineLength = kIndent.size();
        } else if (spaced) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += width;
    }
    out += '\n';
}

namespace {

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

void appendAspects(std::string &out, const DirectionSet &directions, const Wording &wording)
{
    for (const Aspect aspect : kAspects)
        appendField(out, wording.aspectCaption(aspect), wording.direction(directions[indexOf(aspect)]),
                    kAspectColumn);
}

// A field label of the report, in the reader's language.
std::string label(const Wording &wording, const char *english)
{
    return wording.text("eh::Report", english);
}

}  // namespace

std::string reportText(const Reading &reading, bool colour, const Wording &wording)
{
    const ReadingRequest &request = reading.request;
    const Profile &profile = reading.profile;
    const HouseReading &house = reading.house;

    std::string out;
    out.append(wording.salutation(request.sex, escapeControls(request.name))).append("\n");

    const auto tab = [&](int index) {
        return wording.text(ResultPage::kContext, ResultPage::kTabTitles[static_cast<std::size_t>(index)]);
    };
    appendHeading(out, tab(0));
    appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Kua number:")),
                std::to_string(profile.kua));
    appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Trigram:")),
                wording.trigram(profile.trigram));
    appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Colour:")),
                wording.colour(profile.colour));
    appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Element:")),
                wording.element(profile.element));
    appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Group:")), wording.group(profile.group));
    // The schools' rules are named only when one other than the default
    // gave the reading.
    if (request.rules.yearStart != YearStart::March || request.rules.kua5 != Kua5Rule::Kun)
        out += '\n';
    if (request.rules.yearStart != YearStart::March)
        appendWrapped(out, countedYearText(request, wording));
    if (request.rules.kua5 != Kua5Rule::Kun)
        appendWrapped(out, kua5RuleText(request.rules.kua5, wording));
    out += '\n';
    appendParagraphs(out, wording.elementText(profile.element));

    appendHeading(out, tab(1));
    appendAspects(out, profile.directions, wording);
    out += '\n';
    out += drawGrid(profile.goodCells, "", colour, kIndent, nullptr, wording);

    appendHeading(out, tab(2));
    appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "House trigram:")),
                wording.trigram(house.trigram));
    appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Compass reading:")), house.compassRange);
    if (reading.mountain) {
        appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Bearing:")),
                    reading.mountain->bearing.text() + "\u00B0");
        appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Mountain:")),
                    mountainText(reading.mountain->mountain));
    }
    appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Facing direction:")),
                wording.direction(house.facing, DirectionForm::Hyphenated));
    appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Sitting direction:")),
                wording.direction(house.sitting, DirectionForm::Hyphenated));
    appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Compatibility:")),
                wording.ratingCaption(house.rating));
    appendField(out, label(wording, EH_TRANSLATE_NOOP("eh::Report", "Your trigram:")),
                wording.trigram(profile.trigram));
    if (reading.mountain && reading.mountain->nearEdge()) {
        out += '\n';
        appendWrapped(out, edgeWarningText(*reading.mountain, wording));
    }

    appendHeading(out, tab(3));
    appendAspects(out, house.directions, wording);
    out += '\n';
    out += drawGrid(house.goodCells, wording.trigram(house.trigram), colour, "", &house, wording);
    return out;
}

}  // namespace eh::cli

#include "report.h"

#include <span>
#include <string_view>

#include "directions.h"
#include "grid.h"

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

void Aspects(std::string &out, std::span<const LabelState, kAspectCount> directions)
{
    for (std::size_t i = 0; i < kAspectCount; ++i)
        Field(out, kAspectCaptions[i], directions[i].caption, kAspectColumn);
}

}  // namespace

std::string ReportText(const ResultPage &page, bool colour)
{
    std::string out;
    out.append(page.lblName.caption).append("\n");

    Heading(out, ResultPage::kTabTitles[0]);
    Field(out, "Kua number:", page.lblFengShuiKuaNo.caption);
    Field(out, "Trigram:", page.lblFengShuiTrigram.caption);
    Field(out, "Colour:", page.lblFengShuiColour.caption);
    Field(out, "Element:", page.lblFengShuiElement.caption);
    Field(out, "Group:", page.lblFengShuiGroup.caption);
    out += '\n';
    Text(out, page.lblElementDesc.caption);

    Heading(out, ResultPage::kTabTitles[1]);
    Aspects(out, std::span<const LabelState, kAspectCount>(&page.lblDirection[9], kAspectCount));
    out += '\n';
    out += DrawGrid(std::span<const LabelState, 9>(page.lblDirection.data(), 9), colour, kIndent);

    Heading(out, ResultPage::kTabTitles[2]);
    Field(out, "House trigram:", page.lblResult_House[0].caption);
    Field(out, "Compass reading:", page.lblResult_House[1].caption);
    Field(out, "Facing direction:", page.lblResult_House[2].caption);
    Field(out, "Sitting direction:", page.lblResult_House[3].caption);
    Field(out, "Compatibility:", page.lblResult_House[4].caption);
    Field(out, "Your trigram:", page.lblResult_House[13].caption);

    Heading(out, ResultPage::kTabTitles[3]);
    Aspects(out, std::span<const LabelState, kAspectCount>(&page.lblResult_House[5], kAspectCount));
    out += '\n';
    out += DrawGrid(page.lblDirection_House, colour, "", &page.lblDirection_Facing_Sitting);
    return out;
}

}  // namespace eh::cli

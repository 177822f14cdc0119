// Writing and reading the six scrambled lines of a saved reading, and the
// two that follow when the house has a bearing and a year of completion.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "reading_file.h"

#include "birth_date.h"
#include "flying_stars.h"
#include "house.h"
#include "request.h"
#include "translate_noop.h"

namespace eh {
namespace {

constexpr std::size_t kLineCount = 6;
// A reading with a bearing and the year its house was completed keeps them
// in two more lines; a reader of six lines never looks past the sixth.
constexpr std::size_t kLineCountWithHouse = 8;
constexpr std::string_view kLineEnd = "\r\n";
// Only these bytes have an image under the scramble.
constexpr unsigned char kHighestStorableByte = 170;

struct FileLines {
    std::array<std::string_view, kLineCountWithHouse> lines;
    std::size_t count = 0;
};

// Lines end at CR LF; a lone LF and a last line without an end are accepted
// too, since such files come from hand edits and other tools. Whatever
// follows the eighth line is not part of the reading.
FileLines splitLines(std::string_view bytes)
{
    FileLines file;
    while (!bytes.empty() && file.count < kLineCountWithHouse) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        file.lines[file.count++] = line;
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return file;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int numberIn(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// Exactly the texts of the day list: "1" to "31", no leading zero.
bool isListedDay(std::string_view text)
{
    if (text.empty() || text.size() > 2 || text[0] == '0' || !std::ranges::all_of(text, isDigit)) {
        return false;
    }
    return numberIn(text) <= kDaysListed;
}

// Any four digits: a January birth in the first listed year is stored as
// the year before it, so the year list alone is too narrow.
bool isFourDigitYear(std::string_view text)
{
    return text.size() == 4 && std::ranges::all_of(text, isDigit);
}

bool isCompassIndex(std::string_view text)
{
    return text.size() == 1 && text[0] >= '0' && text[0] < '0' + kCompassCount;
}

// pattern says which line it is with %1.
Error invalidLine(int lineNumber, const char *pattern)
{
    return failure(Phrase{pattern, {std::to_string(lineNumber)}}, InputField::File);
}

// The counted year as the file holds it: four digits, leading zeros kept.
std::string yearText(int year)
{
    std::string text = std::to_string(year);
    if (text.size() < 4)
        text.insert(0, 4 - text.size(), '0');
    return text;
}

// The bearing and the year of completion from lines 7 and 8. Lines that are
// not both valid, or a bearing outside the stored range, are passed over as
// a reader of six lines would pass over them.
void readHouseLines(ReadingRequest &request, std::string_view bearing, std::string_view completed)
{
    const std::optional<int> tenths = parseBearingTenths(bearing);
    if (!tenths || compassIndexForBearing(*tenths) != request.compassIndex)
        return;
    if (!isFourDigitYear(completed) || !periodOfYear(numberIn(completed)))
        return;
    request.bearingTenths = tenths;
    request.completedYear = numberIn(completed);
}

void appendLine(std::string &file, std::string_view utf8)
{
    file += scrambleText(utf8ToCp1252(utf8));
    file += kLineEnd;
}

}  // namespace

StoredName nameAsStored(std::string_view name)
{
    std::string bytes = utf8ToCp1252(name);
    std::erase_if(bytes, [](char byte) { return static_cast<unsigned char>(byte) > kHighestStorableByte; });
    // Whatever was dropped on the way, invalid UTF-8 included, makes the
    // stored text differ from the one given.
    std::string stored = cp1252ToUtf8(bytes);
    const bool lossy = stored != name;
    return {std::move(stored), lossy};
}

std::string serializeReading(const ReadingRequest &request)
{
    std::string file;
    appendLine(file, request.name);
    appendLine(file, sexName(request.sex));
    appendLine(file, monthName(request.born.month));
    appendLine(file, std::to_string(request.born.day));
    appendLine(file, yearText(request.countedYear));
    appendLine(file, std::to_string(request.compassIndex));
    if (request.bearingTenths && request.completedYear) {
        appendLine(file, bearingText(*request.bearingTenths));
        appendLine(file, std::to_string(*request.completedYear));
    }
    return file;
}

Result<std::string> serializeForSaving(const ReadingRequest &request)
{
    std::string file = serializeReading(request);
    if (file.size() <= kLargestReadingFile)
        return file;
    // Every stored letter of the name is one byte of the file.
    const std::size_t nameBytes = scrambleText(utf8ToCp1252(request.name)).size();
    const std::size_t otherBytes = file.size() - nameBytes;
    const std::size_t longestName = kLargestReadingFile > otherBytes ? kLargestReadingFile - otherBytes : 0;
    return failure(Phrase{EH_TRANSLATE_NOOP("eh::ReadingFile", "The name is too long for a reading file: it has "
                                                               "%1 letters, and a reading file holds at most %2."),
                          {std::to_string(nameBytes), std::to_string(longestName)}},
                   InputField::Name);
}

Result<ReadingRequest> parseReadingFile(std::string_view bytes)
{
    const FileLines file = splitLines(bytes);
    if (file.count == 0) {
        return failure(EH_TRANSLATE_NOOP("eh::ReadingFile", "The file is empty."), InputField::File);
    }
    if (file.count < kLineCount) {
        return failure(Phrase{EH_TRANSLATE_NOOP("eh::ReadingFile", "The file has only %1 of its %2 lines."),
                              {std::to_string(file.count), std::to_string(kLineCount)}},
                       InputField::File);
    }

    std::array<std::string, kLineCountWithHouse> text;
    std::ranges::transform(file.lines, text.begin(),
                           [](std::string_view line) { return cp1252ToUtf8(unscrambleText(line)); });
    const auto &[name, sex, month, day, year, compass, bearing, completed] = text;

    // A file that fails here is refused whole: a reading made up from some of
    // its lines would look valid and be wrong.
    const std::optional<Sex> sexValue = sexNamed(sex);
    if (!sexValue) {
        return invalidLine(2, EH_TRANSLATE_NOOP("eh::ReadingFile", "Line %1 is not a valid sex."));
    }
    const std::optional<int> monthValue = monthNamed(month);
    if (!monthValue) {
        return invalidLine(3, EH_TRANSLATE_NOOP("eh::ReadingFile", "Line %1 is not a valid month."));
    }
    if (!isListedDay(day)) {
        return invalidLine(4, EH_TRANSLATE_NOOP("eh::ReadingFile", "Line %1 is not a valid day."));
    }
    if (!isFourDigitYear(year)) {
        return invalidLine(5, EH_TRANSLATE_NOOP("eh::ReadingFile", "Line %1 is not a valid year."));
    }
    if (!isCompassIndex(compass)) {
        return invalidLine(6, EH_TRANSLATE_NOOP("eh::ReadingFile", "Line %1 is not a valid compass index."));
    }

    ReadingRequest request
        = storedRequest(name, *sexValue, numberIn(day), *monthValue, numberIn(year), compass[0] - '0');
    readHouseLines(request, bearing, completed);
    return request;
}

}  // namespace eh

// Writing and reading the six scrambled lines of a saved reading, the two
// that follow when the house has a bearing and a year of completion, and
// the key=value lines after them for whatever differs from the defaults.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reading_file.h"

#include "birth_date.h"
#include "flying_stars.h"
#include "house.h"
#include "kua.h"
#include "profile.h"
#include "request.h"
#include "translate_noop.h"
#include "year_start.h"

namespace eh {
namespace {

constexpr std::size_t kLineCount = 6;
// A reading with a bearing and the year its house was completed keeps them
// in two more lines; a reader of six lines never looks past the sixth.
constexpr std::size_t kLineCountWithHouse = 8;
constexpr std::string_view kLineEnd = "\r\n";
// Only these bytes have an image under the scramble.
constexpr unsigned char kHighestStorableByte = 170;
// After the compass index: the first six lines alone would give a wrong
// reading. Readers of six lines refuse the line, as they should.
constexpr char kMoreLinesMark = '+';

// The extension lines, "key=value", each written only when its value is not
// the default. Keys this version does not know are passed over, so a later
// one can add its own.
constexpr std::string_view kYearStartKey = "year-start";
constexpr std::string_view kKua5Key = "kua5";
constexpr std::string_view kBirthYearKey = "birth-year";
constexpr std::string_view kBearingKey = "bearing";

// Lines end at CR LF; a lone LF and a last line without an end are accepted
// too, since such files come from hand edits and other tools.
std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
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
Error invalidLine(std::size_t lineNumber, const char *pattern)
{
    return failure(Phrase{pattern, {std::to_string(lineNumber)}}, InputField::File);
}

Error invalidLine(std::size_t lineNumber, const char *pattern, std::string_view key)
{
    return failure(Phrase{pattern, {std::to_string(lineNumber), std::string(key)}}, InputField::File);
}

// The counted year as the file holds it: four digits, leading zeros kept.
std::string yearText(int year)
{
    std::string text = std::to_string(year);
    if (text.size() < 4)
        text.insert(0, 4 - text.size(), '0');
    return text;
}

// Whether a reader of the first six lines alone, which knows only the
// default rules, would get a wrong birth year or profile from them.
bool sixLinesMislead(const ReadingRequest &request)
{
    const int kua = kuaNumber(request.countedYear, request.sex);
    return request.born.year != marchBirthYear(request.born.month, request.countedYear)
        || profileRow(kua, request.rules.kua5, request.sex) != profileRow(kua, Kua5Rule::Kun, request.sex);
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
    request.bearing = Bearing::ofTenths(*tenths);
    request.completedYear = numberIn(completed);
}

struct Extension {
    std::string_view key;
    std::string_view value;
};

// "key=value", the key of small letters, digits and hyphens; nothing for
// any other line.
std::optional<Extension> extensionIn(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == 0 || equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = line.substr(0, equals);
    const bool keyLetters
        = std::ranges::all_of(key, [](char c) { return (c >= 'a' && c <= 'z') || isDigit(c) || c == '-'; });
    if (!keyLetters)
        return std::nullopt;
    return Extension{key, line.substr(equals + 1)};
}

// What the extension lines of a file say, each with the line it is on.
struct Extensions {
    std::optional<YearStart> yearStart;
    std::size_t yearStartLine = 0;
    std::optional<Kua5Rule> kua5;
    std::optional<int> birthYear;
    std::size_t birthYearLine = 0;
    std::optional<Bearing> bearing;
    std::size_t bearingLine = 0;
};

// Reads the extension lines from the 7th on. Lines 7 and 8 that are not
// extensions are the house's lines, and any other line that is not one is
// passed over, as are keys this version does not know.
Result<Extensions> readExtensions(const std::vector<std::string> &text)
{
    Extensions read;
    std::vector<std::string_view> seen;
    for (std::size_t i = kLineCount; i < text.size(); ++i) {
        const std::size_t lineNumber = i + 1;
        const std::optional<Extension> line = extensionIn(text[i]);
        if (!line)
            continue;
        const auto known = {kYearStartKey, kKua5Key, kBirthYearKey, kBearingKey};
        if (std::ranges::find(known, line->key) == known.end())
            continue;
        if (std::ranges::find(seen, line->key) != seen.end())
            return invalidLine(lineNumber,
                               EH_TRANSLATE_NOOP("eh::ReadingFile", "Line %1 gives %2 a second time."),
                               line->key);
        seen.push_back(line->key);
        const Error invalid = invalidLine(
            lineNumber, EH_TRANSLATE_NOOP("eh::ReadingFile", "Line %1 has an invalid value for %2."),
            line->key);
        if (line->key == kYearStartKey) {
            read.yearStart = yearStartNamed(line->value);
            read.yearStartLine = lineNumber;
            if (!read.yearStart)
                return invalid;
        } else if (line->key == kKua5Key) {
            read.kua5 = kua5Named(line->value);
            if (!read.kua5)
                return invalid;
        } else if (line->key == kBirthYearKey) {
            if (!isFourDigitYear(line->value) || numberIn(line->value) < kFirstListedYear
                || numberIn(line->value) > kLastListedYear)
                return invalid;
            read.birthYear = numberIn(line->value);
            read.birthYearLine = lineNumber;
        } else {
            read.bearing = Bearing::parse(line->value);
            read.bearingLine = lineNumber;
            if (!read.bearing)
                return invalid;
        }
    }
    return read;
}

// Sets the rules, the birth year and the bearing the extension lines give,
// each checked against the lines before.
Status applyExtensions(ReadingRequest &request, const Extensions &read)
{
    const auto invalid = [](std::size_t lineNumber, std::string_view key) {
        return invalidLine(lineNumber,
                           EH_TRANSLATE_NOOP("eh::ReadingFile", "Line %1 has an invalid value for %2."), key);
    };
    request.rules.yearStart = read.yearStart.value_or(YearStart::March);
    request.rules.kua5 = read.kua5.value_or(Kua5Rule::Kun);
    if (read.birthYear) {
        // The counted year must be the one the birth year gives.
        const BirthDate born{request.born.day, request.born.month, *read.birthYear};
        if (countedYear(born, request.rules.yearStart) != request.countedYear)
            return invalid(read.birthYearLine, kBirthYearKey);
        request.born.year = *read.birthYear;
    } else if (request.rules.yearStart != YearStart::March) {
        // Only the March rule gives the birth year from the counted year.
        return invalidLine(
            read.yearStartLine,
            EH_TRANSLATE_NOOP("eh::ReadingFile", "Line %1 needs the line %2, which the file does not have."),
            kBirthYearKey);
    }
    if (read.bearing) {
        // Lines 7 and 8 hold the bearing cut to tenths.
        const bool outsideRange = compassIndexForBearing(read.bearing->tenths()) != request.compassIndex;
        if (outsideRange || (request.bearing && request.bearing->tenths() != read.bearing->tenths()))
            return invalid(read.bearingLine, kBearingKey);
        request.bearing = read.bearing;
    }
    return Done{};
}

void appendLine(std::string &file, std::string_view utf8)
{
    file += scrambleText(utf8ToCp1252(utf8));
    file += kLineEnd;
}

void appendExtension(std::string &file, std::string_view key, std::string_view value)
{
    appendLine(file, std::string(key) + "=" + std::string(value));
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
    std::string compass = std::to_string(request.compassIndex);
    if (sixLinesMislead(request))
        compass += kMoreLinesMark;
    appendLine(file, compass);
    const bool houseLines = request.bearing && request.completedYear;
    if (houseLines) {
        appendLine(file, bearingText(request.bearing->tenths()));
        appendLine(file, std::to_string(*request.completedYear));
    }
    if (request.rules.yearStart != YearStart::March)
        appendExtension(file, kYearStartKey, yearStartName(request.rules.yearStart));
    if (request.rules.kua5 != Kua5Rule::Kun)
        appendExtension(file, kKua5Key, kua5Name(request.rules.kua5));
    if (request.rules.yearStart != YearStart::March
        || request.born.year != marchBirthYear(request.born.month, request.countedYear))
        appendExtension(file, kBirthYearKey, yearText(request.born.year));
    if (request.bearing && (!houseLines || !request.bearing->finerDigits().empty()))
        appendExtension(file, kBearingKey, request.bearing->text());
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
    return failure(Phrase{EH_TRANSLATE_NOOP("eh::ReadingFile",
                                            "The name is too long for a reading file: it has "
                                            "%1 letters, and a reading file holds at most %2."),
                          {std::to_string(nameBytes), std::to_string(longestName)}},
                   InputField::Name);
}

Result<ReadingRequest> parseReadingFile(std::string_view bytes)
{
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.empty()) {
        return failure(EH_TRANSLATE_NOOP("eh::ReadingFile", "The file is empty."), InputField::File);
    }
    if (lines.size() < kLineCount) {
        return failure(Phrase{EH_TRANSLATE_NOOP("eh::ReadingFile", "The file has only %1 of its %2 lines."),
                              {std::to_string(lines.size()), std::to_string(kLineCount)}},
                       InputField::File);
    }

    std::vector<std::string> text(std::max(lines.size(), kLineCountWithHouse));
    std::ranges::transform(lines, text.begin(),
                           [](std::string_view line) { return cp1252ToUtf8(unscrambleText(line)); });
    const std::string &name = text[0];
    const std::string &sex = text[1];
    const std::string &month = text[2];
    const std::string &day = text[3];
    const std::string &year = text[4];
    std::string_view compass = text[5];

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
    const bool marked = compass.ends_with(kMoreLinesMark);
    if (marked)
        compass.remove_suffix(1);
    if (!isCompassIndex(compass)) {
        return invalidLine(6, EH_TRANSLATE_NOOP("eh::ReadingFile", "Line %1 is not a valid compass index."));
    }

    ReadingRequest request
        = storedRequest(name, *sexValue, numberIn(day), *monthValue, numberIn(year), compass[0] - '0');
    // Lines 7 and 8 are the house's unless either is an extension line.
    if (!extensionIn(text[6]) && !extensionIn(text[7]))
        readHouseLines(request, text[6], text[7]);
    const Result<Extensions> extensions = readExtensions(text);
    if (!extensions)
        return extensions.error();
    if (const Status applied = applyExtensions(request, *extensions); !applied)
        return applied.error();
    // The mark says the six lines alone mislead: the lines that set them
    // right must be there, and be lines this version knows.
    if (marked && !sixLinesMislead(request)) {
        return invalidLine(6,
                           EH_TRANSLATE_NOOP("eh::ReadingFile",
                                             "Line %1 calls for more lines than the file has, or lines "
                                             "that this version does not know."));
    }
    return request;
}

}  // namespace eh

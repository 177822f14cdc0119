// Readings made under other rules than the defaults, or with a bearing that
// lines 7 and 8 cannot hold: what the file holds, that it opens as the
// same reading, and what a reader of the older format makes of it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "flying_stars.h"
#include "reading.h"
#include "reading_file.h"
#include "request.h"

namespace eh {
namespace {

// The plain lines of a file.
std::vector<std::string> LinesOf(std::string_view file)
{
    std::vector<std::string> lines;
    while (!file.empty()) {
        const std::size_t end = file.find("\r\n");
        lines.push_back(unscrambleText(file.substr(0, end)));
        file.remove_prefix(end == std::string_view::npos ? file.size() : end + 2);
    }
    return lines;
}

struct Birth {
    const char *what;
    Sex sex;
    BirthDate born;
};

// Either side of Lichun and the lunar new year, 29 February, and the two
// people whom the Kua 5 rule concerns.
const Birth kBirths[] = {
    {"Kua 5 woman", Sex::Female, {1, 3, 1972}},
    {"Kua 5 man", Sex::Male, {1, 6, 1977}},
    {"29 February", Sex::Female, {29, 2, 1972}},
    {"after Lichun, before the lunar new year", Sex::Male, {9, 2, 2024}},
    {"on Lichun", Sex::Female, {4, 2, 2024}},
    {"January, Kua 5 woman under every rule", Sex::Female, {10, 1, 1973}},
    {"January 1900", Sex::Male, {15, 1, 1900}},
};

struct Facing {
    const char *what;
    int compassIndex;
    std::optional<Bearing> bearing;
    std::optional<int> completed;
};

const Facing kFacings[] = {
    {"index", 0, std::nullopt, std::nullopt},
    {"bearing", 0, Bearing::parse("183.5"), std::nullopt},
    {"bearing with hundredths", 0, Bearing::parse("160.55"), std::nullopt},
    {"bearing and year", 0, Bearing::parse("183.5"), 2026},
    {"bearing with hundredths and year", 5, Bearing::parse("25.55"), 2010},
};

const SchoolRules kRules[] = {
    {YearStart::March, Kua5Rule::Kun},        {YearStart::March, Kua5Rule::BySex},
    {YearStart::Lichun, Kua5Rule::Kun},       {YearStart::Lichun, Kua5Rule::BySex},
    {YearStart::LunarNewYear, Kua5Rule::Kun}, {YearStart::LunarNewYear, Kua5Rule::BySex},
};

ReadingRequest Request(const Birth &birth, const Facing &facing, const SchoolRules &rules)
{
    RequestFields fields;
    fields.name = "Ann";
    fields.born = birth.born;
    fields.sex = birth.sex;
    fields.compassIndex = facing.compassIndex;
    fields.bearing = facing.bearing;
    fields.completedYear = facing.completed;
    fields.rules = rules;
    const Result<ReadingRequest> request = validateRequest(fields);
    EXPECT_TRUE(request.ok()) << request.error().message;
    return request.value();
}

std::string Describe(const Birth &birth, const Facing &facing, const SchoolRules &rules)
{
    return std::string(birth.what) + ", " + facing.what + ", " + std::string(yearStartName(rules.yearStart))
        + ", " + std::string(kua5Name(rules.kua5));
}

TEST(ExtensionLines, EveryRuleBirthAndFacingOpensAsTheReadingSaved)
{
    for (const SchoolRules &rules : kRules) {
        for (const Birth &birth : kBirths) {
            for (const Facing &facing : kFacings) {
                const ReadingRequest saved = Request(birth, facing, rules);
                const Result<ReadingRequest> opened = parseReadingFile(serializeReading(saved));
                ASSERT_TRUE(opened.ok()) << Describe(birth, facing, rules) << ": " << opened.error().message;
                EXPECT_EQ(*opened, saved) << Describe(birth, facing, rules);
                EXPECT_EQ(computeReading(*opened), computeReading(saved)) << Describe(birth, facing, rules);
            }
        }
    }
}

TEST(ExtensionLines, TheDefaultsWriteTheSixOrEightLinesAsBefore)
{
    const SchoolRules defaults;
    for (const Birth &birth : kBirths) {
        for (const Facing &facing : kFacings) {
            const ReadingRequest request = Request(birth, facing, defaults);
            const std::vector<std::string> lines = LinesOf(serializeReading(request));
            const bool houseLines = facing.bearing && facing.completed;
            const bool finer = facing.bearing && !facing.bearing->finerDigits().empty();
            const bool bearingLine = facing.bearing && (!facing.completed || finer);
            ASSERT_EQ(lines.size(), (houseLines ? 8U : 6U) + (bearingLine ? 1U : 0U)) << facing.what;
            EXPECT_EQ(lines[4], std::to_string(request.countedYear));
            EXPECT_EQ(lines[5], std::to_string(request.compassIndex));
            if (bearingLine) {
                EXPECT_EQ(lines.back(), "bearing=" + facing.bearing->text());
            }
        }
    }
}

TEST(ExtensionLines, WriteWhatDiffersFromTheDefaultsAndMarkWhatSixLinesWouldGetWrong)
{
    struct Case {
        const char *what;
        Sex sex;
        BirthDate born;
        SchoolRules rules;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Kua 5 woman by sex: the six lines would give Kun",
         Sex::Female,
         {1, 3, 1972},
         {YearStart::March, Kua5Rule::BySex},
         {"Ann", "Female", "March", "1", "1972", "0+", "kua5=by-sex"}},
        {"Kua 5 man by sex: the six lines give the same row",
         Sex::Male,
         {1, 6, 1977},
         {YearStart::March, Kua5Rule::BySex},
         {"Ann", "Male", "June", "1", "1977", "0", "kua5=by-sex"}},
        {"Lichun, 29 February: counted 1972, which March would make 1973",
         Sex::Female,
         {29, 2, 1972},
         {YearStart::Lichun, Kua5Rule::Kun},
         {"Ann", "Female", "February", "29", "1972", "0+", "year-start=lichun", "birth-year=1972"}},
        {"lunar new year, 9 February 2024: counted 2023, as March counts",
         Sex::Male,
         {9, 2, 2024},
         {YearStart::LunarNewYear, Kua5Rule::Kun},
         {"Ann", "Male", "February", "9", "2023", "0", "year-start=lunar-new-year", "birth-year=2024"}},
        {"Lichun in June: the same year as March",
         Sex::Male,
         {1, 6, 1977},
         {YearStart::Lichun, Kua5Rule::BySex},
         {"Ann", "Male", "June", "1", "1977", "0", "year-start=lichun", "kua5=by-sex", "birth-year=1977"}},
    };
    for (const Case &c : cases) {
        const Facing index{"index", 0, std::nullopt, std::nullopt};
        const ReadingRequest request = Request({c.what, c.sex, c.born}, index, c.rules);
        EXPECT_EQ(LinesOf(serializeReading(request)), c.lines) << c.what;
    }
}

TEST(ExtensionLines, ABearingIsKeptWithOrWithoutItsYearAndToEveryDecimal)
{
    const Facing index{"index", 0, std::nullopt, std::nullopt};
    ReadingRequest request = Request({"", Sex::Male, {1, 6, 1977}}, index, {});
    request.bearing = Bearing::parse("183.5");
    EXPECT_EQ(LinesOf(serializeReading(request)),
              (std::vector<std::string>{"Ann", "Male", "June", "1", "1977", "0", "bearing=183.5"}));
    request.bearing = Bearing::parse("160.55");
    EXPECT_EQ(LinesOf(serializeReading(request)),
              (std::vector<std::string>{"Ann", "Male", "June", "1", "1977", "0", "bearing=160.55"}));
    // Lines 7 and 8 hold the tenths, as a reader of eight lines takes them;
    // the bearing as written follows.
    request.completedYear = 2026;
    EXPECT_EQ(LinesOf(serializeReading(request)),
              (std::vector<std::string>{"Ann", "Male", "June", "1", "1977", "0", "160.5", "2026",
                                        "bearing=160.55"}));
    request.bearing = Bearing::parse("183.5");
    EXPECT_EQ(LinesOf(serializeReading(request)),
              (std::vector<std::string>{"Ann", "Male", "June", "1", "1977", "0", "183.5", "2026"}));
}

// ---- Files this version reads

struct ReadCase {
    const char *what;
    std::vector<std::string_view> lines;
    SchoolRules rules;
    BirthDate born;
    std::optional<std::string> bearing;
    std::optional<int> completed;
};

TEST(ExtensionLines, ReadTheKeysItKnowsAndPassOverTheRest)
{
    const ReadCase cases[] = {
        {"six lines: the defaults, whatever the settings",
         {"Ann", "Female", "February", "29", "1971", "0"},
         {},
         {29, 2, 1972},
         std::nullopt,
         std::nullopt},
        {"a key of a later version",
         {"Ann", "Female", "March", "1", "1972", "0+", "kua5=by-sex", "birth-hour=7"},
         {YearStart::March, Kua5Rule::BySex},
         {1, 3, 1972},
         std::nullopt,
         std::nullopt},
        {"lines that are no key=value",
         {"Ann", "Female", "March", "1", "1972", "0+", "notes", "kua5=by-sex", "", "=x", "Kua5=kun"},
         {YearStart::March, Kua5Rule::BySex},
         {1, 3, 1972},
         std::nullopt,
         std::nullopt},
        {"the defaults named",
         {"Ann", "Male", "February", "9", "2023", "0", "year-start=march", "kua5=kun", "birth-year=2024"},
         {},
         {9, 2, 2024},
         std::nullopt,
         std::nullopt},
        {"keys in any order, after the house's lines",
         {"Ann", "Female", "February", "29", "1972", "0+", "183.5", "2026", "bearing=183.5",
          "birth-year=1972", "year-start=lichun"},
         {YearStart::Lichun, Kua5Rule::Kun},
         {29, 2, 1972},
         "183.5",
         2026},
        {"a finer bearing after its tenths",
         {"Ann", "Male", "June", "1", "1977", "5", "25.5", "2010", "bearing=25.550"},
         {},
         {1, 6, 1977},
         "25.55",
         2010},
        {"lines 7 and 8 passed over, the bearing kept",
         {"Ann", "Male", "June", "1", "1977", "0", "183.5", "1800", "bearing=183.5"},
         {},
         {1, 6, 1977},
         "183.5",
         std::nullopt},
        {"a bearing alone on line 7",
         {"Ann", "Male", "June", "1", "1977", "0", "bearing=160.55"},
         {},
         {1, 6, 1977},
         "160.55",
         std::nullopt},
    };
    for (const ReadCase &c : cases) {
        std::string file;
        for (const std::string_view line : c.lines)
            file += scrambleText(line) + "\r\n";
        const Result<ReadingRequest> read = parseReadingFile(file);
        ASSERT_TRUE(read.ok()) << c.what << ": " << read.error().message;
        EXPECT_EQ(read->rules, c.rules) << c.what;
        EXPECT_EQ(read->born, c.born) << c.what;
        EXPECT_EQ(read->bearing ? std::optional(read->bearing->text()) : std::nullopt, c.bearing) << c.what;
        EXPECT_EQ(read->completedYear, c.completed) << c.what;
    }
}

struct RefusedCase {
    const char *what;
    std::vector<std::string_view> lines;
    const char *error;
};

TEST(ExtensionLines, RefuseAKnownKeyWithAnInvalidValueNamingItsLine)
{
    const RefusedCase cases[] = {
        {"unknown year start",
         {"Ann", "Male", "June", "1", "1977", "0", "year-start=spring"},
         "Line 7 has an invalid value for year-start."},
        {"year start in capitals",
         {"Ann", "Male", "June", "1", "1977", "0", "year-start=Lichun", "birth-year=1977"},
         "Line 7 has an invalid value for year-start."},
        {"unknown Kua 5 rule",
         {"Ann", "Male", "June", "1", "1977", "0", "183.5", "2026", "kua5=women"},
         "Line 9 has an invalid value for kua5."},
        {"birth year of three digits",
         {"Ann", "Male", "June", "1", "1977", "0", "birth-year=977"},
         "Line 7 has an invalid value for birth-year."},
        {"birth year outside the listed years",
         {"Ann", "Male", "January", "1", "2051", "0", "year-start=lichun", "birth-year=2052"},
         "Line 8 has an invalid value for birth-year."},
        {"birth year that does not count as line 5 under the rule",
         {"Ann", "Female", "February", "29", "1972", "0+", "year-start=lichun", "birth-year=1973"},
         "Line 8 has an invalid value for birth-year."},
        {"birth year that March does not count as line 5",
         {"Ann", "Female", "February", "29", "1971", "0", "birth-year=1971"},
         "Line 7 has an invalid value for birth-year."},
        {"year start without the birth year",
         {"Ann", "Female", "February", "29", "1972", "0+", "kua5=kun", "year-start=lichun"},
         "Line 8 needs the line birth-year, which the file does not have."},
        {"bearing that is no number",
         {"Ann", "Male", "June", "1", "1977", "0", "bearing=south"},
         "Line 7 has an invalid value for bearing."},
        {"bearing of 360",
         {"Ann", "Male", "June", "1", "1977", "4", "bearing=360.0"},
         "Line 7 has an invalid value for bearing."},
        {"bearing outside the compass range",
         {"Ann", "Male", "June", "1", "1977", "1", "bearing=183.5"},
         "Line 7 has an invalid value for bearing."},
        {"bearing that is not line 7's",
         {"Ann", "Male", "June", "1", "1977", "0", "183.5", "2026", "bearing=183.45"},
         "Line 9 has an invalid value for bearing."},
        {"a key twice",
         {"Ann", "Female", "March", "1", "1972", "0+", "kua5=by-sex", "kua5=by-sex"},
         "Line 8 gives kua5 a second time."},
        {"marked, without the lines",
         {"Ann", "Female", "March", "1", "1972", "0+"},
         "Line 6 calls for more lines than the file has, or lines that this version does not know."},
        {"marked, the lines changing nothing",
         {"Ann", "Male", "June", "1", "1977", "0+", "kua5=by-sex"},
         "Line 6 calls for more lines than the file has, or lines that this version does not know."},
        {"a mark before the index",
         {"Ann", "Male", "June", "1", "1977", "+0", "kua5=by-sex"},
         "Line 6 is not a valid compass index."},
        {"two marks",
         {"Ann", "Female", "March", "1", "1972", "0++", "kua5=by-sex"},
         "Line 6 is not a valid compass index."},
    };
    for (const RefusedCase &c : cases) {
        std::string file;
        for (const std::string_view line : c.lines)
            file += scrambleText(line) + "\r\n";
        const Result<ReadingRequest> read = parseReadingFile(file);
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_EQ(read.error().message, c.error) << c.what;
        EXPECT_EQ(read.error().field, InputField::File) << c.what;
    }
}

// ---- What the reader of the older format makes of the new files

// That reader, as it was before the extension lines: at most eight lines,
// the year of birth rebuilt from the counted year by the March rule, the
// default rules, and lines 7 and 8 taken only as a valid bearing (tenths)
// and year of completion.
std::optional<ReadingRequest> OldReader(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty() && lines.size() < 8) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(cp1252ToUtf8(unscrambleText(line)));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    if (lines.size() < 6)
        return std::nullopt;
    lines.resize(8);
    const std::optional<Sex> sex = sexNamed(lines[1]);
    const std::optional<int> month = monthNamed(lines[2]);
    const auto digits = [](const std::string &text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    const std::string &compass = lines[5];
    if (!sex || !month || !digits(lines[3]) || lines[4].size() != 4 || !digits(lines[4])
        || compass.size() != 1 || compass[0] < '0' || compass[0] > '7')
        return std::nullopt;
    ReadingRequest request;
    request.name = lines[0];
    request.sex = *sex;
    request.countedYear = std::stoi(lines[4]);
    request.born = {std::stoi(lines[3]), *month, *month <= 2 ? request.countedYear + 1 : request.countedYear};
    request.compassIndex = compass[0] - '0';
    const std::optional<int> tenths = parseBearingTenths(lines[6]);
    const bool year = lines[7].size() == 4 && digits(lines[7]) && periodOfYear(std::stoi(lines[7])).ok();
    if (tenths && compassIndexForBearing(*tenths) == request.compassIndex && year) {
        request.bearing = Bearing::ofTenths(*tenths);
        request.completedYear = std::stoi(lines[7]);
    }
    return request;
}

// It either refuses the file, on its sixth line, or reads the reading that
// was saved, losing at most the rules' names, a bearing without its year,
// and a bearing's decimals beyond the tenths. It refuses only files it
// would read wrongly.
TEST(ExtensionLines, TheOlderReaderRefusesWhatItWouldReadWronglyAndReadsTheRest)
{
    for (const SchoolRules &rules : kRules) {
        for (const Birth &birth : kBirths) {
            for (const Facing &facing : kFacings) {
                const std::string what = Describe(birth, facing, rules);
                const ReadingRequest saved = Request(birth, facing, rules);
                const std::string file = serializeReading(saved);
                const Reading reading = computeReading(saved);
                ReadingRequest asDefault = saved;
                asDefault.rules = {};
                asDefault.born.year = saved.countedYear + (saved.born.month <= 2 ? 1 : 0);
                const Reading underDefaults = computeReading(asDefault);
                const bool wouldMislead
                    = asDefault.born != saved.born || underDefaults.profile != reading.profile;

                const std::optional<ReadingRequest> old = OldReader(file);
                EXPECT_EQ(old.has_value(), !wouldMislead) << what;
                if (!old) {
                    EXPECT_EQ(LinesOf(file)[5].back(), '+') << what;
                    continue;
                }
                EXPECT_EQ(old->born, saved.born) << what;
                EXPECT_EQ(old->countedYear, saved.countedYear) << what;
                const Reading oldReading = computeReading(*old);
                EXPECT_EQ(oldReading.profile, reading.profile) << what;
                EXPECT_EQ(oldReading.house, reading.house) << what;
                if (old->bearing) {
                    EXPECT_EQ(old->bearing->tenths(), saved.bearing->tenths()) << what;
                    EXPECT_EQ(oldReading.stars, reading.stars) << what;
                } else {
                    EXPECT_FALSE(saved.completedYear.has_value()) << what;
                }
            }
        }
    }
}

}  // namespace
}  // namespace eh

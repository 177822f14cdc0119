// The pieces of eighthouse-cli that carry rules of their own: reading the
// facing, the CSV reader, the fast JSON lines and the option parser.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <variant>

#include "command_line.h"
#include "csv_reader.h"
#include "facing.h"
#include "house.h"
#include "json_line.h"
#include "json_reading.h"
#include "request_text.h"
#include "stars_text.h"
#include "terminal_text.h"

using namespace eh;
using namespace eh::cli;

namespace {

struct FacingCase {
    std::string text;
    int index;  // -1 when refused
    FacingProblem problem = FacingProblem::Unknown;
};

class FacingTest : public testing::TestWithParam<FacingCase> { };

TEST_P(FacingTest, TextGivesItsCompassIndexOrIsRefused)
{
    const FacingCase &c = GetParam();
    const Result<int> facing = parseFacing(c.text);
    if (c.index >= 0) {
        ASSERT_TRUE(facing.ok()) << c.text;
        EXPECT_EQ(facing.value(), c.index) << c.text;
    } else {
        ASSERT_FALSE(facing.ok()) << c.text;
        EXPECT_EQ(facing.error().message, facingMessage(c.text, c.problem).english()) << c.text;
        EXPECT_EQ(facing.error().field, InputField::Facing) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Facings, FacingTest,
    testing::Values(
        // Indexes and the input window's range texts.
        FacingCase{"0", 0}, FacingCase{"7", 7}, FacingCase{"157.5 - 202.5", 0},
        FacingCase{"202.5 - 247.5", 1}, FacingCase{"247.5 - 292.5", 2}, FacingCase{"292.5 - 337.5", 3},
        FacingCase{"337.5 - 22.5", 4}, FacingCase{"22.5 - 67.5", 5}, FacingCase{"67.5 - 112.5", 6},
        FacingCase{"112.5 - 157.5", 7},
        // Bearings: each range holds its lower bound, not its upper one, and
        // the North range wraps past 0.
        FacingCase{"183.5", 0}, FacingCase{"157.5", 0}, FacingCase{"157.49", 7}, FacingCase{"202.5", 1},
        FacingCase{"202.4999", 0}, FacingCase{"270.0", 2}, FacingCase{"337.5", 4}, FacingCase{"337.4", 3},
        FacingCase{"359.99", 4}, FacingCase{"0.0", 4}, FacingCase{"22.4", 4}, FacingCase{"22.5", 5},
        FacingCase{"112.5", 7}, FacingCase{"8.0", 4}, FacingCase{"183\u00B0", 0}, FacingCase{"67.5\u00B0", 6},
        // Bearings a hair below an edge stay below it, however many digits
        // they have: the sector comes from the written decimal, not from the
        // nearest binary double (which rounds these up onto the edge).
        FacingCase{"359.99999999999999", 4}, FacingCase{"359.9999999999999999999999999999", 4},
        FacingCase{"22.4999999999999999", 4}, FacingCase{"22.49999999999999999999999999999999", 4},
        FacingCase{"22.5000000000000000000001", 5}, FacingCase{"22.50000", 5},
        FacingCase{"67.4999999999999999", 5}, FacingCase{"67.5", 6}, FacingCase{"112.4999999999999999", 6},
        FacingCase{"157.4999999999999999", 7}, FacingCase{"202.4999999999999999", 0},
        FacingCase{"247.4999999999999999", 1}, FacingCase{"247.5", 2}, FacingCase{"292.4999999999999999", 2},
        FacingCase{"292.5", 3}, FacingCase{"337.4999999999999999", 3}, FacingCase{"337.50", 4},
        FacingCase{"0000337.5", 4}, FacingCase{"0.0000000000000000000001", 4}, FacingCase{"-0.0", 4},
        FacingCase{"022.5\u00B0", 5}, FacingCase{"359\u00B0", 4}, FacingCase{"00000000000000000000007", 7},
        // Refused.
        FacingCase{"8", -1, FacingProblem::IndexOutOfRange},
        FacingCase{"359", -1, FacingProblem::IndexOutOfRange},
        FacingCase{"0360.0", -1, FacingProblem::BearingOutOfRange},
        FacingCase{"360\u00B0", -1, FacingProblem::BearingOutOfRange},
        FacingCase{"-0.0000000000000000000001", -1, FacingProblem::BearingOutOfRange},
        // Digit runs past what a double or an int holds.
        FacingCase{"1" + std::string(400, '1'), -1, FacingProblem::BearingOutOfRange},
        FacingCase{std::string(400, '1') + ".0", -1, FacingProblem::BearingOutOfRange},
        FacingCase{"1" + std::string(308, '0') + ".0", -1, FacingProblem::BearingOutOfRange},
        FacingCase{"1" + std::string(308, '0'), -1, FacingProblem::BearingOutOfRange},
        FacingCase{"-" + std::string(400, '1'), -1, FacingProblem::BearingOutOfRange},
        FacingCase{"42", -1, FacingProblem::IndexOutOfRange},
        FacingCase{"360", -1, FacingProblem::BearingOutOfRange},
        FacingCase{"360.0", -1, FacingProblem::BearingOutOfRange},
        FacingCase{"-0.5", -1, FacingProblem::BearingOutOfRange},
        FacingCase{"-1", -1, FacingProblem::BearingOutOfRange}, FacingCase{"North", -1},
        FacingCase{"157.5-202.5", -1}, FacingCase{" 0", -1}, FacingCase{"", -1}, FacingCase{"1e2", -1},
        FacingCase{"nan", -1}, FacingCase{"12.", -1}, FacingCase{".5", -1}));

// ---- Text shown on a terminal

TEST(EscapeControlsTest, EscapesEveryControlCharacterAndKeepsLetters)
{
    const struct {
        std::string text;
        std::string shown;
        std::string shownKeepingLineFeeds;
    } cases[] = {
        {"plain text, \"quoted\" \\ 42", "plain text, \"quoted\" \\ 42", "plain text, \"quoted\" \\ 42"},
        {"Zo\u00EB \u4E2D \u20AC \U0001F600 \u00A0", "Zo\u00EB \u4E2D \u20AC \U0001F600 \u00A0",
         "Zo\u00EB \u4E2D \u20AC \U0001F600 \u00A0"},
        {std::string("a\0b", 3), "a\\x00b", "a\\x00b"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"\t\r\n\x07\x08\x1f\x7f", "\\x09\\x0d\\x0a\\x07\\x08\\x1f\\x7f", "\\x09\\x0d\n\\x07\\x08\\x1f\\x7f"},
        // C1 controls as UTF-8 (U+0080, U+009B, U+009F), then as bare bytes.
        {"\u0080\u009B\u009F", "\\x80\\x9b\\x9f", "\\x80\\x9b\\x9f"},
        {"\x9b"
         "31m",
         "\\x9b"
         "31m",
         "\\x9b"
         "31m"},
        // Bytes that are not valid UTF-8: overlong, surrogate, cut short.
        {"\xC0\x9B \xED\xA0\x80 \xE2\x82", "\\xc0\\x9b \\xed\\xa0\\x80 \\xe2\\x82",
         "\\xc0\\x9b \\xed\\xa0\\x80 \\xe2\\x82"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(escapeControls(c.text), c.shown) << c.text;
        EXPECT_EQ(escapeControls(c.text, LineFeeds::Keep), c.shownKeepingLineFeeds) << c.text;
    }
}

// ---- CSV

struct Record {
    std::vector<std::string> fields;
    std::uint64_t line;
    std::string problem;
    friend bool operator==(const Record &, const Record &) = default;
};

std::vector<Record> ReadAll(std::string_view text, std::size_t blockSize)
{
    std::string copy(text);
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(fmemopen(copy.data(), copy.size(), "rb"),
                                                                &std::fclose);
    CsvReader reader(file.get(), blockSize);
    CsvRecord record;
    std::vector<Record> records;
    while (reader.next(record)) {
        const auto fields = record.fields();
        records.push_back({{fields.begin(), fields.end()}, record.line, std::string(record.problem)});
    }
    return records;
}

constexpr std::string_view kAwkwardCsv = "name,sex\r\n"
                                         "\"Lee, Bo\",male\n"
                                         "\"say \"\"hi\"\"\",\"\"\n"
                                         "\n"
                                         "\"two\nlines\",x\r\n"
                                         "\"cr\r\nlf\",y\n"
                                         "\r\n"
                                         "plain \"quote,a\rb\n"
                                         "\"closed\"junk,z\n"
                                         ",\n"
                                         "\"open,never closed\nlast";

const std::vector<Record> kAwkwardRecords{
    {{"name", "sex"}, 1, ""},
    {{"Lee, Bo", "male"}, 2, ""},
    {{"say \"hi\"", ""}, 3, ""},
    {{"two\nlines", "x"}, 5, ""},
    {{"cr\r\nlf", "y"}, 7, ""},
    {{"plain \"quote", "a\rb"}, 10, ""},
    {{"closed", "z"}, 11, "text follows the closing quote of a field"},
    {{"", ""}, 12, ""},
    {{"open,never closed\nlast"}, 13, "a quoted field is not closed"},
};

TEST(CsvReaderTest, ReadsQuotedFieldsLineBreaksAndNamesTheLineWhereEachRecordStarts)
{
    EXPECT_EQ(ReadAll(kAwkwardCsv, CsvReader::kDefaultBlockSize), kAwkwardRecords);
}

TEST(CsvReaderTest, GivesTheSameRecordsWhereverTheInputIsCutIntoBlocks)
{
    for (std::size_t blockSize = 1; blockSize <= 17; ++blockSize)
        EXPECT_EQ(ReadAll(kAwkwardCsv, blockSize), kAwkwardRecords) << "block size " << blockSize;
}

TEST(CsvReaderTest, MarksAFieldTooLongToKeepInsteadOfGrowing)
{
    const std::string text = "a," + std::string(CsvReader::kMaxFieldBytes + 1, 'x') + "\nb,c\n";
    const auto records = ReadAll(text, 4096);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].problem, "a field is longer than 65536 bytes");
    EXPECT_EQ(records[1], (Record{{"b", "c"}, 2, ""}));
}

// ---- JSON

TEST(JsonLineTest, EscapesStringsExactlyAsTheJsonLibraryDoes)
{
    std::string everyControl;
    for (int c = 0; c < 0x20; ++c)
        everyControl += static_cast<char>(c);
    for (const std::string &text : {everyControl, std::string("\"quoted\" \\ back/slash \x7F"),
                                    std::string("Zo\u00EB \u20AC \U0001F600"), std::string()}) {
        std::string escaped;
        appendJsonString(escaped, text);
        EXPECT_EQ(escaped, nlohmann::json(text).dump());
    }
}

TEST(JsonLineTest, EveryKuaNumberAndFacingGivesTheSameLineAsTheWholeJsonObject)
{
    JsonLineWriter writer;
    // Nine years in a row, for both sexes, give every Kua number; the same
    // pairs come round again to use the kept text.
    for (int round = 0; round < 2; ++round) {
        for (int year = 1970; year < 1979; ++year) {
            for (const char *sex : {"male", "female"}) {
                for (int facing = 0; facing < kCompassCount; ++facing) {
                    const std::string born = std::to_string(year) + "-03-01";
                    const std::string index = std::to_string(facing);
                    const Result<ReadingRequest> request
                        = buildRequest({"Ann \"Q\"\n", sex, born, index, {}});
                    ASSERT_TRUE(request.ok()) << request.error().message;
                    std::string line;
                    writer.append(line, request.value());
                    EXPECT_EQ(line, readingJson(computeReading(request.value())).dump() + "\n");
                }
            }
        }
    }
}

// ---- Options

// A command declared as the real ones are, for the rewriting of GNU forms.
struct TestCommand {
    CLI::App app{"test"};
    std::string name, output, color;
    bool json = false, jsonl = false;
    std::vector<std::string> operands;
    TestCommand()
    {
        app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app.add_option("--name", name);
        app.add_option("-o,--output", output);
        app.add_option("--color", color)->expected(0, 1)->default_str("always");
        app.add_flag("--json", json);
        app.add_flag("--jsonl", jsonl);
        app.add_option("operands", operands);
    }
    std::string parse(std::vector<std::string_view> arguments)
    {
        const CanonicalArguments canonical = canonicalArguments(app, arguments);
        if (!canonical.error.empty())
            return canonical.error;
        std::vector<std::string> reversed(canonical.arguments.rbegin(), canonical.arguments.rend());
        app.parse(reversed);
        return {};
    }
};

TEST(OptionsTest, TakesValuesInEveryGnuFormAndKeepsOperandsInOrder)
{
    TestCommand command;
    ASSERT_EQ(command.parse({"first", "--name=Ann", "--na", "Bo", "-ofile.eih", "--color", "--json", "--",
                             "--name", "-o", ""}),
              "");
    EXPECT_EQ(command.name, "Bo");  // the last one counts
    EXPECT_EQ(command.output, "file.eih");
    EXPECT_EQ(command.color, "always");  // the declared default when no value is given
    EXPECT_TRUE(command.json);
    EXPECT_FALSE(command.jsonl);
    EXPECT_EQ(command.operands, (std::vector<std::string>{"first", "--name", "-o", ""}));
}

TEST(OptionsTest, TakesTheNextArgumentAsAValueWhateverItLooksLike)
{
    const struct {
        std::vector<std::string_view> arguments;
        std::string name, output, color;
        std::vector<std::string> operands;
    } cases[] = {
        {{"--name", "-x", "-o", "--json"}, "-x", "--json", "", {}},
        {{"--name", "", "--output=", "--color="}, "", "", "", {}},
        {{"--name", "--color", "-o", "-", "--color", "never"}, "--color", "-", "always", {"never"}},
        {{"--name=a=b", "--out", "x y", "--col=auto", "-"}, "a=b", "x y", "auto", {"-"}},
    };
    for (const auto &c : cases) {
        TestCommand command;
        ASSERT_EQ(command.parse(c.arguments), "");
        EXPECT_EQ(command.name, c.name);
        EXPECT_EQ(command.output, c.output);
        EXPECT_EQ(command.color, c.color);
        EXPECT_EQ(command.operands, c.operands);
    }
}

TEST(OptionsTest, RefusesUnknownAmbiguousAndIncompleteOptions)
{
    const auto error = [](std::vector<std::string_view> arguments) { return TestCommand().parse(arguments); };
    EXPECT_EQ(error({"--bogus"}), "unrecognized option '--bogus'");
    EXPECT_EQ(error({"--js"}), "option '--js' is ambiguous");
    EXPECT_EQ(error({"--name"}), "option '--name' requires an argument");
    EXPECT_EQ(error({"--json=1"}), "option '--json' doesn't allow an argument");
    EXPECT_EQ(error({"-x"}), "invalid option -- 'x'");
    EXPECT_EQ(error({"-o"}), "option requires an argument -- 'o'");
    EXPECT_EQ(error({"--json", "--jsonl"}), "");
}

}  // namespace

namespace {

// Today by the clock is checked as a date given with --on is: a clock set
// far off gives a message asking for --on instead of stars for a year the
// calendar is not computed for.
TEST(StarsDateTest, TodayOutsideTheComputedYearsIsRefusedWithAMessage)
{
    struct Case {
        BirthDate today;
        bool ok;
    };
    const Case cases[] = {
        {{15, 7, 1}, false},    {{31, 12, 1863}, false}, {{1, 1, 1864}, true},  {{13, 12, 2026}, true},
        {{31, 12, 2100}, true}, {{1, 1, 2101}, false},   {{1, 1, 9999}, false},
    };
    for (const Case &c : cases) {
        const Result<BirthDate> checked = checkedToday(c.today);
        ASSERT_EQ(checked.ok(), c.ok) << c.today.year;
        if (c.ok) {
            EXPECT_EQ(*checked, c.today);
        }
    }
    EXPECT_EQ(checkedToday({15, 7, 1}).error().message,
              "The system date, 0001-07-15, lies outside the years 1864 to 2100 that the stars are computed "
              "for; give the date with --on YYYY-MM-DD");
}

TEST(StarsDateTest, DateGivenMustBeWrittenSoAndLieInTheYears)
{
    EXPECT_EQ(*starsDate(std::string("2026-12-13")), (BirthDate{13, 12, 2026}));
    EXPECT_EQ(*starsDate(std::string("1864-01-01")), (BirthDate{1, 1, 1864}));
    EXPECT_EQ(starsDate(std::string("1863-12-31")).error().message,
              "The date \"1863-12-31\" is not a date from 1864 to 2100");
    EXPECT_EQ(starsDate(std::string("2101-01-01")).error().message,
              "The date \"2101-01-01\" is not a date from 1864 to 2100");
    EXPECT_EQ(starsDate(std::string("13.12.2026")).error().message,
              "The date \"13.12.2026\" is not written YYYY-MM-DD");
}

}  // namespace

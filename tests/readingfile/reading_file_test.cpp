#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "reading_file.h"
#include "request.h"

namespace eh {
namespace {

using namespace std::string_literals;

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// A file of the given plain (code-page) lines, each scrambled and ended the
// way the writer ends it.
std::string FileOf(std::initializer_list<std::string_view> plainLines, std::string_view lineEnd = "\r\n")
{
    std::string file;
    for (const std::string_view line : plainLines) {
        file += scrambleText(line);
        file += lineEnd;
    }
    return file;
}

// A request written with the texts a file holds.
ReadingRequest MakeReading(std::string name, std::string_view sex, std::string_view month,
                           const std::string &day, const std::string &year, int compassIndex)
{
    return storedRequest(std::move(name), sexNamed(sex).value(), std::stoi(day), monthNamed(month).value(),
                         std::stoi(year), compassIndex);
}

// What a refusal says; empty for a success.
std::string messageOf(const Result<ReadingRequest> &result)
{
    return result ? std::string() : result.error().message;
}

const ReadingRequest kAnn = MakeReading("Ann", "Female", "January", "10", "1969", 3);

// ---- Writing

TEST(SerializeReading, WritesSixScrambledLinesEachEndedByCrLf)
{
    const std::string expected = Bytes({
        0x96, 0xC3, 0xC3, 0x0D, 0x0A,  // Ann
        0x9B, 0xBA, 0xC2, 0xB6, 0xC1, 0xBA, 0x0D, 0x0A,  // Female
        0x9F, 0xB6, 0xC3, 0xCA, 0xB6, 0xC7, 0xCE, 0x0D, 0x0A,  // January
        0x86, 0x85, 0x0D, 0x0A,  // 10
        0x86, 0x8E, 0x8B, 0x8E, 0x0D, 0x0A,  // 1969
        0x88, 0x0D, 0x0A,  // 3
    });
    EXPECT_EQ(serializeReading(kAnn), expected);
}

TEST(SerializeReading, WritesBearingAndYearOfCompletionAsTwoMoreLines)
{
    // Ann's range is 292.5 - 337.5.
    const std::string sixLines = serializeReading(kAnn);
    ReadingRequest withBearing = kAnn;
    withBearing.bearing = Bearing::ofTenths(3000);
    // A bearing alone follows the six lines as a line of its own, which a
    // reader of eight lines passes over; a year alone is not written.
    EXPECT_EQ(serializeReading(withBearing), sixLines + FileOf({"bearing=300.0"}));
    ReadingRequest withYear = kAnn;
    withYear.completedYear = 2030;
    EXPECT_EQ(serializeReading(withYear), sixLines);

    withBearing.completedYear = 2030;
    EXPECT_EQ(serializeReading(withBearing),
              sixLines
                  + Bytes({
                      0x88, 0x85, 0x85, 0x83, 0x85, 0x0D, 0x0A,  // 300.0
                      0x87, 0x85, 0x88, 0x85, 0x0D, 0x0A,  // 2030
                  }));
    const Result<ReadingRequest> read = parseReadingFile(serializeReading(withBearing));
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(*read, withBearing);
    const Result<ReadingRequest> old = parseReadingFile(sixLines);
    ASSERT_TRUE(old.ok()) << old.error().message;
    EXPECT_EQ(*old, kAnn);
    EXPECT_FALSE(old->bearing.has_value());
    EXPECT_FALSE(old->completedYear.has_value());
}

TEST(SerializeReading, WritesAnEmptyNameAsAnEmptyLine)
{
    const ReadingRequest reading = MakeReading("", "Male", "May", "1", "1900", 0);
    EXPECT_EQ(serializeReading(reading), FileOf({"", "Male", "May", "1", "1900", "0"}));
}

TEST(SerializeReading, WritesNameCharactersInTheCodePageAndLeavesOutTheRest)
{
    // "\u00AA" is byte 170, the last one the scramble can hold; é is above it.
    const ReadingRequest reading = MakeReading("Zo\u00EB \u20AC\u00AA \u4F1F", "Male", "May", "1", "1900", 7);
    EXPECT_EQ(serializeReading(reading), FileOf({"Zo \x80\xAA ", "Male", "May", "1", "1900", "7"}));
}

// ---- Reading a good file

TEST(ParseReadingFile, ReadsTheSixFieldsOfAWrittenFile)
{
    const Result<ReadingRequest> parsed = parseReadingFile(serializeReading(kAnn));
    ASSERT_TRUE(parsed) << messageOf(parsed);
    EXPECT_EQ(*parsed, kAnn);
}

TEST(ParseReadingFile, ReadsEveryCompassIndexAndMonth)
{
    const std::vector<std::string> months
        = {"January", "February", "March",     "April",   "May",      "June",
           "July",    "August",   "September", "October", "November", "December"};
    for (std::size_t i = 0; i < months.size(); ++i) {
        const ReadingRequest reading
            = MakeReading("X", "Male", months[i], "1", "2000", static_cast<std::int16_t>(i % 8));
        const Result<ReadingRequest> parsed = parseReadingFile(serializeReading(reading));
        ASSERT_TRUE(parsed) << months[i] << ": " << messageOf(parsed);
        EXPECT_EQ(*parsed, reading);
    }
}

TEST(ParseReadingFile, KeepsEveryCodePageCharacterTheScrambleCanHold)
{
    std::string allCharacters;
    for (int byte = 0; byte <= 170; ++byte) {
        const std::string utf8 = cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
        allCharacters += utf8;
        const ReadingRequest reading = MakeReading("A" + utf8 + "B", "Male", "May", "1", "1900", 0);
        const Result<ReadingRequest> parsed = parseReadingFile(serializeReading(reading));
        ASSERT_TRUE(parsed) << "byte " << byte << ": " << messageOf(parsed);
        EXPECT_EQ(parsed->name, reading.name) << "byte " << byte;
    }
    // All at once, line ends among them.
    const ReadingRequest reading = MakeReading(allCharacters, "Female", "May", "1", "1900", 0);
    const Result<ReadingRequest> parsed = parseReadingFile(serializeReading(reading));
    ASSERT_TRUE(parsed) << messageOf(parsed);
    EXPECT_EQ(parsed->name, allCharacters);
}

struct AcceptedFile {
    std::string_view what;
    std::string bytes;
    ReadingRequest reading;
};

void PrintTo(const AcceptedFile &param, std::ostream *out)
{
    *out << param.what;
}

class AcceptedFiles : public testing::TestWithParam<AcceptedFile> { };

TEST_P(AcceptedFiles, GiveTheReadingAsStored)
{
    const Result<ReadingRequest> parsed = parseReadingFile(GetParam().bytes);
    ASSERT_TRUE(parsed) << GetParam().what << ": " << messageOf(parsed);
    EXPECT_EQ(*parsed, GetParam().reading) << GetParam().what;
}

const ReadingRequest kBob = MakeReading("Bob", "Male", "June", "15", "1980", 5);

// Bob's house faces 45.0 degrees, in his range 22.5 - 67.5, and was
// completed in 2030.
ReadingRequest WithHouse(ReadingRequest request, int bearingTenths, int completed)
{
    request.bearing = Bearing::ofTenths(bearingTenths);
    request.completedYear = completed;
    return request;
}
const ReadingRequest kBobsHouse = WithHouse(kBob, 450, 2030);

INSTANTIATE_TEST_SUITE_P(
    ParseReadingFile, AcceptedFiles,
    testing::Values(
        AcceptedFile{"date the input window refuses", FileOf({"Bob", "Male", "April", "31", "2001", "4"}),
                     MakeReading("Bob", "Male", "April", "31", "2001", 4)},
        AcceptedFile{"January birth in the first listed year",
                     FileOf({"Bob", "Male", "January", "5", "1899", "0"}),
                     MakeReading("Bob", "Male", "January", "5", "1899", 0)},
        AcceptedFile{"empty name", FileOf({"", "Female", "June", "15", "1980", "7"}),
                     MakeReading("", "Female", "June", "15", "1980", 7)},
        AcceptedFile{"lines ended by LF only", FileOf({"Bob", "Male", "June", "15", "1980", "5"}, "\n"),
                     kBob},
        AcceptedFile{"no end after the last line",
                     FileOf({"Bob", "Male", "June", "15", "1980"}) + scrambleText("5"), kBob},
        AcceptedFile{"mixed line ends",
                     scrambleText("Bob") + "\n" + FileOf({"Male", "June", "15", "1980", "5"}), kBob},
        AcceptedFile{"anything after the sixth line",
                     FileOf({"Bob", "Male", "June", "15", "1980", "5", "extra"}) + "\x01garbage", kBob},
        AcceptedFile{"bytes below 85 in the lines",
                     FileOf({"Bob", "Male", "June", "15", "1980"}) + "\x01" + scrambleText("5")
                         + " \r\x54\r\n" + "\0"s,
                     kBob},
        AcceptedFile{"stray bytes inside the sex line",
                     FileOf({"Bob"}) + Bytes({0xA2, 0x20, 0xB6, 0x00, 0xC1, 0xBA}) + "\r\n"
                         + FileOf({"June", "15", "1980", "5"}),
                     kBob},
        AcceptedFile{"bearing and year of completion after the six lines",
                     FileOf({"Bob", "Male", "June", "15", "1980", "5", "45.0", "2030"}), kBobsHouse},
        AcceptedFile{"anything after the eighth line",
                     FileOf({"Bob", "Male", "June", "15", "1980", "5", "45.0", "2030", "extra"}), kBobsHouse},
        AcceptedFile{"first and last years of the periods",
                     FileOf({"Bob", "Male", "June", "15", "1980", "5", "22.5", "1864"}),
                     WithHouse(kBob, 225, 1864)},
        AcceptedFile{"a bearing outside the stored range is passed over",
                     FileOf({"Bob", "Male", "June", "15", "1980", "5", "183.5", "2030"}), kBob},
        AcceptedFile{"a year outside the periods is passed over",
                     FileOf({"Bob", "Male", "June", "15", "1980", "5", "45.0", "2044"}), kBob},
        AcceptedFile{"a year that is not four digits is passed over",
                     FileOf({"Bob", "Male", "June", "15", "1980", "5", "45.0", "203"}), kBob},
        AcceptedFile{"a bearing alone is passed over",
                     FileOf({"Bob", "Male", "June", "15", "1980", "5", "45.0"}), kBob},
        AcceptedFile{"name with code-page characters",
                     FileOf({"\x80\x8A\xAA", "Male", "June", "15", "1980", "5"}),
                     MakeReading("\u20AC\u0160\u00AA", "Male", "June", "15", "1980", 5)}));

// ---- Refused files

struct RefusedFile {
    std::string_view what;
    std::string bytes;
    std::string_view error;
};

void PrintTo(const RefusedFile &param, std::ostream *out)
{
    *out << param.what;
}

class RefusedFiles : public testing::TestWithParam<RefusedFile> { };

TEST_P(RefusedFiles, GiveNoReadingAndSayWhatIsWrong)
{
    const Result<ReadingRequest> parsed = parseReadingFile(GetParam().bytes);
    EXPECT_FALSE(parsed) << GetParam().what;
    EXPECT_EQ(messageOf(parsed), GetParam().error) << GetParam().what;
}

RefusedFile Refused(std::string_view what, std::initializer_list<std::string_view> lines,
                    std::string_view error)
{
    return {what, FileOf(lines), error};
}

INSTANTIATE_TEST_SUITE_P(
    ShortFiles, RefusedFiles,
    testing::Values(
        RefusedFile{"no bytes", "", "The file is empty."},
        Refused("three lines", {"Bob", "Male", "June"}, "The file has only 3 of its 6 lines."),
        RefusedFile{"five lines, the sixth missing its text", FileOf({"Bob", "Male", "June", "15", "1980"}),
                    "The file has only 5 of its 6 lines."},
        RefusedFile{"a line of garbage", "\x01\xFF\x7F\x00garbage"s, "The file has only 1 of its 6 lines."},
        RefusedFile{"one line end", "\r\n", "The file has only 1 of its 6 lines."}));

INSTANTIATE_TEST_SUITE_P(
    GarbageFiles, RefusedFiles,
    testing::Values(RefusedFile{"plain text, not scrambled", "Bob\r\nMale\r\nJune\r\n15\r\n1980\r\n5\r\n",
                                "Line 2 is not a valid sex."},
                    RefusedFile{"six empty lines", "\r\n\r\n\r\n\r\n\r\n\r\n", "Line 2 is not a valid sex."},
                    RefusedFile{"scrambled twice",
                                FileOf({scrambleText("Bob"), scrambleText("Male"), scrambleText("June"),
                                        scrambleText("15"), scrambleText("1980"), scrambleText("5")}),
                                "Line 2 is not a valid sex."},
                    Refused("every line wrong, the first is named", {"", "M", "Jun", "0", "80", "9"},
                            "Line 2 is not a valid sex.")));

INSTANTIATE_TEST_SUITE_P(
    WrongSex, RefusedFiles,
    testing::Values(Refused("lower case", {"Bob", "male", "June", "15", "1980", "5"},
                            "Line 2 is not a valid sex."),
                    Refused("trailing space", {"Bob", "Female ", "June", "15", "1980", "5"},
                            "Line 2 is not a valid sex."),
                    Refused("letter", {"Bob", "F", "June", "15", "1980", "5"}, "Line 2 is not a valid sex."),
                    Refused("empty", {"Bob", "", "June", "15", "1980", "5"}, "Line 2 is not a valid sex.")));

INSTANTIATE_TEST_SUITE_P(
    WrongMonth, RefusedFiles,
    testing::Values(
        Refused("lower case", {"Bob", "Male", "june", "15", "1980", "5"}, "Line 3 is not a valid month."),
        Refused("abbreviated", {"Bob", "Male", "Jun", "15", "1980", "5"}, "Line 3 is not a valid month."),
        Refused("number", {"Bob", "Male", "6", "15", "1980", "5"}, "Line 3 is not a valid month."),
        Refused("empty", {"Bob", "Male", "", "15", "1980", "5"}, "Line 3 is not a valid month.")));

INSTANTIATE_TEST_SUITE_P(
    WrongDay, RefusedFiles,
    testing::Values(
        Refused("zero", {"Bob", "Male", "June", "0", "1980", "5"}, "Line 4 is not a valid day."),
        Refused("leading zero", {"Bob", "Male", "June", "05", "1980", "5"}, "Line 4 is not a valid day."),
        Refused("32", {"Bob", "Male", "June", "32", "1980", "5"}, "Line 4 is not a valid day."),
        Refused("three digits", {"Bob", "Male", "June", "100", "1980", "5"}, "Line 4 is not a valid day."),
        Refused("leading space", {"Bob", "Male", "June", " 1", "1980", "5"}, "Line 4 is not a valid day."),
        Refused("sign", {"Bob", "Male", "June", "+1", "1980", "5"}, "Line 4 is not a valid day."),
        Refused("letters", {"Bob", "Male", "June", "1a", "1980", "5"}, "Line 4 is not a valid day."),
        Refused("empty", {"Bob", "Male", "June", "", "1980", "5"}, "Line 4 is not a valid day.")));

INSTANTIATE_TEST_SUITE_P(
    WrongYear, RefusedFiles,
    testing::Values(
        Refused("three digits", {"Bob", "Male", "June", "15", "198", "5"}, "Line 5 is not a valid year."),
        Refused("five digits", {"Bob", "Male", "June", "15", "19800", "5"}, "Line 5 is not a valid year."),
        Refused("letter", {"Bob", "Male", "June", "15", "19a0", "5"}, "Line 5 is not a valid year."),
        Refused("sign", {"Bob", "Male", "June", "15", "-980", "5"}, "Line 5 is not a valid year."),
        Refused("trailing space", {"Bob", "Male", "June", "15", "1980 ", "5"}, "Line 5 is not a valid year."),
        Refused("empty", {"Bob", "Male", "June", "15", "", "5"}, "Line 5 is not a valid year.")));

INSTANTIATE_TEST_SUITE_P(
    WrongCompassIndex, RefusedFiles,
    testing::Values(
        Refused("8", {"Bob", "Male", "June", "15", "1980", "8"}, "Line 6 is not a valid compass index."),
        Refused("negative", {"Bob", "Male", "June", "15", "1980", "-1"},
                "Line 6 is not a valid compass index."),
        Refused("leading zero", {"Bob", "Male", "June", "15", "1980", "07"},
                "Line 6 is not a valid compass index."),
        Refused("trailing space", {"Bob", "Male", "June", "15", "1980", "1 "},
                "Line 6 is not a valid compass index."),
        Refused("letter", {"Bob", "Male", "June", "15", "1980", "a"}, "Line 6 is not a valid compass index."),
        Refused("empty", {"Bob", "Male", "June", "15", "1980", ""}, "Line 6 is not a valid compass index.")));

// ---- The name as the file holds it

struct NameCase {
    std::string_view what;
    std::string_view given;
    std::string_view stored;
    bool lossy;
};

void PrintTo(const NameCase &param, std::ostream *out)
{
    *out << param.what;
}

class StoredNames : public testing::TestWithParam<NameCase> { };

TEST_P(StoredNames, KeepOnlyWhatTheFileCanHold)
{
    const StoredName name = nameAsStored(GetParam().given);
    EXPECT_EQ(name.name, GetParam().stored) << GetParam().what;
    EXPECT_EQ(name.lossy, GetParam().lossy) << GetParam().what;
}

TEST_P(StoredNames, AreWhatReadingTheWrittenFileGivesBack)
{
    const ReadingRequest reading = MakeReading(std::string(GetParam().given), "Male", "May", "1", "1900", 0);
    const Result<ReadingRequest> parsed = parseReadingFile(serializeReading(reading));
    ASSERT_TRUE(parsed) << GetParam().what << ": " << messageOf(parsed);
    EXPECT_EQ(parsed->name, nameAsStored(GetParam().given).name) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(NameAsStored, StoredNames,
                         testing::Values(NameCase{"plain ASCII", "Ann Smith", "Ann Smith", false},
                                         NameCase{"empty", "", "", false},
                                         NameCase{"e acute, above 170", "\u00E9", "", true},
                                         NameCase{"accent inside a name", "Ren\u00E9e", "Rene", true},
                                         NameCase{"Chinese", "\u5F20\u4F1F", "", true},
                                         NameCase{"Chinese after Latin", "Zhang \u4F1F", "Zhang ", true},
                                         NameCase{"byte 170 is the last kept", "\u00AA", "\u00AA", false},
                                         NameCase{"byte 171 is the first dropped", "\u00AB", "", true},
                                         NameCase{"Windows-1252 punctuation", "\u20AC \u2019 \u0152",
                                                  "\u20AC \u2019 \u0152", false},
                                         NameCase{"invalid UTF-8", "Ann\xFF", "Ann", true}));

// ---- Saving only what open takes back

struct LongNameCase {
    const char *what;
    std::string letter;  // one stored letter, as UTF-8
    std::string dropped;  // text the file cannot hold, added to the name
};

void PrintTo(const LongNameCase &param, std::ostream *out)
{
    *out << param.what;
}

class LongNames : public testing::TestWithParam<LongNameCase> { };

std::string Repeated(const std::string &text, std::size_t count)
{
    std::string repeated;
    repeated.reserve(text.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

// The limit is the open command's own: the longest name saving accepts
// makes a file of exactly kLargestReadingFile bytes, which reads back.
TEST_P(LongNames, TheLongestSavableNameReadsBackAndOneMoreLetterIsRefused)
{
    const LongNameCase &c = GetParam();
    ReadingRequest reading = kAnn;
    reading.name.clear();
    const std::size_t longest = kLargestReadingFile - serializeReading(reading).size();

    reading.name = Repeated(c.letter, longest) + c.dropped;
    const Result<std::string> saved = serializeForSaving(reading);
    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_EQ(*saved, serializeReading(reading));
    EXPECT_EQ(saved->size(), kLargestReadingFile);
    const Result<ReadingRequest> parsed = parseReadingFile(*saved);
    ASSERT_TRUE(parsed) << messageOf(parsed);
    EXPECT_EQ(parsed->name, nameAsStored(reading.name).name);

    reading.name = Repeated(c.letter, longest + 1) + c.dropped;
    const Result<std::string> refused = serializeForSaving(reading);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message,
              "The name is too long for a reading file: it has " + std::to_string(longest + 1)
                  + " letters, and a reading file holds at most " + std::to_string(longest) + ".");
    EXPECT_EQ(refused.error().field, InputField::Name);
}

INSTANTIATE_TEST_SUITE_P(
    SerializeForSaving, LongNames,
    testing::Values(LongNameCase{"ASCII letters", "a", ""},
                    LongNameCase{"letters of three UTF-8 bytes, one in the file", "\u20AC", ""},
                    LongNameCase{"letters the file drops do not count", "b", "\u4E2D\u00E9\u00E9"}));

TEST(SerializeForSaving, GivesTheWrittenBytesOfAnOrdinaryReading)
{
    const Result<std::string> saved = serializeForSaving(kAnn);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, serializeReading(kAnn));
}

}  // namespace
}  // namespace eh

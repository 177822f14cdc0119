// validateRequest: the input checks in the input window's order, the
// trimmed name and the counted year; storedRequest: the request a reading
// file holds.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "reference_tables.h"
#include "request.h"

namespace eh {
namespace {

constexpr std::string_view kBadDate = "Please Enter Correct Date Or Month!";
constexpr std::string_view kBadDateSpaced = "Please Enter Correct Date Or Month !";
constexpr std::string_view kBadYear = "The year of birth must be from 1900 to 2050";
constexpr std::string_view kBadName = "The name is not valid UTF-8 text";
constexpr std::string_view kBadCompass = "The compass index must be 0 to 7";

// Fields that pass every check: Ann, female, 10 January 1970, compass index 0.
RequestFields goodFields()
{
    RequestFields fields;
    fields.name = "Ann";
    fields.born = BirthDate{10, 1, 1970};
    fields.sex = Sex::Female;
    fields.compassIndex = 0;
    return fields;
}

TEST(ValidateRequest, GoodFieldsGiveTheRequest)
{
    const Result<ReadingRequest> request = validateRequest(goodFields());
    ASSERT_TRUE(request.ok()) << request.error().message;
    EXPECT_EQ(*request, (ReadingRequest{"Ann", Sex::Female, {10, 1, 1970}, 1969, 0, {}, {}, {}}));
}

TEST(ValidateRequest, BearingAndYearOfCompletionGiveTheHouseChart)
{
    RequestFields fields = goodFields();
    fields.compassIndex = 0;
    fields.bearing = Bearing::ofTenths(1835);
    const Result<ReadingRequest> withoutYear = validateRequest(fields);
    ASSERT_TRUE(withoutYear.ok()) << withoutYear.error().message;
    EXPECT_FALSE(computeReading(*withoutYear).stars.has_value());

    fields.completedYear = 2030;
    const Result<ReadingRequest> request = validateRequest(fields);
    ASSERT_TRUE(request.ok()) << request.error().message;
    EXPECT_EQ(request->completedYear, 2030);
    const Reading reading = computeReading(*request);
    ASSERT_TRUE(reading.stars.has_value());
    EXPECT_EQ(reading.stars->period, 9);
    EXPECT_EQ(reading.stars->completed, 2030);
    EXPECT_EQ(kMountains[std::size_t(reading.stars->facingMountain)].name, "Wu");
    EXPECT_EQ(reading.stars->type, ChartType::DoubleSitting);
}

TEST(ValidateRequest, FirstFailingCheckGivesItsMessageAndField)
{
    // Each case spoils one field and every field after it, so only the
    // order of the checks decides which message comes out.
    const std::string_view notUtf8 = "Zo\xEB";
    const auto noSex = failure(std::string(kSpecifyYourSex), InputField::Sex);
    const auto noFacing = failure("Unknown facing");
    struct Case {
        std::string_view what;
        RequestFields fields;
        Error expected;
    };
    const Case cases[] = {
        {"empty name",
         {"", BirthDate{31, 2, 1970}, noSex, 9, {}, {}, {}},
         {std::string(kEnterYourName), InputField::Name}},
        {"name not UTF-8",
         {notUtf8, BirthDate{31, 2, 1970}, noSex, 9, {}, {}, {}},
         {std::string(kBadName), InputField::Name}},
        {"date not given",
         {"Ann", failure("Please choose a day"), noSex, 9, {}, {}, {}},
         {"Please choose a day", InputField::BirthDate}},
        {"year 1899",
         {"Ann", BirthDate{1, 3, 1899}, noSex, 9, {}, {}, {}},
         {std::string(kBadYear), InputField::BirthDate}},
        {"year 2051",
         {"Ann", BirthDate{1, 3, 2051}, noSex, 9, {}, {}, {}},
         {std::string(kBadYear), InputField::BirthDate}},
        {"year 0",
         {"Ann", BirthDate{1, 1, 0}, noSex, 9, {}, {}, {}},
         {std::string(kBadYear), InputField::BirthDate}},
        {"29 February 1901",
         {"Ann", BirthDate{29, 2, 1901}, noSex, 9, {}, {}, {}},
         {std::string(kBadDate), InputField::BirthDate}},
        {"30 February",
         {"Ann", BirthDate{30, 2, 2000}, noSex, 9, {}, {}, {}},
         {std::string(kBadDate), InputField::BirthDate}},
        {"31 June",
         {"Ann", BirthDate{31, 6, 1970}, noSex, 9, {}, {}, {}},
         {std::string(kBadDateSpaced), InputField::BirthDate}},
        {"day 0",
         {"Ann", BirthDate{0, 5, 1970}, noSex, 9, {}, {}, {}},
         {std::string(kBadDate), InputField::BirthDate}},
        {"month 13",
         {"Ann", BirthDate{1, 13, 1970}, noSex, 9, {}, {}, {}},
         {std::string(kBadDate), InputField::BirthDate}},
        {"no sex",
         {"Ann", BirthDate{31, 5, 1970}, noSex, 9, {}, {}, {}},
         {std::string(kSpecifyYourSex), InputField::Sex}},
        {"sex unreadable",
         {"Ann", BirthDate{31, 5, 1970}, failure("Unknown sex \"m\""), noFacing, {}, {}, {}},
         {"Unknown sex \"m\"", InputField::Sex}},
        {"facing unreadable",
         {"Ann", BirthDate{31, 5, 1970}, Sex::Male, noFacing, {}, {}, {}},
         {"Unknown facing", InputField::Facing}},
        {"compass index 8",
         {"Ann", BirthDate{31, 5, 1970}, Sex::Male, 8, {}, {}, {}},
         {std::string(kBadCompass), InputField::Facing}},
        {"compass index -1",
         {"Ann", BirthDate{31, 5, 1970}, Sex::Male, -1, {}, {}, {}},
         {std::string(kBadCompass), InputField::Facing}},
        {"year of completion without a bearing",
         {"Ann", BirthDate{31, 5, 1970}, Sex::Male, 0, {}, {}, 2030},
         {"The Flying Stars chart of the year the house was completed needs the mountain it faces: please "
          "enter the bearing in degrees as well, such as 183.5",
          InputField::Facing}},
        {"completed 1863",
         {"Ann", BirthDate{31, 5, 1970}, Sex::Male, 0, Bearing::ofTenths(1800), {}, 1863},
         {"The year the house was completed must lie between 1864 and 2043 (periods 1 to 9).",
          InputField::Completed}},
        {"completed 2044",
         {"Ann", BirthDate{31, 5, 1970}, Sex::Male, 0, Bearing::ofTenths(1800), {}, 2044},
         {"The year the house was completed must lie between 1864 and 2043 (periods 1 to 9).",
          InputField::Completed}},
    };
    for (const Case &c : cases) {
        const Result<ReadingRequest> request = validateRequest(c.fields);
        ASSERT_FALSE(request.ok()) << c.what;
        // The words and the field; how the words translate is the language tests' part.
        EXPECT_EQ(request.error().message, c.expected.message) << c.what;
        EXPECT_EQ(request.error().field, c.expected.field) << c.what;
    }
}

TEST(ValidateRequest, EdgesOfTheRangesPass)
{
    struct Case {
        BirthDate born;
        int compassIndex;
    };
    const Case cases[] = {
        {{1, 1, 1900}, 0}, {{31, 12, 2050}, 7}, {{29, 2, 1904}, 3}, {{29, 2, 2000}, 4}, {{31, 5, 1970}, 1},
    };
    for (const Case &c : cases) {
        RequestFields fields = goodFields();
        fields.born = c.born;
        fields.compassIndex = c.compassIndex;
        const Result<ReadingRequest> request = validateRequest(fields);
        ASSERT_TRUE(request.ok()) << c.born.day << '/' << c.born.month << '/' << c.born.year << ": "
                                  << request.error().message;
        EXPECT_EQ(request->born, c.born);
        EXPECT_EQ(request->compassIndex, c.compassIndex);
    }
}

TEST(ValidateRequest, NameIsStoredTrimmed)
{
    struct Case {
        std::string_view typed, stored;
    };
    const Case cases[] = {
        {"  Ann Lee  ", "Ann Lee"},
        {"\u3000Zo\u00EB M\u00FCller\u00A0", "Zo\u00EB M\u00FCller"},
        {"\t\u674E\u5C0F\u9F8D Lee\u2028", "\u674E\u5C0F\u9F8D Lee"},
        {"\u200BAnn", "\u200BAnn"},  // zero width space is no white space
        {"   ", ""},  // only spaces is not empty: it passes, stored empty
        {"\u2003", ""},
    };
    for (const Case &c : cases) {
        RequestFields fields = goodFields();
        fields.name = c.typed;
        const Result<ReadingRequest> request = validateRequest(fields);
        ASSERT_TRUE(request.ok()) << '"' << c.typed << "\": " << request.error().message;
        EXPECT_EQ(request->name, c.stored) << '"' << c.typed << '"';
    }
}

TEST(ValidateRequest, JanuaryAndFebruaryCountForThePreviousYear)
{
    for (int month = 1; month <= 12; ++month) {
        RequestFields fields = goodFields();
        fields.born = BirthDate{28, month, 1900};
        const Result<ReadingRequest> request = validateRequest(fields);
        ASSERT_TRUE(request.ok()) << month << ": " << request.error().message;
        EXPECT_EQ(request->countedYear, month <= 2 ? 1899 : 1900) << month;
        EXPECT_EQ(request->born, (BirthDate{28, month, 1900})) << "the birth date stays as given";
    }
}

TEST(StoredRequest, BirthYearFollowsFromTheCountedYear)
{
    struct Case {
        int day, month, countedYear, birthYear;
    };
    const Case cases[] = {
        {10, 1, 1969, 1970},  {28, 2, 1899, 1900}, {1, 3, 1970, 1970},
        {31, 12, 2050, 2050}, {29, 2, 1999, 2000},
    };
    for (const Case &c : cases) {
        const ReadingRequest request = storedRequest("Ann", Sex::Male, c.day, c.month, c.countedYear, 5);
        EXPECT_EQ(
            request,
            (ReadingRequest{"Ann", Sex::Male, {c.day, c.month, c.birthYear}, c.countedYear, 5, {}, {}, {}}))
            << c.day << '/' << c.month << " counted " << c.countedYear;
    }
}

TEST(StoredRequest, IsNotHeldToTheInputChecks)
{
    const ReadingRequest request = storedRequest("", Sex::Female, 31, 4, 1970, 2);
    EXPECT_EQ(request, (ReadingRequest{"", Sex::Female, {31, 4, 1970}, 1970, 2, {}, {}, {}}));
    // The name is kept as stored, spaces and all.
    EXPECT_EQ(storedRequest("  Ann ", Sex::Male, 1, 5, 1970, 0).name, "  Ann ");
}

TEST(StoredRequest, GivesBackEveryCheckedRequest)
{
    // What a file stores of a checked request (its counted year among it)
    // opens as that same request.
    for (int month = 1; month <= 12; ++month) {
        for (const int year : {1900, 1970, 2000, 2050}) {
            RequestFields fields = goodFields();
            fields.born = BirthDate{15, month, year};
            const Result<ReadingRequest> checked = validateRequest(fields);
            ASSERT_TRUE(checked.ok());
            EXPECT_EQ(storedRequest(checked->name, checked->sex, checked->born.day, checked->born.month,
                                    checked->countedYear, checked->compassIndex),
                      *checked)
                << month << '/' << year;
        }
    }
}

}  // namespace
}  // namespace eh

// The schools' choices as a user meets them in the real eighthouse-cli:
// --year-start, --kua5 and a facing given as a bearing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "json_keys.h"
#include "run_cli.h"

using eh::test::CliRun;
using eh::test::RunCli;
using nlohmann::json;

namespace {

std::vector<std::string> requestArgs(const std::string &sex, const std::string &born,
                                     const std::string &facing, const std::vector<std::string> &extra = {})
{
    std::vector<std::string> arguments{"reading", "--name", "Ann",      "--sex", sex,
                                       "--born",  born,     "--facing", facing};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

// The report's paragraphs wrap at 78 columns: the text with each line break
// and its indent read as one space.
std::string unwrapped(std::string text)
{
    for (std::size_t at = text.find("\n  "); at != std::string::npos; at = text.find("\n  ", at + 1))
        text.replace(at, 3, " ");
    return text;
}

json readingJson(const std::string &sex, const std::string &born, const std::string &facing,
                 std::vector<std::string> extra = {})
{
    extra.push_back("--json");
    const CliRun run = RunCli(requestArgs(sex, born, facing, extra));
    EXPECT_EQ(run.status, 0) << run.err;
    return json::parse(run.out);
}

TEST(YearStartCli, BirthsEitherSideOfTheBoundaries)
{
    struct Case {
        const char *born;
        const char *rule;
        const char *year;
        int kua;  // a man's
    };
    const Case cases[] = {
        {"2024-02-03", "lichun", "2023", 4},         {"2024-02-04", "lichun", "2024", 3},
        {"2021-02-02", "lichun", "2020", 7},         {"2021-02-03", "lichun", "2021", 6},
        {"1980-02-04", "lichun", "1979", 3},         {"1980-02-05", "lichun", "1980", 2},
        {"2024-02-09", "lunar-new-year", "2023", 4}, {"2024-02-10", "lunar-new-year", "2024", 3},
        {"2034-02-18", "lunar-new-year", "2033", 3}, {"2034-02-19", "lunar-new-year", "2034", 2},
        {"2024-02-20", "march", "2023", 4},          {"2024-02-20", "lichun", "2024", 3},
    };
    for (const Case &c : cases) {
        const json reading = readingJson("male", c.born, "0", {std::string("--year-start=") + c.rule});
        EXPECT_EQ(reading["year"], c.year) << c.born << ' ' << c.rule;
        EXPECT_EQ(reading["kua"], c.kua) << c.born << ' ' << c.rule;
        EXPECT_EQ(reading["year_start"], c.rule);
        EXPECT_EQ(reading["kua5"], "kun");
    }
}

TEST(YearStartCli, DefaultsLeaveTheOutputAsItWas)
{
    const json plain = readingJson("female", "1972-06-01", "4");
    EXPECT_EQ(eh::test::keysOf(plain), eh::test::baseJsonKeys());
    for (const char *key : {"year_start", "kua5", "bearing", "mountain", "near_edge"})
        EXPECT_FALSE(plain.contains(key)) << key;
    // Naming the default rules adds their names and changes nothing else.
    json named = readingJson("female", "1972-06-01", "4", {"--year-start", "march", "--kua5", "kun"});
    EXPECT_EQ(named["year_start"], "march");
    EXPECT_EQ(named["kua5"], "kun");
    named.erase("year_start");
    named.erase("kua5");
    EXPECT_EQ(named.dump(), plain.dump());

    const CliRun report = RunCli(requestArgs("male", "2024-02-03", "0", {"--color=never"}));
    EXPECT_EQ(report.out.find("Counted year"), std::string::npos);
    EXPECT_EQ(report.out.find("Mountain"), std::string::npos);
}

TEST(YearStartCli, ReportStatesTheCountedYearAndTheRule)
{
    const CliRun run
        = RunCli(requestArgs("male", "2024-02-03", "0", {"--year-start=lichun", "--color=never"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("  Counted year 2023: the year 2024 starts at Lichun, 4 February 2024\n"),
              std::string::npos)
        << run.out;
    const CliRun lunar
        = RunCli(requestArgs("male", "2034-02-18", "0", {"--year-start=lunar-new-year", "--color=never"}));
    EXPECT_NE(unwrapped(lunar.out).find(
                  "Counted year 2033: the year 2034 starts at the lunar new year, 19 February 2034"),
              std::string::npos)
        << lunar.out;
}

// A Kua 5 woman (1972) takes the whole Gen row of a Kua 8 woman (1975) under
// by-sex; a Kua 5 man (1977) the Kun row of a Kua 2 man (1971). Number and
// colour stay Kua 5's.
TEST(Kua5Cli, BySexAgainstTheKua8AndKua2Rows)
{
    struct Case {
        const char *sex;
        const char *born;
        const char *sameRowSex;
        const char *sameRowBorn;
    };
    const Case cases[]
        = {{"female", "1972-06-01", "female", "1975-06-01"}, {"male", "1977-06-01", "male", "1971-06-01"}};
    for (const Case &c : cases) {
        for (const char *facing : {"0", "3", "6"}) {
            const json five = readingJson(c.sex, c.born, facing, {"--kua5=by-sex"});
            const json row = readingJson(c.sameRowSex, c.sameRowBorn, facing);
            EXPECT_EQ(five["kua"], 5);
            EXPECT_EQ(five["colour"], "Orange");
            EXPECT_EQ(five["kua5"], "by-sex");
            for (const char *key : {"trigram", "element", "group", "element_text", "directions", "house"})
                EXPECT_EQ(five[key], row[key]) << c.sex << ' ' << key << ' ' << facing;
        }
    }
    // The default: a Kua 5 woman takes Kun.
    EXPECT_EQ(readingJson("female", "1972-06-01", "0")["trigram"], "Kun");
    EXPECT_EQ(readingJson("female", "1972-06-01", "0", {"--kua5=by-sex"})["trigram"], "Ken");
}

TEST(BearingCli, NamesTheMountainAndWarnsNearAnEdge)
{
    struct Case {
        const char *facing;
        double bearing;
        const char *mountain;
        bool nearEdge;
        int compassIndex;
    };
    const Case cases[] = {
        {"0.0", 0.0, "Zi", false, 4},       {"359.9", 359.9, "Zi", false, 4},
        {"352.5", 352.5, "Zi", false, 4},   {"352.4", 352.4, "Ren", false, 4},
        {"7.5", 7.5, "Gui", false, 4},      {"19.5", 19.5, "Gui", true, 4},
        {"19.4", 19.4, "Gui", false, 4},    {"160.5", 160.5, "Bing", true, 0},
        {"160.6", 160.6, "Bing", false, 0}, {"180\u00B0", 180.0, "Wu", false, 0},
        {"232.5", 232.5, "Shen", false, 1}, {"340.5", 340.5, "Ren", true, 4},
        {"340.6", 340.6, "Ren", false, 4},  {"334.5", 334.5, "Hai", true, 3},
    };
    for (const Case &c : cases) {
        const json reading = readingJson("male", "1970-06-01", c.facing);
        EXPECT_EQ(reading["bearing"], c.bearing) << c.facing;
        EXPECT_EQ(reading["mountain"], c.mountain) << c.facing;
        EXPECT_EQ(reading["near_edge"], c.nearEdge) << c.facing;
        EXPECT_EQ(reading["compass_index"], c.compassIndex) << c.facing;
        EXPECT_FALSE(reading.contains("year_start"));
    }
    const CliRun run = RunCli(requestArgs("male", "1970-06-01", "160.5", {"--color=never"}));
    EXPECT_NE(run.out.find("  Bearing:            160.5\u00B0\n  Mountain:           Bing (\u4E19)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(
        unwrapped(run.out).find("the house could face the neighbouring range 112.5 - 157.5 (South East)."),
        std::string::npos)
        << run.out;
    const CliRun inside = RunCli(requestArgs("male", "1970-06-01", "180.0", {"--color=never"}));
    EXPECT_EQ(inside.out.find("neighbouring range"), std::string::npos);
}

TEST(RulesCli, RefusesUnknownRuleNames)
{
    const CliRun year = RunCli(requestArgs("male", "1970-06-01", "0", {"--year-start=spring"}));
    EXPECT_EQ(year.status, 2);
    EXPECT_NE(year.err.find("invalid argument 'spring' for '--year-start'"), std::string::npos) << year.err;
    EXPECT_EQ(year.out, "");
    const CliRun kua = RunCli({"batch", "--kua5=women"}, "name,sex,born,facing\n");
    EXPECT_EQ(kua.status, 2);
    EXPECT_NE(kua.err.find("invalid argument 'women' for '--kua5'"), std::string::npos) << kua.err;
}

// The batch takes the rules for every row; each line is what reading gives
// with the same options, whatever the people before it.
TEST(RulesCli, BatchAppliesTheRulesToEveryRow)
{
    const std::vector<std::vector<std::string>> rows{
        {"Ann", "female", "1972-06-01", "0"},    {"Bo", "male", "1977-06-01", "0"},
        {"Cy", "female", "1972-06-01", "0"},     {"Di", "male", "2024-02-03", "160.5"},
        {"Ed", "female", "2024-02-04", "359.9"}, {"Fe", "female", "1973-02-04", "2"},
    };
    std::string csv = "name,sex,born,facing\n";
    for (const auto &row : rows)
        csv += row[0] + "," + row[1] + "," + row[2] + "," + row[3] + "\n";
    const std::vector<std::string> rules{"--kua5=by-sex", "--year-start=lichun"};
    std::vector<std::string> batch{"batch"};
    batch.insert(batch.end(), rules.begin(), rules.end());
    const CliRun run = RunCli(batch, csv);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected;
    for (const auto &row : rows) {
        std::vector<std::string> arguments{"reading", "--name", row[0],     "--sex", row[1],
                                           "--born",  row[2],   "--facing", row[3],  "--json"};
        arguments.insert(arguments.end(), rules.begin(), rules.end());
        expected += RunCli(arguments).out;
    }
    EXPECT_EQ(run.out, expected);
    EXPECT_NE(run.out.find("\"trigram\":\"Ken\""), std::string::npos);
}

// A saved reading keeps the counted year, as the file always has.
TEST(RulesCli, SaveStoresTheCountedYear)
{
    const std::filesystem::path file
        = std::filesystem::temp_directory_path() / ("eh-schools-" + std::to_string(::getpid()) + ".eih");
    std::vector<std::string> save
        = requestArgs("male", "2024-02-10", "0", {"--year-start=lichun", "-o", file.string()});
    save[0] = "save";
    ASSERT_EQ(RunCli(save).status, 0);
    const CliRun opened = RunCli({"open", file.string(), "--json"});
    std::filesystem::remove(file);
    ASSERT_EQ(opened.status, 0) << opened.err;
    const json reading = json::parse(opened.out);
    EXPECT_EQ(reading["year"], "2024");  // March would have counted 2023
    EXPECT_EQ(reading["kua"], 3);
}

}  // namespace

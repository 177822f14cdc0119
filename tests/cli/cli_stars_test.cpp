// eighthouse-cli stars as a user runs it: the chart as JSON and as text,
// the facing's forms, the default date, and the inputs it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_cli.h"

using eh::test::CliRun;
using eh::test::RunCli;
using nlohmann::json;

namespace {

json starsJson(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "stars");
    arguments.emplace_back("--json");
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return json::parse(run.out);
}

TEST(StarsCli, JsonHoldsTheWholeChart)
{
    // Period 8 facing Wu, as published, on 13 December 2026: a 1 year and
    // its Zi month's 7.
    const json chart = starsJson({"--facing", "Wu", "--period", "8", "--on", "2026-12-13"});
    const json expected = json::parse(R"({"period":8,"facing_mountain":"Wu","sitting_mountain":"Zi",
        "chart_type":"double-facing","annual_centre":1,"monthly_centre":7,"palaces":{
        "N":{"base":4,"mountain":9,"water":7,"annual":6,"monthly":3},
        "NE":{"base":2,"mountain":7,"water":9,"annual":4,"monthly":1},
        "E":{"base":6,"mountain":2,"water":5,"annual":8,"monthly":5},
        "SE":{"base":7,"mountain":3,"water":4,"annual":9,"monthly":6},
        "S":{"base":3,"mountain":8,"water":8,"annual":5,"monthly":2},
        "SW":{"base":5,"mountain":1,"water":6,"annual":7,"monthly":4},
        "W":{"base":1,"mountain":6,"water":1,"annual":3,"monthly":9},
        "NW":{"base":9,"mountain":5,"water":2,"annual":2,"monthly":8},
        "C":{"base":8,"mountain":4,"water":3,"annual":1,"monthly":7}}})");
    EXPECT_EQ(chart, expected);
    // The keys in the documented order.
    const auto ordered
        = nlohmann::ordered_json::parse(RunCli({"stars", "--facing", "Wu", "--period", "8", "--json"}).out);
    std::vector<std::string> keys;
    for (const auto &item : ordered.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"period", "facing_mountain", "sitting_mountain", "chart_type",
                                        "annual_centre", "monthly_centre", "palaces"}));
}

TEST(StarsCli, FacingAsMountainInAnyCaseOrBearing)
{
    const json named = starsJson({"--facing", "wU", "--built", "2030", "--on", "2025-06-01"});
    for (const char *facing : {"WU", "183.5", "180\u00B0", "172.5"}) {
        const json other = starsJson({"--facing", facing, "--built", "2030", "--on", "2025-06-01"});
        EXPECT_EQ(other, named) << facing;
    }
    EXPECT_EQ(named["period"], 9);
    EXPECT_EQ(named["chart_type"], "double-sitting");
    EXPECT_EQ(starsJson({"--facing", "172.4", "--built", "2030"})["facing_mountain"], "Bing");
    // The period changes at 2024: a house of 2023 is period 8.
    EXPECT_EQ(starsJson({"--facing", "Zi", "--built", "2023"})["chart_type"], "double-sitting");
    EXPECT_EQ(starsJson({"--facing", "Zi", "--built", "2023"})["period"], 8);
    EXPECT_EQ(starsJson({"--facing", "Zi", "--built", "1864"})["period"], 1);
}

TEST(StarsCli, OnDefaultsToToday)
{
    const auto todayText = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[16];
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
        return std::string(text);
    };
    const std::string before = todayText();
    const json implicit = starsJson({"--facing", "Kun", "--period", "3"});
    if (todayText() != before)
        GTEST_SKIP() << "the date changed during the run";
    EXPECT_EQ(implicit, starsJson({"--facing", "Kun", "--period", "3", "--on", before}));
}

TEST(StarsCli, TextReportDrawsTheChart)
{
    const CliRun run = RunCli({"stars", "--facing", "183.5", "--built", "2030", "--on", "2026-12-13"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string expectedParts[] = {
        "  Facing              Wu (\u5348) (South), bearing 183.5\u00B0\n",
        "  Sitting             Zi (\u5B50) (North)\n",
        "  Period              9 (2024 to 2043), completed 2030\n",
        "  Chart type          Double sitting\n",
        "  Month               7 December 2026 to 4 January 2027: centre star 7 Red\n",
        "  | NW            | N sitting     | NE            |\n"
        "  |   4       5   |   9       9   |   2       7   |\n"
        "  |       1       |       5       |       3       |\n"
        "  |   y2    m8    |   y6    m3    |   y4    m1    |\n",
        "  | SW            | S facing      | SE            |\n"
        "  |   8       1   |   1       8   |   6       3   |\n",
        "9 Purple (You Bi)",
    };
    for (const std::string &part : expectedParts)
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
}

// A reading file as the desktop program writes it: each line's bytes
// moved up by 85, lines ended by CR LF.
std::string readingFile(const std::vector<std::string> &lines)
{
    std::string bytes;
    for (const std::string &line : lines) {
        for (const char c : line)
            bytes += static_cast<char>(static_cast<unsigned char>(c) + 85);
        bytes += "\r\n";
    }
    return bytes;
}

TEST(StarsCli, OpenShowsTheStarsOfASavedHouse)
{
    char folder[] = "/tmp/stars-cli-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string withHouse = std::string(folder) + "/house.eih";
    const std::string plain = std::string(folder) + "/plain.eih";
    {
        std::ofstream(withHouse, std::ios::binary)
            << readingFile({"Bob", "Male", "June", "15", "1980", "5", "45.0", "2030"});
        std::ofstream(plain, std::ios::binary) << readingFile({"Bob", "Male", "June", "15", "1980", "5"});
    }
    const CliRun json = RunCli({"open", withHouse, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto opened = json::parse(json.out);
    EXPECT_EQ(opened["bearing"], 45.0);
    ASSERT_TRUE(opened.contains("flying_stars"));
    EXPECT_EQ(opened["flying_stars"]["period"], 9);
    EXPECT_EQ(opened["flying_stars"]["facing_mountain"], "Gen");
    EXPECT_EQ(opened["flying_stars"]["chart_type"], "double-facing");
    EXPECT_EQ(opened["flying_stars"]["palaces"]["NE"]["mountain"], 9);
    EXPECT_EQ(opened["flying_stars"]["palaces"]["NE"]["water"], 9);

    const CliRun text = RunCli({"open", withHouse, "--color=never"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("\nFlying Stars\n============\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("completed 2030"), std::string::npos);

    // A six-line file opens as it always did.
    const CliRun old = RunCli({"open", plain, "--json"});
    ASSERT_EQ(old.status, 0) << old.err;
    EXPECT_FALSE(json::parse(old.out).contains("flying_stars"));
    EXPECT_EQ(RunCli({"open", plain}).out.find("Flying Stars"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(StarsCli, RefusesWhatIsNotAMountainOrAPeriod)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--facing", "3", "--period", "8"},
         "Flying Stars need the mountain the house faces, and the facing \"3\""},
        {{"--facing", "157.5 - 202.5", "--period", "8"}, "Flying Stars need the mountain"},
        {{"--facing", "Wuu", "--period", "8"},
         "is neither a bearing in degrees such as 183.5 nor one of the 24 "
         "mountains (Zi, Gui"},
        {{"--facing", "360.0", "--period", "8"}, "The facing \"360.0\" is neither"},
        {{"--facing", "Wu", "--built", "1863"}, "must lie between 1864 and 2043"},
        {{"--facing", "Wu", "--built", "2044"}, "must lie between 1864 and 2043"},
        {{"--facing", "Wu", "--built", "MMXX"}, "The year \"MMXX\" is not a year"},
        {{"--facing", "Wu", "--period", "10"}, "The period \"10\" is not a period 1 to 9"},
        {{"--facing", "Wu", "--period", "0"}, "The period \"0\" is not a period 1 to 9"},
        {{"--facing", "Wu", "--period", "8", "--on", "2026-02-30"}, "The date \"2026-02-30\" is not a date"},
        {{"--facing", "Wu", "--period", "8", "--on", "13.12.2026"}, "is not written YYYY-MM-DD"},
    };
    for (const Case &bad : cases) {
        std::vector<std::string> arguments{"stars"};
        arguments.insert(arguments.end(), bad.arguments.begin(), bad.arguments.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 1) << bad.message;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(bad.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.err.starts_with("eighthouse-cli: ")) << run.err;
    }
    // Neither or both of --built and --period, or no facing: usage errors.
    for (const std::vector<std::string> &usage :
         {std::vector<std::string>{"stars", "--facing", "Wu"},
          std::vector<std::string>{"stars", "--facing", "Wu", "--built", "2000", "--period", "7"},
          std::vector<std::string>{"stars", "--period", "7"}}) {
        const CliRun run = RunCli(usage);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("Try 'eighthouse-cli --help'"), std::string::npos);
    }
}

}  // namespace

// reading and save take the year of completion too: save writes the file the
// desktop program writes for such a house, and reading shows the chart.
TEST(StarsCli, SaveAndReadingWithTheYearOfCompletion)
{
    char folder[] = "/tmp/stars-cli-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string saved = std::string(folder) + "/saved.eih";
    const std::vector<std::string> person{"--name", "Bob", "--sex", "male", "--born", "1980-06-15"};
    std::vector<std::string> save{"save", "-o", saved, "--facing", "45.0", "--built", "2030"};
    save.insert(save.end(), person.begin(), person.end());
    const CliRun written = RunCli(save);
    ASSERT_EQ(written.status, 0) << written.err;
    std::ifstream file(saved, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, readingFile({"Bob", "Male", "June", "15", "1980", "5", "45.0", "2030"}));

    std::vector<std::string> reading{"reading", "--facing", "45.0", "--built", "2030", "--json"};
    reading.insert(reading.end(), person.begin(), person.end());
    const CliRun shown = RunCli(reading);
    ASSERT_EQ(shown.status, 0) << shown.err;
    const CliRun opened = RunCli({"open", saved, "--json"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(json::parse(shown.out), json::parse(opened.out));
    EXPECT_EQ(json::parse(shown.out)["flying_stars"]["chart_type"], "double-facing");

    // Without the year, the six lines are as they always were and the
    // bearing follows on a line that readers of eight lines pass over.
    std::vector<std::string> plain{"save", "-o", saved, "--facing", "45.0"};
    plain.insert(plain.end(), person.begin(), person.end());
    ASSERT_EQ(RunCli(plain).status, 0);
    std::ifstream again(saved, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()),
              readingFile({"Bob", "Male", "June", "15", "1980", "5", "bearing=45.0"}));
    std::filesystem::remove_all(folder);
}

TEST(StarsCli, ReadingRefusesAYearItCannotChart)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--name", "Ann", "--facing", "4", "--built", "2004"}, "needs the mountain it faces"},
        {{"--name", "Ann", "--facing", "183.5", "--built", "MMIV"}, "The year \"MMIV\" is not a year"},
        {{"--name", "Ann", "--facing", "183.5", "--built", "1800"}, "must lie between 1864 and 2043"},
        // The other fields are checked first, as in the input window.
        {{"--name", "", "--facing", "183.5", "--built", "MMIV"}, "Please Enter Your Name"},
    };
    for (const char *command : {"reading", "save"}) {
        for (const Case &bad : cases) {
            std::vector<std::string> arguments{command, "--sex", "female", "--born", "1970-01-10"};
            if (std::string(command) == "save")
                arguments.insert(arguments.end(), {"-o", "/tmp/never-written.eih"});
            arguments.insert(arguments.end(), bad.arguments.begin(), bad.arguments.end());
            const CliRun run = RunCli(arguments);
            EXPECT_EQ(run.status, 1) << command << ": " << bad.message;
            EXPECT_NE(run.err.find(bad.message), std::string::npos) << run.err;
        }
    }
    EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.eih"));
}

// reading and open show the stars of the date given with --on, checked as
// stars checks it; the chart is the one stars gives for that date.
TEST(StarsCli, ReadingAndOpenTakeTheStarsDate)
{
    char folder[] = "/tmp/stars-cli-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string withHouse = std::string(folder) + "/house.eih";
    const std::string plain = std::string(folder) + "/plain.eih";
    {
        std::ofstream(withHouse, std::ios::binary)
            << readingFile({"Bob", "Male", "June", "15", "1980", "0", "183.5", "2030"});
        std::ofstream(plain, std::ios::binary) << readingFile({"Bob", "Male", "June", "15", "1980", "5"});
    }
    const std::vector<std::string> reading{"reading",    "--name",   "Bob",   "--sex",   "male", "--born",
                                           "1980-06-15", "--facing", "183.5", "--built", "2030"};
    const auto with = [](std::vector<std::string> arguments, std::initializer_list<std::string> more) {
        arguments.insert(arguments.end(), more);
        return arguments;
    };
    for (const char *on : {"2026-12-13", "1917-12-07", "2100-12-31"}) {
        const json expected = starsJson({"--facing", "183.5", "--built", "2030", "--on", on});
        const CliRun shown = RunCli(with(reading, {"--on", on, "--json"}));
        ASSERT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(json::parse(shown.out)["flying_stars"], expected) << on;
        const CliRun opened = RunCli({"open", withHouse, "--json", "--on", on});
        ASSERT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(json::parse(opened.out)["flying_stars"], expected) << on;
    }
    // The report names the date's year and month.
    const CliRun text = RunCli(with(reading, {"--on=2027-03-10", "--color=never"}));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("  Month               6 March 2027 to 4 April 2027: centre star 4 Green\n"),
              std::string::npos)
        << text.out;
    const CliRun openedText = RunCli({"open", withHouse, "--on", "2027-03-10"});
    EXPECT_NE(openedText.out.find("6 March 2027 to 4 April 2027"), std::string::npos) << openedText.out;

    // Bad dates: status 1 and the message stars gives, on both commands.
    for (const auto &[on, message] : {std::pair<std::string, std::string>{"2026-02-30",
                                                                          "The date \"2026-02-30\" is "
                                                                          "not a date from 1864 to 2100"},
                                      {"1863-12-31", "is not a date from 1864 to 2100"},
                                      {"13.12.2026", "The date \"13.12.2026\" is not written YYYY-MM-DD"}}) {
        for (const std::vector<std::string> &arguments :
             {with(reading, {"--on", on}), std::vector<std::string>{"open", withHouse, "--on", on},
              std::vector<std::string>{"open", plain, "--on", on}}) {
            const CliRun run = RunCli(arguments);
            EXPECT_EQ(run.status, 1) << arguments[0] << " " << on;
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        }
    }
    // A reading file without a house shows no chart, whatever the date.
    const CliRun old = RunCli({"open", plain, "--json", "--on", "2026-12-13"});
    ASSERT_EQ(old.status, 0) << old.err;
    EXPECT_FALSE(json::parse(old.out).contains("flying_stars"));
    // A reading without a house has no stars for a date: a usage error.
    const CliRun noHouse = RunCli({"reading", "--name", "Bob", "--sex", "male", "--born", "1980-06-15",
                                   "--facing", "4", "--on", "2026-12-13"});
    EXPECT_EQ(noHouse.status, 2);
    EXPECT_NE(noHouse.err.find("option '--on' needs '--built'"), std::string::npos) << noHouse.err;
    std::filesystem::remove_all(folder);
}

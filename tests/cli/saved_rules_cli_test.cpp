// A reading saved with eighthouse-cli and opened again is the reading that
// was saved: the same JSON and report, under every year start and Kua 5
// rule, whatever way the facing was given.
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

namespace fs = std::filesystem;

struct Person {
    const char *sex;
    const char *born;
};

// Either side of Lichun and the lunar new year, 29 February, and a Kua 5
// woman and man.
const Person kPeople[] = {
    {"female", "1972-03-01"},  // Kua 5 woman
    {"male", "1977-06-01"},  // Kua 5 man
    {"female", "1972-02-29"},
    {"male", "1972-02-10"},  // after Lichun (5 February), before the lunar new year (15 February)
};

// The facing as the user gives it, and the year of completion if any: an
// index, a range, a bearing and a bearing with its year.
const std::vector<std::vector<std::string>> kFacings = {
    {"--facing", "0"},
    {"--facing", "157.5 - 202.5"},
    {"--facing", "160.55"},
    {"--facing", "25.55", "--built", "2010"},
};

// No option at all for the defaults, else both rules named.
const std::vector<std::vector<std::string>> kRules = {
    {},
    {"--year-start=march", "--kua5=by-sex"},
    {"--year-start=lichun", "--kua5=kun"},
    {"--year-start=lichun", "--kua5=by-sex"},
    {"--year-start=lunar-new-year", "--kua5=kun"},
    {"--year-start=lunar-new-year", "--kua5=by-sex"},
};

std::vector<std::string> Request(const char *command, const Person &person,
                                 const std::vector<std::string> &facing,
                                 const std::vector<std::string> &rules)
{
    std::vector<std::string> arguments{command, "--name", "Ann", "--sex", person.sex, "--born", person.born};
    arguments.insert(arguments.end(), facing.begin(), facing.end());
    arguments.insert(arguments.end(), rules.begin(), rules.end());
    return arguments;
}

std::string Joined(const std::vector<std::string> &arguments)
{
    std::string text;
    for (const std::string &argument : arguments)
        text += (text.empty() ? "" : " ") + argument;
    return text;
}

// The JSON without the stars of the day it was run on.
json WithoutToday(json reading)
{
    if (reading.contains("flying_stars")) {
        json &stars = reading["flying_stars"];
        stars.erase("annual_centre");
        stars.erase("monthly_centre");
        for (auto &[palace, value] : stars["palaces"].items()) {
            value.erase("annual");
            value.erase("monthly");
        }
    }
    return reading;
}

struct ScratchFile {
    std::string path = (fs::temp_directory_path()
                        / ("eh-saved-rules-" + std::to_string(::getpid()) + "-"
                           + testing::UnitTest::GetInstance()->current_test_info()->name() + ".eih"))
                           .string();
    ~ScratchFile() { fs::remove(path); }
};

TEST(SavedRulesCli, OpenGivesTheJsonReadingGaveForEveryRuleBirthAndFacing)
{
    const ScratchFile file;
    for (const std::vector<std::string> &rules : kRules) {
        for (const Person &person : kPeople) {
            for (const std::vector<std::string> &facing : kFacings) {
                std::vector<std::string> reading = Request("reading", person, facing, rules);
                const std::string what = Joined(reading);
                reading.push_back("--json");
                const CliRun given = RunCli(reading);
                ASSERT_EQ(given.status, 0) << what << ": " << given.err;

                std::vector<std::string> save = Request("save", person, facing, rules);
                save.insert(save.end(), {"-o", file.path});
                const CliRun saved = RunCli(save);
                ASSERT_EQ(saved.status, 0) << what << ": " << saved.err;

                const CliRun opened = RunCli({"open", file.path, "--json"});
                ASSERT_EQ(opened.status, 0) << what << ": " << opened.err;
                EXPECT_EQ(WithoutToday(json::parse(opened.out)), WithoutToday(json::parse(given.out)))
                    << what;
            }
        }
    }
}

// The report too, rule notes and bearing included (the facings without a
// year of completion: the stars of today are not part of what is compared).
TEST(SavedRulesCli, OpenGivesTheReportReadingGave)
{
    const ScratchFile file;
    for (const std::vector<std::string> &rules : kRules) {
        for (const Person &person : {kPeople[0], kPeople[2], kPeople[3]}) {
            for (const std::vector<std::string> &facing : {kFacings[0], kFacings[2]}) {
                std::vector<std::string> reading = Request("reading", person, facing, rules);
                const std::string what = Joined(reading);
                reading.push_back("--color=never");
                std::vector<std::string> save = Request("save", person, facing, rules);
                save.insert(save.end(), {"-o", file.path});
                ASSERT_EQ(RunCli(save).status, 0) << what;
                const CliRun opened = RunCli({"open", file.path, "--color=never"});
                ASSERT_EQ(opened.status, 0) << what << ": " << opened.err;
                EXPECT_EQ(opened.out, RunCli(reading).out) << what;
            }
        }
    }
}

TEST(SavedRulesCli, AKua5WomanByTheGenRowStaysThere)
{
    const ScratchFile file;
    ASSERT_EQ(RunCli({"save", "--name", "Ann", "--sex", "female", "--born", "1972-03-01", "--facing", "0",
                      "--kua5=by-sex", "-o", file.path})
                  .status,
              0);
    const CliRun opened = RunCli({"open", file.path, "--json"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    json reading = json::parse(opened.out);
    EXPECT_EQ(reading["kua"], 5);
    EXPECT_EQ(reading["trigram"], "Ken");
    EXPECT_EQ(reading["directions"]["Sheng Chi"], "South West");
    EXPECT_EQ(reading["kua5"], "by-sex");
    const CliRun report = RunCli({"open", file.path, "--color=never"});
    EXPECT_NE(report.out.find("Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8's)"),
              std::string::npos)
        << report.out;
}

TEST(SavedRulesCli, TheBirthYearUnderLichunIsTheOneGiven)
{
    const ScratchFile file;
    for (const char *born : {"1972-02-29", "1972-02-10"}) {
        ASSERT_EQ(RunCli({"save", "--name", "Ann", "--sex", "male", "--born", born, "--facing", "0",
                          "--year-start=lichun", "-o", file.path})
                      .status,
                  0);
        const CliRun report = RunCli({"open", file.path, "--color=never"});
        ASSERT_EQ(report.status, 0) << report.err;
        EXPECT_NE(report.out.find("Counted year 1972: the year 1972 starts at Lichun, 5 February 1972"),
                  std::string::npos)
            << born << "\n"
            << report.out;
        EXPECT_EQ(json::parse(RunCli({"open", file.path, "--json"}).out).value("year", json()), "1972")
            << born;
    }
}

TEST(SavedRulesCli, ABearingWithoutAYearIsKept)
{
    const ScratchFile file;
    ASSERT_EQ(RunCli({"save", "--name", "Ann", "--sex", "female", "--born", "1970-01-10", "--facing", "183.5",
                      "-o", file.path})
                  .status,
              0);
    json reading = json::parse(RunCli({"open", file.path, "--json"}).out);
    EXPECT_EQ(reading["bearing"], 183.5);
    EXPECT_EQ(reading["mountain"], "Wu");
    EXPECT_EQ(reading["near_edge"], false);
    EXPECT_FALSE(reading.contains("built"));
}

// 25.55 is 3.05 degrees from the edge at 22.5: no warning; 25.5 is within.
TEST(SavedRulesCli, ABearingWithHundredthsIsJudgedAndShownAsWritten)
{
    const std::vector<std::string> request{"reading", "--name", "Ann",       "--sex",
                                           "male",    "--born", "1970-06-01"};
    const auto run = [&request](const char *facing, const char *option) {
        std::vector<std::string> arguments = request;
        arguments.insert(arguments.end(), {"--facing", facing, option});
        return RunCli(arguments);
    };
    json far = json::parse(run("25.55", "--json").out);
    EXPECT_EQ(far["bearing"], 25.55);
    EXPECT_EQ(far["near_edge"], false);
    EXPECT_EQ(json::parse(run("25.5", "--json").out).value("near_edge", json()), true);
    const CliRun report = run("25.55", "--color=never");
    EXPECT_NE(report.out.find("  Bearing:            25.55\u00B0\n"), std::string::npos) << report.out;
    EXPECT_EQ(report.out.find("neighbouring range"), std::string::npos) << report.out;
    const CliRun near = run("25.49", "--color=never");
    EXPECT_NE(near.out.find("The bearing 25.49\u00B0 lies within"), std::string::npos) << near.out;
}

TEST(SavedRulesCli, TheYearOfCompletionIsInTheJsonOnlyWhenGiven)
{
    const std::vector<std::string> request{"reading", "--name",     "Ann",      "--sex", "male",
                                           "--born",  "1970-06-01", "--facing", "183.5"};
    std::vector<std::string> built = request;
    built.insert(built.end(), {"--built", "2026", "--json"});
    json withYear = json::parse(RunCli(built).out);
    EXPECT_EQ(withYear["built"], 2026);
    std::vector<std::string> plain = request;
    plain.push_back("--json");
    EXPECT_FALSE(json::parse(RunCli(plain).out).contains("built"));

    const ScratchFile file;
    std::vector<std::string> save = request;
    save[0] = "save";
    save.insert(save.end(), {"--built", "2026", "-o", file.path});
    ASSERT_EQ(RunCli(save).status, 0);
    EXPECT_EQ(json::parse(RunCli({"open", file.path, "--json"}).out).value("built", json()), 2026);
}

// A file cannot tell rules named on the command line from the defaults
// they are: opened, a reading saved under the defaults names none.
TEST(SavedRulesCli, DefaultRulesAreNotNamedWhenOpened)
{
    const ScratchFile file;
    ASSERT_EQ(RunCli({"save", "--name", "Ann", "--sex", "female", "--born", "1972-06-01", "--facing", "0",
                      "--year-start=march", "--kua5=kun", "-o", file.path})
                  .status,
              0);
    json reading = json::parse(RunCli({"open", file.path, "--json"}).out);
    EXPECT_FALSE(reading.contains("year_start"));
    EXPECT_FALSE(reading.contains("kua5"));
    EXPECT_EQ(eh::test::keysOf(reading), eh::test::baseJsonKeys());
}

}  // namespace

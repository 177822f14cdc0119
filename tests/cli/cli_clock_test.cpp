// eighthouse-cli under a system clock set to the year 1 (libfaketime):
// the commands that show today's stars say what is wrong and how to give a
// date instead of showing stars for a year the calendar is not computed for.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_cli.h"

using eh::test::CliRun;
using eh::test::RunCli;
using eh::test::RunOptions;

namespace {

RunOptions clockAt(const std::string &when)
{
    RunOptions options;
    // ASan wants to come first among the libraries; the preloaded clock
    // comes before it here, which is harmless for these runs.
    options.environment = {std::string("LD_PRELOAD=") + EH_FAKETIME_LIBRARY, "FAKETIME=@" + when,
                           "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"};
    return options;
}

const std::string kClockMessage
    = "eighthouse-cli: The system date, 0001-07-15, lies outside the years 1864 to 2100 that the stars are "
      "computed for; give the date with --on YYYY-MM-DD\n";

TEST(ClockCli, AClockAtYearOneAsksForADate)
{
    const RunOptions yearOne = clockAt("0001-07-15 12:00:00");
    const std::vector<std::vector<std::string>> commands{
        {"stars", "--facing", "Wu", "--period", "8"},
        {"stars", "--facing", "Wu", "--period", "8", "--json"},
        {"reading", "--name", "Ann", "--sex", "female", "--born", "1970-01-10", "--facing", "183.5",
         "--built", "2030"},
    };
    for (const std::vector<std::string> &command : commands) {
        const CliRun run = RunCli(command, {}, yearOne);
        EXPECT_EQ(run.status, 1) << command[0];
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, kClockMessage);
    }
    // With a date given, the clock does not matter.
    const CliRun given
        = RunCli({"stars", "--facing", "Wu", "--period", "8", "--on", "2026-12-13", "--json"}, {}, yearOne);
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(nlohmann::json::parse(given.out)["monthly_centre"], 7);
    // A reading without a house needs no date.
    const CliRun plain
        = RunCli({"reading", "--name", "Ann", "--sex", "female", "--born", "1970-01-10", "--facing", "0"}, {},
                 yearOne);
    EXPECT_EQ(plain.status, 0) << plain.err;
}

TEST(ClockCli, AClockInsideTheYearsGivesItsDatesStars)
{
    const CliRun today
        = RunCli({"stars", "--facing", "Wu", "--period", "8", "--json"}, {}, clockAt("2100-12-31 12:00:00"));
    ASSERT_EQ(today.status, 0) << today.err;
    const CliRun given = RunCli({"stars", "--facing", "Wu", "--period", "8", "--json", "--on", "2100-12-31"});
    EXPECT_EQ(today.out, given.out);
}

}  // namespace

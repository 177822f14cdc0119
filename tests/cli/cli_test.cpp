// eighthouse-cli as a user meets it: run as a program, with its exit status,
// standard output and standard error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "run_cli.h"

using eh::test::CliRun;
using eh::test::RunCli;
using eh::test::RunCliOnTerminal;
using nlohmann::json;

namespace {

std::vector<std::string> Request(std::string name, std::string sex, std::string born, std::string facing)
{
    return {"reading", "--name",        std::move(name), "--sex",          std::move(sex),
            "--born",  std::move(born), "--facing",      std::move(facing)};
}

std::vector<std::string> Plus(std::vector<std::string> arguments, std::initializer_list<std::string> more)
{
    arguments.insert(arguments.end(), more);
    return arguments;
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// A scratch folder of the test's own, removed afterwards.
struct ScratchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path()
        / ("eh-cli-test-" + std::to_string(::getpid()) + "-"
           + testing::UnitTest::GetInstance()->current_test_info()->name());
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    std::string file(const std::string &name, const std::string &contents = {}) const
    {
        const auto file = path / name;
        if (!contents.empty())
            std::ofstream(file, std::ios::binary) << contents;
        return file.string();
    }
};

// ---- Bad input and usage errors

struct BadCase {
    const char *what;
    std::vector<std::string> arguments;
    int status;
    std::string message;
};

void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << c.what;
}

class BadInputTest : public testing::TestWithParam<BadCase> { };

TEST_P(BadInputTest, ExitsWithItsStatusAndMessageAndPrintsNothing)
{
    const BadCase &c = GetParam();
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.starts_with("eighthouse-cli: ")) << run.err;
    if (c.status == 2) {
        EXPECT_NE(run.err.find("Try 'eighthouse-cli --help'"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, BadInputTest,
    testing::Values(
        BadCase{"empty name", Request("", "female", "1970-01-10", "0"), 1, "Please Enter Your Name"},
        BadCase{"29 February outside a leap year", Request("Ann", "female", "1901-02-29", "0"), 1,
                "Please Enter Correct Date Or Month!"},
        BadCase{"30 February", Request("Ann", "female", "2000-02-30", "0"), 1,
                "Please Enter Correct Date Or Month!"},
        BadCase{"31 April", Request("Ann", "female", "2001-04-31", "0"), 1,
                "Please Enter Correct Date Or Month !"},
        BadCase{"31 November", Request("Ann", "female", "2001-11-31", "0"), 1,
                "Please Enter Correct Date Or Month !"},
        BadCase{"month 13", Request("Ann", "female", "2001-13-01", "0"), 1,
                "Please Enter Correct Date Or Month!"},
        BadCase{"day 0", Request("Ann", "female", "2001-01-00", "0"), 1,
                "Please Enter Correct Date Or Month!"},
        BadCase{"year before the list", Request("Ann", "female", "1899-12-31", "0"), 1,
                "The year of birth must be from 1900 to 2050"},
        BadCase{"year after the list", Request("Ann", "female", "2051-01-01", "0"), 1,
                "The year of birth must be from 1900 to 2050"},
        BadCase{"date not YYYY-MM-DD", Request("Ann", "female", "10/01/1970", "0"), 1,
                "The birth date \"10/01/1970\" is not written YYYY-MM-DD"},
        BadCase{"date check before sex check", Request("Ann", "it", "2001-06-31", "0"), 1,
                "Please Enter Correct Date Or Month !"},
        // Digit runs longer than any int: refused as the short forms are.
        BadCase{"day of eleven digits", Request("Ann", "female", "1970-01-99999999999", "0"), 1,
                "The birth date \"1970-01-99999999999\" is not written YYYY-MM-DD"},
        BadCase{"month of twenty digits",
                Request("Ann", "female", "1970-" + std::string(20, '9') + "-01", "0"), 1,
                "is not written YYYY-MM-DD"},
        BadCase{"year of eleven digits", Request("Ann", "female", "99999999999-01-01", "0"), 1,
                "is not written YYYY-MM-DD"},
        BadCase{"index of 400 digits", Request("Ann", "male", "1970-01-10", std::string(400, '1')), 1,
                "\" is out of range: a compass index is 0 to 7"},
        BadCase{"bearing of 400 digits", Request("Ann", "male", "1970-01-10", std::string(400, '1') + ".0"),
                1, ".0\" is out of range: a compass index is 0 to 7"},
        BadCase{"bearing of 309 digits",
                Request("Ann", "male", "1970-01-10", "1" + std::string(308, '0') + ".0"), 1,
                ".0\" is out of range"},
        BadCase{"unknown sex", Request("Ann", "it", "1970-01-10", "0"), 1,
                "Please Specify Your Sex: \"it\" is neither male nor female"},
        BadCase{"empty sex", Request("Ann", "", "1970-01-10", "0"), 1, "Please Specify Your Sex"},
        BadCase{"compass index 8", Request("Ann", "male", "1970-01-10", "8"), 1,
                "The facing \"8\" is not a compass index 0 to 7; for a bearing in degrees write 8.0"},
        BadCase{"bearing 360", Request("Ann", "male", "1970-01-10", "360.0"), 1,
                "The facing \"360.0\" is out of range"},
        BadCase{"whole number 360", Request("Ann", "male", "1970-01-10", "360"), 1,
                "The facing \"360\" is out of range"},
        BadCase{"negative bearing", Request("Ann", "male", "1970-01-10", "-0.5"), 1,
                "The facing \"-0.5\" is out of range"},
        BadCase{
            "unknown range text", Request("Ann", "male", "1970-01-10", "157.5-202.5"), 1,
            "The facing \"157.5-202.5\" is not a compass index 0 to 7, a compass range (\"157.5 - 202.5\", "},
        BadCase{"name not UTF-8", Request("Zo\xEB", "female", "1970-01-10", "0"), 1,
                "The name is not valid UTF-8 text"},
        BadCase{"no command", {}, 2, "missing command"},
        BadCase{"unknown command", {"horoscope"}, 2, "unknown command 'horoscope'"},
        BadCase{"missing option",
                {"reading", "--name", "Ann", "--sex", "male", "--facing", "0"},
                2,
                "missing option '--born'"},
        BadCase{"unknown option", Plus(Request("Ann", "male", "1970-01-10", "0"), {"--pretty"}), 2,
                "unrecognized option '--pretty'"},
        BadCase{"option without its value", {"reading", "--name"}, 2, "option '--name' requires an argument"},
        BadCase{"operand of reading", Plus(Request("Ann", "male", "1970-01-10", "0"), {"extra"}), 2,
                "extra operand 'extra'"},
        BadCase{"unknown colour choice", Plus(Request("Ann", "male", "1970-01-10", "0"), {"--color=red"}), 2,
                "invalid argument 'red' for '--color'"},
        BadCase{"open without a file", {"open"}, 2, "missing file operand"},
        BadCase{"save without a file",
                {"save", "--name", "A", "--sex", "male", "--born", "1970-01-10", "--facing", "0"},
                2,
                "missing option '--output'"},
        BadCase{"batch of two files", {"batch", "a.csv", "b.csv"}, 2, "extra operand 'b.csv'"},
        BadCase{"batch of a missing file",
                {"batch", "/nonexistent/rows.csv"},
                1,
                "cannot open '/nonexistent/rows.csv': No such file or directory"}),
    [](const testing::TestParamInfo<BadCase> &info) {
        std::string name = info.param.what;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// ---- Accepted forms

TEST(CliTest, SexIsTakenInAnyLetterCase)
{
    for (const auto &[given, sex] : {std::pair{"MALE", "Male"}, std::pair{"mAlE", "Male"},
                                     std::pair{"Female", "Female"}, std::pair{"FEMALE", "Female"}}) {
        const CliRun run = RunCli(Plus(Request("Ann", given, "1970-05-01", "0"), {"--json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(json::parse(run.out)["sex"], sex);
    }
}

TEST(CliTest, NameOfSpacesIsAcceptedAndStoredEmpty)
{
    const CliRun run = RunCli(Plus(Request("   ", "male", "1970-05-01", "0"), {"--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(json::parse(run.out)["name"], "");
}

TEST(CliTest, JsonHasExactlyItsKeysInOrder)
{
    const CliRun run = RunCli(Plus(Request("Ann", "female", "1970-01-10", "157.5 - 202.5"), {"--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Lines(run.out).size(), 1u);
    const auto reading = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto &[key, value] : reading.items())
        keys.push_back(key);
    EXPECT_EQ(
        keys,
        (std::vector<std::string>{"name", "sex", "day", "month", "year", "compass_index", "kua", "trigram",
                                  "element", "colour", "group", "element_text", "directions", "house"}));
    std::vector<std::string> houseKeys;
    for (const auto &[key, value] : reading["house"].items())
        houseKeys.push_back(key);
    EXPECT_EQ(houseKeys,
              (std::vector<std::string>{"compass_range", "facing", "sitting", "trigram", "kua", "rating",
                                        "directions"}));
    std::vector<std::string> aspects;
    for (const auto &[key, value] : reading["directions"].items())
        aspects.push_back(key);
    EXPECT_EQ(aspects,
              (std::vector<std::string>{"Sheng Chi", "Tien Yi", "Nien Yin", "Fu Wei", "Ho Hai", "Wu Gwei",
                                        "Liu Sha", "Chueh Ming"}));
    EXPECT_EQ(reading["year"], "1969");
    EXPECT_EQ(reading["house"]["kua"], 1);
    EXPECT_EQ(reading["house"]["rating"], "DISASTROUS");
}

TEST(CliTest, HelpAndVersionGoToStandardOutput)
{
    for (const char *help : {"--help", "-h"}) {
        const CliRun run = RunCli({help});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with("Usage: eighthouse-cli reading --name NAME")) << run.out;
        EXPECT_NE(run.out.find("337.5 - 22.5"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
    const CliRun commandHelp = RunCli({"save", "--help"});
    EXPECT_EQ(commandHelp.status, 0);
    EXPECT_TRUE(commandHelp.out.starts_with("Usage: "));

    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "eighthouse-cli (Zephyr Eight House Feng Shui) 1.0\n");
}

TEST(CliTest, TakesOptionsInEveryGetoptForm)
{
    ScratchFolder folder;
    // Abbreviations, values joined or apart, values that start with a dash,
    // repeated options (the last counts), a bare --color before an operand.
    const CliRun abbreviated = RunCli({"reading", "--na", "Ann", "--se=male", "--bo", "1970-01-10", "--fa",
                                       "-0.0", "--name=-Bo", "--json", "--json", "--"});
    ASSERT_EQ(abbreviated.status, 0) << abbreviated.err;
    EXPECT_EQ(json::parse(abbreviated.out)["name"], "-Bo");
    EXPECT_EQ(json::parse(abbreviated.out)["compass_index"], 4);

    const std::vector<std::string> request{"--name", "Ann",        "--sex",    "female",
                                           "--born", "1970-01-10", "--facing", "0"};
    for (const auto &output : std::vector<std::vector<std::string>>{{"-o" + folder.file("a.eih")},
                                                                    {"-o", folder.file("b.eih")},
                                                                    {"--output=" + folder.file("c.eih")},
                                                                    {"--out", folder.file("d.eih")},
                                                                    {"-ho", folder.file("help.eih")}}) {
        std::vector<std::string> save{"save"};
        save.insert(save.end(), request.begin(), request.end());
        save.insert(save.end(), output.begin(), output.end());
        const CliRun run = RunCli(save);
        EXPECT_EQ(run.status, 0) << run.err;
    }
    for (const char *name : {"a.eih", "b.eih", "c.eih", "d.eih"})
        EXPECT_TRUE(std::filesystem::exists(folder.path / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(folder.path / "help.eih"));  // -h asks for help only

    const CliRun coloured = RunCli({"open", "--color", folder.file("a.eih")});
    ASSERT_EQ(coloured.status, 0) << coloured.err;
    EXPECT_NE(coloured.out.find("\x1b[30;"), std::string::npos);

    for (const auto &help : std::vector<std::vector<std::string>>{{"open", "--he"},
                                                                  {"batch", "-h"},
                                                                  {"reading", "-h", "--json=1"}}) {
        const CliRun run = RunCli(help);
        if (help.size() == 3) {
            EXPECT_EQ(run.status, 2);  // a usage error comes before the help
            EXPECT_NE(run.err.find("option '--json' doesn't allow an argument"), std::string::npos)
                << run.err;
            continue;
        }
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, RunCli({"--help"}).out);
    }

    const CliRun operand = RunCli({"batch", "--", "--rows.csv"});
    EXPECT_EQ(operand.status, 1);
    EXPECT_EQ(operand.err, "eighthouse-cli: cannot open '--rows.csv': No such file or directory\n");
}

TEST(CliTest, RefusesBadOptionsWithGetoptsWords)
{
    const auto request = Request("Ann", "male", "1970-01-10", "0");
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {Plus(request, {"--json=1"}), "eighthouse-cli: option '--json' doesn't allow an argument\n"},
        {Plus(request, {"-x"}), "eighthouse-cli: invalid option -- 'x'\n"},
        {{"save", "-o"}, "eighthouse-cli: option requires an argument -- 'o'\n"},
        {{"open", "--output=x.eih", "x.eih"}, "eighthouse-cli: unrecognized option '--output'\n"},
        {{"batch", "--json"}, "eighthouse-cli: unrecognized option '--json'\n"},
        {{"open", "a.eih", "b.eih"}, "eighthouse-cli: extra operand 'b.eih'\n"},
        {{"--he"}, "eighthouse-cli: unrecognized option '--he'\n"},
    };
    for (const auto &c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message + "Try 'eighthouse-cli --help' for more information.\n");
    }
}

// ---- The report

TEST(ReportTest, FollowsTheFourTabsInOrder)
{
    const CliRun run = RunCli(Request("Ann", "female", "1970-01-10", "157.5 - 202.5"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("Ms. Ann\n"));
    std::size_t at = 0;
    for (const char *expected : {"Personal Trigram",
                                 "Kua number:         2",
                                 "Trigram:            Kun",
                                 "Colour:             Black",
                                 "Element:            Earth",
                                 "Group:              West",
                                 "You are grounded",
                                 "Element Earth is not compatible with elements Wood and Water.",
                                 "Personal Directions",
                                 "Your Success (Sheng Chi) Direction                 North East",
                                 "Your Worst or Total Loss (Chueh Ming) Direction    North",
                                 "Eight House Compatibility",
                                 "House trigram:      Kan",
                                 "Compass reading:    157.5 - 202.5",
                                 "Facing direction:   South",
                                 "Sitting direction:  North",
                                 "Compatibility:      DISASTROUS",
                                 "Your trigram:       Kun",
                                 "Eight House Direction Map",
                                 "Your Success (Sheng Chi) Direction                 South East",
                                 "Your Worst or Total Loss (Chueh Ming) Direction    South West"}) {
        const std::size_t found = run.out.find(expected, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << expected << "\n" << run.out;
        at = found;
    }
}

TEST(ReportTest, DrawsBothGridsWithTheirHighlightsAndTheHouseMarkers)
{
    const CliRun run = RunCli(Request("Ann", "female", "1970-01-10", "0"));
    ASSERT_EQ(run.status, 0) << run.err;
    // Kua 2: Sheng Chi north-east, Tien Yi west, Nien Yin north-west, Fu Wei south-west.
    const std::string personal = "  +-------------+-------------+-------------+\n"
                                 "  |     NW      |      N      |     NE      |\n"
                                 "  |light magenta|             | light cyan  |\n"
                                 "  +-------------+-------------+-------------+\n"
                                 "  |      W      |             |      E      |\n"
                                 "  | light green |             |             |\n"
                                 "  +-------------+-------------+-------------+\n"
                                 "  |     SW      |      S      |     SE      |\n"
                                 "  |   yellow    |             |             |\n"
                                 "  +-------------+-------------+-------------+\n";
    EXPECT_NE(run.out.find(personal), std::string::npos) << run.out;
    // House Kan: facing south (below), sitting north (above), Kan in the centre.
    const std::string house = "                               Sitting Direction\n"
                              "                  +-------------+-------------+-------------+\n"
                              "                  |     NW      |      N      |     NE      |\n"
                              "                  |             |   yellow    |             |\n"
                              "                  +-------------+-------------+-------------+\n"
                              "                  |      W      |     Kan     |      E      |\n"
                              "                  |             |             | light green |\n"
                              "                  +-------------+-------------+-------------+\n"
                              "                  |     SW      |      S      |     SE      |\n"
                              "                  |             |light magenta| light cyan  |\n"
                              "                  +-------------+-------------+-------------+\n"
                              "                               Facing Direction\n";
    EXPECT_TRUE(run.out.ends_with(house)) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
}

TEST(ReportTest, PutsSideMarkersBesideTheGridAndCornerMarkersInTheCorners)
{
    const CliRun east = RunCli(Request("Bo", "male", "1970-05-01", "67.5 - 112.5"));
    EXPECT_NE(
        east.out.find("Sitting Direction |      W      |     Tui     |      E      | Facing Direction\n"),
        std::string::npos)
        << east.out;
    const CliRun southEast = RunCli(Request("Bo", "male", "1970-05-01", "7"));
    const auto lines = Lines(southEast.out);
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[lines.size() - 12], "Sitting Direction");  // north-west, above the grid on the left
    EXPECT_EQ(lines.back(), std::string(62, ' ') + "Facing Direction");  // south-east, below on the right
}

TEST(ReportTest, ColoursTheHighlightedCellsOnATerminalUnlessNoColorIsSet)
{
    const auto arguments = Request("Ann", "female", "1970-01-10", "0");
    const CliRun terminal = RunCliOnTerminal(arguments);
    ASSERT_EQ(terminal.status, 0) << terminal.out;
    for (const char *background : {"\x1b[30;106m light cyan  \x1b[0m", "\x1b[30;102m light green \x1b[0m",
                                   "\x1b[30;105mlight magenta\x1b[0m", "\x1b[30;103m   yellow    \x1b[0m"})
        EXPECT_NE(terminal.out.find(background), std::string::npos) << background;

    const CliRun noColour = RunCliOnTerminal(arguments, {"NO_COLOR=1"});
    ASSERT_EQ(noColour.status, 0);
    EXPECT_NE(noColour.out.find("light cyan"), std::string::npos);
    EXPECT_EQ(noColour.out.find('\x1b'), std::string::npos);

    EXPECT_EQ(RunCliOnTerminal(Plus(arguments, {"--color=never"})).out.find('\x1b'), std::string::npos);
    EXPECT_NE(RunCli(Plus(arguments, {"--color=always"})).out.find("\x1b[30;106m"), std::string::npos);
}

// ---- Reading files

TEST(ReadingFileTest, SaveThenOpenGivesTheSameReading)
{
    ScratchFolder folder;
    const std::string file = folder.file("ann.eih");
    const auto request = Request("  Ann Lee ", "female", "1970-01-10", "183.5");
    std::vector<std::string> save = request;
    save[0] = "save";
    const CliRun saved = RunCli(Plus(save, {"-o", file}));
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.out, "");

    // The file keeps the bearing too, and with it the mountain.
    const CliRun opened = RunCli({"open", file, "--json"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, RunCli(Plus(request, {"--json"})).out);
    EXPECT_EQ(RunCli({"open", file}).out, RunCli(request).out);
}

TEST(ReadingFileTest, SaveRefusesANameItCannotStoreUnlessLossy)
{
    ScratchFolder folder;
    const std::string file = folder.file("zoe.eih");
    const std::vector<std::string> save{"save",   "--name",          "Zo\u00EB \u4E2D", "--sex",
                                        "female", "--born",          "1970-01-10",      "--facing",
                                        "0",      "--output=" + file};
    const CliRun refused = RunCli(save);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("it would be saved as \"Zo \". Give --lossy"), std::string::npos)
        << refused.err;
    EXPECT_FALSE(std::filesystem::exists(file));

    const CliRun lossy = RunCli(Plus(save, {"--lossy"}));
    ASSERT_EQ(lossy.status, 0) << lossy.err;
    EXPECT_EQ(json::parse(RunCli({"open", file, "--json"}).out)["name"], "Zo ");
}

TEST(ReadingFileTest, OpenRefusesAFileAsTheDesktopProgramDoes)
{
    ScratchFolder folder;
    const std::string good = "\xA3\xC7\x0D\x0A";  // "Mr" only: the file has one line
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {folder.file("capitals.EIH", good),
         "eighthouse-cli: Please Check The File.\nThe file name does not end in \"eih\" (in small "
         "letters).\n"},
        {folder.file("reading.txt", good),
         "eighthouse-cli: Please Check The File.\nThe file name does not end in \"eih\" (in small "
         "letters).\n"},
        {folder.file("short.eih", good),
         "eighthouse-cli: Please Check The File.\nThe file has only 1 of its 6 lines.\n"},
        {folder.file("missing.eih"),
         "eighthouse-cli: Please Check The File.\nThe file could not be opened: No such file or "
         "directory\n"},
        {folder.file("big.eih", std::string(64 * 1024 + 1, 'x')),
         "eighthouse-cli: Please Check The File.\nThe file is too large to be a saved reading.\n"},
    };
    for (const auto &c : cases) {
        const CliRun run = RunCli({"open", c.path});
        EXPECT_EQ(run.status, 1) << c.path;
        EXPECT_EQ(run.err, c.message) << c.path;
        EXPECT_EQ(run.out, "");
    }
}

TEST(ReadingFileTest, SaveReportsAFolderItCannotWriteTo)
{
    const CliRun run = RunCli({"save", "--name", "Ann", "--sex", "female", "--born", "1970-01-10", "--facing",
                               "0", "-o", "/nonexistent/folder/ann.eih"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("eighthouse-cli: The reading was not saved.\n")) << run.err;
}

// As editors do: a read-only file is not replaced unless --force is given,
// and the new file stays read-only.
TEST(ReadingFileTest, SaveKeepsAReadOnlyFileUnlessForced)
{
    ScratchFolder folder;
    const std::string file = folder.file("kept.eih", "older");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const auto save = Plus(Request("Ann", "female", "1970-01-10", "0"), {"-o", file});
    std::vector<std::string> command = save;
    command[0] = "save";

    const CliRun refused = RunCli(command);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "eighthouse-cli: The reading was not saved.\n\"" + file
                  + "\" is read-only and was left as it is.\nGive --force to replace it.\n");
    std::ifstream older(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older");

    const CliRun forced = RunCli(Plus(command, {"--force"}));
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(json::parse(RunCli({"open", file, "--json"}).out)["name"], "Ann");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read);
}

// A file name is bytes: one written under a Latin-1 locale is saved and
// opened under its own name, not one with U+FFFD in its place.
TEST(ReadingFileTest, SavesAndOpensAFileWhoseNameIsNotUtf8)
{
    ScratchFolder folder;
    const std::string file = folder.file("caf\xe9.eih");
    std::vector<std::string> command = Plus(Request("Ann", "female", "1970-01-10", "0"), {"-o", file});
    command[0] = "save";
    const CliRun saved = RunCli(command);
    ASSERT_EQ(saved.status, 0) << saved.err;
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"caf\xe9.eih"});
    const CliRun opened = RunCli({"open", file, "--json"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(json::parse(opened.out)["name"], "Ann");
}

// ---- Control characters from files and command lines

// Nothing the user gave may reach the terminal as a control sequence: not a
// name from a shared reading file, not a CSV field, not an option value.
bool HasRawControl(const std::string &text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F)
            return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

TEST(ControlCharacterTest, OpenShowsANameFromAFileEscapedButKeepsItInJson)
{
    ScratchFolder folder;
    const std::string file = folder.file("title.eih");
    const std::string name = "Ann\x1b]0;owned\x07\x1b[2J Lee";
    const CliRun saved = RunCli(
        {"save", "--name", name, "--sex", "female", "--born", "1970-01-10", "--facing", "0", "-o", file});
    ASSERT_EQ(saved.status, 0) << saved.err;

    const CliRun opened = RunCli({"open", file, "--color=never"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_TRUE(opened.out.starts_with("Ms. Ann\\x1b]0;owned\\x07\\x1b[2J Lee\n")) << opened.out;
    EXPECT_FALSE(HasRawControl(opened.out));
    // On a terminal too, where the report may be coloured.
    EXPECT_EQ(RunCliOnTerminal({"open", file}).out.find("\x1b]0;"), std::string::npos);

    const CliRun json = RunCli({"open", file, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(nlohmann::json::parse(json.out)["name"], name);
    EXPECT_NE(json.out.find("\"name\":\"Ann\\u001b]0;owned\\u0007\\u001b[2J Lee\""), std::string::npos)
        << json.out;
}

TEST(ControlCharacterTest, BatchShowsControlCharactersOfBadFieldsEscaped)
{
    const std::string csv = "name,sex,born,facing\n"
                            "Ann,\x1b[31mmale,1970-01-10,0\n"
                            "Bo,male,1970-01-10\x1b[2J,0\n"
                            "Cy,male,1970-01-10,\"\x1b]0;t\x07\r\n\"\n"
                            "Di,Zo\u00EB\x7F\u009B\xC2,1970-01-10,0\n";
    const CliRun run = RunCli({"batch"}, csv);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    const auto lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 4u) << run.err;
    EXPECT_EQ(
        lines[0],
        "eighthouse-cli: line 2: Please Specify Your Sex: \"\\x1b[31mmale\" is neither male nor female");
    EXPECT_EQ(lines[1],
              "eighthouse-cli: line 3: The birth date \"1970-01-10\\x1b[2J\" is not written YYYY-MM-DD");
    EXPECT_TRUE(lines[2].starts_with(
        "eighthouse-cli: line 4: The facing \"\\x1b]0;t\\x07\\x0d\\x0a\" is not a compass"))
        << lines[2];
    // Letters stay as they are; DEL, a C1 control and a stray byte do not.
    EXPECT_EQ(lines[3],
              "eighthouse-cli: line 6: Please Specify Your Sex: \"Zo\u00EB\\x7f\\x9b\\xc2\" is neither male "
              "nor female");
    EXPECT_FALSE(HasRawControl(run.err));
}

TEST(ControlCharacterTest, OptionValuesInErrorsAreShownEscaped)
{
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    } cases[] = {
        {Request("Ann", "\x1b[31m", "1970-01-10", "0"), 1,
         "eighthouse-cli: Please Specify Your Sex: \"\\x1b[31m\" is neither male nor female\n"},
        {Request("Ann", "male", "\x1b[31m", "0"), 1,
         "eighthouse-cli: The birth date \"\\x1b[31m\" is not written YYYY-MM-DD\n"},
        {Request("Ann", "male", "1970-01-10", "9\x1b[31m"), 1,
         "eighthouse-cli: The facing \"9\\x1b[31m\" is not"},
        {Plus(Request("Ann", "male", "1970-01-10", "0"), {"--color=\x1b[31m"}), 2,
         "eighthouse-cli: invalid argument '\\x1b[31m' for '--color'"},
        {Plus(Request("Ann", "male", "1970-01-10", "0"), {"--\x1b[31m"}), 2,
         "eighthouse-cli: unrecognized option '--\\x1b[31m'"},
        {Plus(Request("Ann", "male", "1970-01-10", "0"), {"\x1b[31m"}), 2,
         "eighthouse-cli: extra operand '\\x1b[31m'"},
        {{"\x1b[31m"}, 2, "eighthouse-cli: unknown command '\\x1b[31m'"},
        {{"batch", "\x1b[31m\n"}, 1, "eighthouse-cli: cannot open '\\x1b[31m\\x0a'"},
    };
    for (const auto &c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
        EXPECT_FALSE(HasRawControl(run.err)) << run.err;
    }
}

// ---- Batch

std::string ReadingJsonLine(const std::string &name, const std::string &sex, const std::string &born,
                            const std::string &facing)
{
    const CliRun run = RunCli(Plus(Request(name, sex, born, facing), {"--json"}));
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

TEST(BatchTest, WritesEveryGoodRowInOrderAndNamesEveryBadRowByItsLine)
{
    const std::string csv = "name,sex,born,facing\n"
                            "Ann,female,1970-01-10,157.5 - 202.5\n"  // line 2
                            "Bo,male,1901-02-29,0\n"  // line 3: no such date
                            "\"Cy\nDee\",FEMALE,1999-05-05,270.0\n"  // lines 4-5
                            "Eve,female,1984-12-31,8\n"  // line 6: no such index
                            "Fay,male,2000-02-29\n"  // line 7: a field missing
                            "Gus,it,1970-03-15,1\n"  // line 8: no such sex
                            "Hal,male,1970-03-15,337.5\n";  // line 9
    const CliRun run = RunCli({"batch"}, csv);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(
        Lines(run.out),
        (std::vector<std::string>{Lines(ReadingJsonLine("Ann", "female", "1970-01-10", "157.5 - 202.5"))[0],
                                  Lines(ReadingJsonLine("Cy\nDee", "FEMALE", "1999-05-05", "270.0"))[0],
                                  Lines(ReadingJsonLine("Hal", "male", "1970-03-15", "337.5"))[0]}));
    EXPECT_EQ(Lines(run.err),
              (std::vector<std::string>{
                  "eighthouse-cli: line 3: Please Enter Correct Date Or Month!",
                  "eighthouse-cli: line 6: The facing \"8\" is not a compass index 0 to 7; for a bearing in "
                  "degrees write 8.0",
                  "eighthouse-cli: line 7: expected 4 fields (name,sex,born,facing), found 3",
                  "eighthouse-cli: line 8: Please Specify Your Sex: \"it\" is neither male nor female"}));
}

TEST(BatchTest, ReadsQuotedCommasQuotesAndLineBreaksInNames)
{
    const std::string csv = "\xEF\xBB\xBFname,sex,born,facing\r\n"
                            "\"Lee, Bo\",male,1970-03-15,0\r\n"
                            "\"Ann \"\"Nan\"\" Lee\",female,1970-03-15,1\r\n"
                            "\r\n"
                            "\"two\r\nlines\",female,1970-03-15,\"337.5 - 22.5\"\r\n"
                            "\"  padded  \",male,1970-03-15,2";
    const CliRun run = RunCli({"batch", "-"}, csv);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::string> names;
    for (const std::string &line : lines)
        names.push_back(json::parse(line)["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"Lee, Bo", "Ann \"Nan\" Lee", "two\r\nlines", "padded"}));
    EXPECT_EQ(json::parse(lines[2])["compass_index"], 4);
    EXPECT_EQ(run.err, "");
}

TEST(BatchTest, TakesTheColumnsInAnyOrderFromAFile)
{
    ScratchFolder folder;
    const std::string file = folder.file("rows.csv", "Facing,Born,Name,Sex\n4,1970-01-10,Ann,female\n");
    const CliRun run = RunCli({"batch", file});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ReadingJsonLine("Ann", "female", "1970-01-10", "4"));
}

TEST(BatchTest, RefusesOverlongDigitRunsLikeAnyBadRow)
{
    const CliRun run = RunCli({"batch"},
                              "name,sex,born,facing\n"
                              "Ann,female,1970-01-99999999999,0\n"
                              "Bo,male,1970-01-10,"
                                  + std::string(400, '1')
                                  + "\n"
                                    "Cy,male,1970-01-10,0\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.out).size(), 1u);
    const auto lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_EQ(lines[0],
              "eighthouse-cli: line 2: The birth date \"1970-01-99999999999\" is not written YYYY-MM-DD");
    EXPECT_TRUE(lines[1].starts_with("eighthouse-cli: line 3: The facing \"111")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with(
        "\" is out of range: a compass index is 0 to 7, a bearing at least 0 and below 360 "
        "degrees"))
        << lines[1];
}

TEST(BatchTest, RefusesInputWithoutTheHeader)
{
    const CliRun empty = RunCli({"batch"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err,
              "eighthouse-cli: the input is empty; its first line must be the header name,sex,born,facing\n");
    const CliRun headless = RunCli({"batch"}, "Ann,female,1970-01-10,0\n");
    EXPECT_EQ(headless.status, 1);
    EXPECT_EQ(headless.out, "");
    EXPECT_EQ(headless.err,
              "eighthouse-cli: line 1: the header must name the columns name,sex,born,facing\n");
}

TEST(BatchTest, AnUnclosedQuoteIsNamedAtTheLineWhereItsRecordStarts)
{
    const CliRun run = RunCli({"batch"},
                              "name,sex,born,facing\nAnn,female,1970-01-10,0\n\"Bo,male,1970-01-10,0\n"
                              "Cy,male,1970-01-10,0\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.out).size(), 1u);
    EXPECT_EQ(run.err, "eighthouse-cli: line 3: a quoted field is not closed\n");
}

TEST(BatchTest, MemoryStaysFlatHoweverLargeTheInput)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory counts against the heap limit";
#endif
    // 8 MB of rows, then a quoted field of 64 MB that never closes, read with
    // the heap limited to 32 MB: neither the rows nor the field may be held.
    std::string csv = "name,sex,born,facing\n";
    std::size_t line = 1;
    for (; csv.size() < 8'000'000; ++line)
        csv += "Ann,female,1970-01-10,0\n";
    csv += "\"" + std::string(64'000'000, 'x');
    const CliRun run
        = RunCli({"batch"}, csv, {.environment = {}, .discardOutput = true, .dataLimitBytes = 32'000'000});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "eighthouse-cli: line " + std::to_string(line + 1) + ": a quoted field is not closed\n");
}

}  // namespace

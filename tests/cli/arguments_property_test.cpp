// Both programs against command lines made at random from option names and
// hostile bytes (terminal escapes, BEL, C1 controls, bytes that are not
// UTF-8, direction overrides): whatever they answer reaches the terminal
// with no control character but the line feed and as valid UTF-8, and they
// end with one of their documented exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "run_cli.h"

using namespace eh::test;

namespace {

// The byte at which text stops being safe for a terminal, or npos.
std::size_t firstUnsafeByte(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if ((byte < 0x20 && byte != '\n') || byte == 0x7F)
                return i;
            ++i;
            continue;
        }
        std::size_t length = 0;
        if (byte >= 0xC2 && byte <= 0xDF)
            length = 2;
        else if (byte >= 0xE0 && byte <= 0xEF)
            length = 3;
        else if (byte >= 0xF0 && byte <= 0xF4)
            length = 4;
        if (length == 0 || i + length > text.size())
            return i;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return i;
        // The C1 controls, U+0080 to U+009F.
        if (byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return i;
        i += length;
    }
    return std::string_view::npos;
}

// Pieces an argument is made of.
const std::vector<std::string> kHostile{
    "\x1b]2;pwned\a", "\x1b[31m", "\a",       "\r",   "\t",       "\n",
    "\x7f",           "\x9b",     "\xc2\x9b", "\xe9", "\xff\xfe", "\xe2\x80\xae",
    "caf\xc3\xa9",    "\xc3",     ".eih",     "=",    "-",        "x",
    "file:",          "%1",       "\\",       " "};

std::string randomPiece(std::mt19937 &random, const std::vector<std::string> &words)
{
    const std::size_t pick = random() % (kHostile.size() + words.size());
    return pick < kHostile.size() ? kHostile[pick] : words[pick - kHostile.size()];
}

std::string randomArgument(std::mt19937 &random, const std::vector<std::string> &words)
{
    std::string argument;
    const std::size_t pieces = random() % 4;
    for (std::size_t i = 0; i < pieces; ++i)
        argument += randomPiece(random, words);
    switch (random() % 4) {
    case 0:
        return "--" + argument;
    case 1:
        return "-" + argument;
    default:
        return argument;
    }
}

std::string shown(const std::vector<std::string> &arguments)
{
    std::string text;
    for (const std::string &argument : arguments) {
        text += " '";
        for (const char c : argument) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x7F) {
                constexpr std::string_view kHex = "0123456789abcdef";
                text.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xF]);
            } else {
                text += c;
            }
        }
        text += "'";
    }
    return text;
}

void checkRun(const std::vector<std::string> &arguments, const CliRun &run, const std::set<int> &statuses)
{
    EXPECT_TRUE(statuses.contains(run.status))
        << "status " << run.status << " for" << shown(arguments) << "\n"
        << run.err;
    for (const auto &[stream, text] :
         {std::pair{"standard output", &run.out}, {"standard error", &run.err}}) {
        const std::size_t at = firstUnsafeByte(*text);
        EXPECT_EQ(at, std::string_view::npos)
            << "raw byte in " << stream << " at " << at << " for" << shown(arguments) << ":\n"
            << shown({text->substr(at == std::string_view::npos ? 0 : at, 40)});
    }
}

// How many command lines each program is run with; EH_PROPERTY_RUNS
// changes it, EH_PROPERTY_SEED the seed (the failures name their command lines).
int runCount()
{
    const char *runs = std::getenv("EH_PROPERTY_RUNS");
    return runs ? std::max(1, std::atoi(runs)) : 40;
}

std::mt19937 seeded()
{
    const char *seed = std::getenv("EH_PROPERTY_SEED");
    return std::mt19937(seed ? static_cast<std::mt19937::result_type>(std::strtoul(seed, nullptr, 10))
                             : 20261213u);
}

const Environment kDesktopEnvironment{"QT_QPA_PLATFORM=offscreen"};

}  // namespace

TEST(ArgumentsProperty, DesktopProgramPrintsNoRawControlsAndEndsWithItsStatuses)
{
    const std::vector<std::string> words{"--help",  "-h",       "--version", "-v",
                                         "-style",  "-reverse", "--",        "-qwindowtitle",
                                         "ann.eih", "/tmp",     ""};
    std::mt19937 random = seeded();
    for (int run = 0; run < runCount(); ++run) {
        // The first argument always ends the program before a window could
        // open: help, version, or an option it does not know.
        std::vector<std::string> arguments;
        switch (random() % 5) {
        case 0:
            arguments.push_back(random() % 2 ? "--help" : "-h");
            break;
        case 1:
            arguments.push_back(random() % 2 ? "--version" : "-v");
            break;
        default:
            arguments.push_back("--" + kHostile[random() % 12] + randomArgument(random, words));
        }
        const std::size_t more = random() % 4;
        for (std::size_t i = 0; i < more; ++i)
            arguments.push_back(randomArgument(random, words));
        checkRun(arguments, RunProgram(EH_DESKTOP_PATH, arguments, {}, {kDesktopEnvironment}), {0, 2});
    }
}

TEST(ArgumentsProperty, CommandLineToolPrintsNoRawControlsAndEndsWithItsStatuses)
{
    const std::vector<std::string> words{"reading", "open",    "save",   "batch",      "stars",
                                         "--name",  "--sex",   "--born", "--facing",   "--json",
                                         "--pdf",   "-o",      "--help", "--version",  "--color",
                                         "--lossy", "--force", "female", "1970-01-10", "0"};
    std::mt19937 random = seeded();
    for (int run = 0; run < runCount(); ++run) {
        std::vector<std::string> arguments;
        const std::size_t count = 1 + random() % 6;
        for (std::size_t i = 0; i < count; ++i)
            arguments.push_back(randomArgument(random, words));
        checkRun(arguments, RunCli(arguments), {0, 1, 2});
    }
}

// The case that started it: an option that retitles the terminal.
TEST(ArgumentsProperty, DesktopProgramShowsAnUnknownOptionsEscapesAsText)
{
    const CliRun run = RunProgram(EH_DESKTOP_PATH, {"--\x1b]2;pwned\a.eih"}, {}, {kDesktopEnvironment});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("\\x1b]2;pwned\\x07.eih"), std::string::npos) << run.err;
    EXPECT_EQ(firstUnsafeByte(run.err), std::string_view::npos) << run.err;
}

// eighthouse-cli --pdf: the reading and open commands write the printed
// reading as a PDF, with no display, and a failed write leaves an older
// file alone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_cli.h"

using eh::test::CliRun;
using eh::test::RunCli;

namespace {

std::vector<std::string> annRequest(const char *command)
{
    return {command, "--name", "Ann", "--sex", "female", "--born", "1970-01-10", "--facing", "157.5 - 202.5"};
}

std::vector<std::string> plus(std::vector<std::string> arguments, std::initializer_list<std::string> more)
{
    arguments.insert(arguments.end(), more);
    return arguments;
}

struct ScratchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path()
        / ("eh-cli-pdf-test-" + std::to_string(::getpid()) + "-"
           + testing::UnitTest::GetInstance()->current_test_info()->name());
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    std::string file(const std::string &name) const { return (path / name).string(); }
};

std::string contents(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// What a shell command printed; the paths given to it are the test's own
// scratch files, without quotes in them.
std::string shellOutput(const std::string &command)
{
    std::string out;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// The text as laid out on the page, runs of spaces made one, so that a
// caption and the value beside it read as one phrase.
std::string pdfText(const std::string &pdf)
{
    std::string text;
    for (const char c : shellOutput("pdftotext -layout -enc UTF-8 '" + pdf + "' -")) {
        if (c != ' ' || text.empty() || text.back() != ' ')
            text += c;
    }
    return text;
}

std::string pdfInfo(const std::string &pdf)
{
    return shellOutput("pdfinfo '" + pdf + "'");
}

TEST(CliPdfTest, ReadingAndOpenWriteTheWholeReadingWithoutADisplay)
{
    ScratchFolder folder;
    // No display of any kind: the command must not need one.
    const eh::test::RunOptions noDisplay{{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}};
    const std::string fromReading = folder.file("reading.pdf");
    const CliRun reading = RunCli(plus(annRequest("reading"), {"--pdf", fromReading}), {}, noDisplay);
    ASSERT_EQ(reading.status, 0) << reading.err;
    EXPECT_EQ(reading.out, "");
    EXPECT_EQ(reading.err, "");

    const std::string saved = folder.file("ann.eih");
    ASSERT_EQ(RunCli(plus(annRequest("save"), {"-o", saved})).status, 0);
    const std::string fromOpen = folder.file("open.pdf");
    const CliRun open = RunCli({"open", saved, "--pdf", fromOpen}, {}, noDisplay);
    ASSERT_EQ(open.status, 0) << open.err;
    EXPECT_EQ(open.out, "");
    EXPECT_EQ(open.err, "");

    const std::string text = pdfText(fromReading);
    for (const char *phrase :
         {"Ms. Ann", "Date of birth: 10 January 1970", "Counted year: 1969", "Compass Reading 157.5 - 202.5",
          "House Trigram Compatibility DISASTROUS", "Success (Sheng Chi)", "Page 2 of 2"})
        EXPECT_NE(text.find(phrase), std::string::npos) << phrase << "\n" << text;
    EXPECT_EQ(pdfText(fromOpen), text);
    const std::string info = pdfInfo(fromReading);
    EXPECT_NE(info.find("Title:           Eight House Feng Shui reading for Ann\n"), std::string::npos)
        << info;
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
}

// Qt GUI is loaded for --pdf alone, so that every other command starts as
// fast as before.
TEST(CliPdfTest, TheCommandItselfLinksNoQtGui)
{
    const std::string libraries = shellOutput("ldd '" EH_CLI_PATH "'");
    ASSERT_NE(libraries.find("libQt6Core"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("libQt6Gui"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("libQt6Svg"), std::string::npos) << libraries;
}

TEST(CliPdfTest, RefusesJsonTogetherWithPdf)
{
    ScratchFolder folder;
    const std::string pdf = folder.file("reading.pdf");
    const CliRun run = RunCli(plus(annRequest("reading"), {"--json", "--pdf", pdf}));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("'--json' and '--pdf' cannot be given together"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(CliPdfTest, AFolderItCannotWriteToIsReportedAndNothingIsLeft)
{
    ScratchFolder folder;
    const std::string pdf = folder.file("missing/reading.pdf");
    const CliRun run = RunCli(plus(annRequest("reading"), {"--pdf", pdf}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("The reading was not written as a PDF.\n"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder.path / "missing"));
}

// With a file size limit far below the document's size (and SIGXFSZ
// ignored, so that the write fails instead of the process dying), the
// command fails and the older file stays as it was, with no scrap beside it.
TEST(CliPdfTest, AWriteCutShortKeepsTheOlderFile)
{
    ScratchFolder folder;
    const std::string pdf = folder.file("reading.pdf");
    const std::string older = "%PDF-1.4 an older document\n";
    std::ofstream(pdf, std::ios::binary) << older;

    std::string command = "trap '' XFSZ; ulimit -f 8; LANGUAGE=en exec '" EH_CLI_PATH "'";
    for (const std::string &argument : plus(annRequest("reading"), {"--pdf", pdf}))
        command += " '" + argument + "'";
    command += " 2>&1";
    FILE *pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string err;
    char buffer[1024];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        err.append(buffer, n);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), 1) << err;
    EXPECT_NE(err.find("The reading was not written as a PDF."), std::string::npos) << err;
    EXPECT_EQ(contents(pdf), older);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder.path))
        ++files;
    EXPECT_EQ(files, 1U);
}

struct PaperCase {
    const char *label;
    eh::test::Environment environment;
    bool letter;
};

class PaperOfTheLocale : public testing::TestWithParam<PaperCase> { };

// The paper follows the locale named for paper: LC_ALL over LC_PAPER over
// LANG, as POSIX orders them; LC_MEASUREMENT has no say.
TEST_P(PaperOfTheLocale, ChoosesA4OrLetter)
{
    ScratchFolder folder;
    const std::string pdf = folder.file("reading.pdf");
    eh::test::Environment environment{"LC_ALL", "LC_PAPER", "LANG", "LC_MEASUREMENT"};
    environment.insert(environment.end(), GetParam().environment.begin(), GetParam().environment.end());
    const CliRun run = RunCli(plus(annRequest("reading"), {"--pdf", pdf}), {}, {.environment = environment});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string info = pdfInfo(pdf);
    EXPECT_NE(info.find(GetParam().letter ? "612 x 792 pts (letter)" : "595 x 842 pts (A4)"),
              std::string::npos)
        << info;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PaperOfTheLocale,
    testing::Values(PaperCase{"none", {}, false}, PaperCase{"langUS", {"LANG=en_US.UTF-8"}, true},
                    PaperCase{"langGerman", {"LANG=de_DE.UTF-8"}, false},
                    PaperCase{"paperUSOverLang", {"LANG=de_DE.UTF-8", "LC_PAPER=en_US.UTF-8"}, true},
                    PaperCase{"paperGermanOverLang", {"LANG=en_US.UTF-8", "LC_PAPER=de_DE.UTF-8"}, false},
                    PaperCase{"allOverPaper", {"LC_ALL=de_DE.UTF-8", "LC_PAPER=en_US.UTF-8"}, false},
                    PaperCase{"allUS", {"LC_ALL=en_US.UTF-8", "LC_PAPER=de_DE.UTF-8"}, true},
                    PaperCase{"emptyPaperIsUnset", {"LANG=en_US.UTF-8", "LC_PAPER="}, true},
                    PaperCase{
                        "measurementIsNotPaper", {"LANG=de_DE.UTF-8", "LC_MEASUREMENT=en_US.UTF-8"}, false}),
    [](const testing::TestParamInfo<PaperCase> &info) { return info.param.label; });

}  // namespace

// A read-only file is left alone, as editors leave it, unless --force says
// to replace it; the message says how.
TEST(CliPdfTest, AReadOnlyFileIsKeptUnlessForced)
{
    ScratchFolder folder;
    const std::string pdf = folder.file("kept.pdf");
    const std::string older = "%PDF-1.4 an older document\n";
    std::ofstream(pdf, std::ios::binary) << older;
    std::filesystem::permissions(pdf,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);

    const CliRun refused = RunCli(plus(annRequest("reading"), {"--pdf", pdf}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("\"" + pdf
                               + "\" is read-only and was left as it is.\nGive --force to replace it.\n"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(contents(pdf), older);

    const CliRun forced = RunCli(plus(annRequest("reading"), {"--pdf", pdf, "--force"}));
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(contents(pdf).substr(0, 5), "%PDF-");
    EXPECT_NE(contents(pdf), older);
    // Still read-only: the new document keeps the old one's permissions.
    EXPECT_EQ(std::filesystem::status(pdf).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
}

// The document's title carries the name as the page shows it: no terminal
// escape reaches a viewer's title bar or the output of pdfinfo.
TEST(CliPdfTest, TheTitleLeavesOutControlCharactersOfTheName)
{
    ScratchFolder folder;
    const std::string pdf = folder.file("title.pdf");
    std::vector<std::string> arguments = annRequest("reading");
    arguments[2] = "An\x1b]2;pwned\an\x7f\xc2\x9b";
    const CliRun run = RunCli(plus(arguments, {"--pdf", pdf}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string info = pdfInfo(pdf);
    EXPECT_NE(info.find("Title:           Eight House Feng Shui reading for An]2;pwnedn\n"),
              std::string::npos)
        << info;
}

// Names in scripts that DejaVu lacks print as letters, in an embedded font
// that has them, not as boxes: pdftotext reads them back, and a font of the
// script is embedded. (Letters without stacked or joined forms: a stack is
// one glyph, which pdftotext cannot map back to its letters.)
TEST(CliPdfTest, ThaiDevanagariAndTibetanNamesPrintInAFontThatHasThem)
{
    struct Script {
        const char *name;
        const char *font;  // a word of the embedded font's name
    };
    for (const Script script :
         {Script{"\xe0\xb8\xaa\xe0\xb8\xa1\xe0\xb8\x8a\xe0\xb8\xb2\xe0\xb8\xa2", "Thai"},
          Script{"\xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae", "Devanagari"},
          Script{"\xe0\xbd\x96\xe0\xbd\x80\xe0\xbd\xa0", "Tibetan"}}) {
        ScratchFolder folder;
        const std::string pdf = folder.file("script.pdf");
        std::vector<std::string> arguments = annRequest("reading");
        arguments[2] = script.name;
        const CliRun run = RunCli(plus(arguments, {"--pdf", pdf}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(pdfText(pdf).find(script.name), std::string::npos) << script.font << "\n" << pdfText(pdf);
        const std::string fonts = shellOutput("pdffonts '" + pdf + "'");
        bool embedded = false;
        std::istringstream lines(fonts);
        for (std::string line; std::getline(lines, line);)
            embedded = embedded
                || (line.find(script.font) != std::string::npos && line.find(" yes ") != std::string::npos);
        EXPECT_TRUE(embedded) << script.font << "\n" << fonts;
    }
}

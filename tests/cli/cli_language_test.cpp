// The command line in the reader's language: the text report and the
// messages follow LANGUAGE (or LANG); JSON, saved files, exit statuses and
// option names never do.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "pdf_tools.h"
#include "run_cli.h"

namespace {

using eh::test::CliRun;
using eh::test::pdfInfo;
using eh::test::pdfText;
using eh::test::RunCli;
using eh::test::RunOptions;

const std::vector<std::string> kAnn{"reading", "--name",     "Ann",      "--sex", "female",
                                    "--born",  "1970-01-10", "--facing", "0"};

RunOptions In(const std::string &language)
{
    return RunOptions{.environment = {"LANGUAGE=" + language}};
}

struct ReportCase {
    std::string language;
    std::vector<std::string> expected;
};

class ReportLanguage : public testing::TestWithParam<ReportCase> { };

// Ann (Kua 2, Kun, West group) in a house facing 157.5 - 202.5 (Kan).
TEST_P(ReportLanguage, NamesTheReadingInTheReadersTerms)
{
    const CliRun run = RunCli(kAnn, {}, In(GetParam().language));
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string &text : GetParam().expected)
        EXPECT_NE(run.out.find(text), std::string::npos) << text << " missing from\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ReportLanguage,
    testing::Values(ReportCase{"zh_CN",
                               {"Ann 女士", "个人卦象", "您的生气方位 (Sheng Chi)", "您的天医方位 (Tien Yi)",
                                "您的绝命方位 (Chueh Ming)", "卦：", "坤", "坎", "西四命", "土", "东北"}},
                    ReportCase{"zh_TW",
                               {"Ann 女士", "個人卦象", "您的生氣方位 (Sheng Chi)", "您的天醫方位 (Tien Yi)",
                                "您的絕命方位 (Chueh Ming)", "坤", "坎", "西四命", "東北"}},
                    ReportCase{"de",
                               {"Frau Ann", "Ihr Trigramm", "Ihre Erfolgsrichtung (Sheng Chi)",
                                "Trigramm:", "Erde", "Nordost", "Sitzrichtung"}}),
    [](const testing::TestParamInfo<ReportCase> &info) { return info.param.language; });

// The printed reading speaks the language too; its title names the reading.
TEST(CliLanguage, PdfInTheReadersLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("ann.pdf"));
    std::vector<std::string> arguments = kAnn;
    arguments.insert(arguments.end(), {"--pdf", pdf.toStdString()});
    // The same locale for the fonts whatever the machine's: a Chinese one
    // picks other CJK fonts, whose letters pdftotext reads back differently.
    const CliRun run = RunCli(arguments, {}, RunOptions{.environment = {"LANGUAGE=zh_CN", "LC_ALL=C.UTF-8"}});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = pdfText(pdf);
    for (const std::string expected :
         {"Ann 女士", "个人卦象", "出生日期", "1970年1月10日", "生气 (Sheng Chi)", "西四命",
          "您的绝命方位 (Chueh Ming)", "八宅方位图"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " missing from\n" << text;
    EXPECT_EQ(pdfInfo(pdf)["Title"], "Ann 的八宅风水解读");
}

// The rules the reading was made under, the bearing, its mountain and the
// warning of a bearing near an edge are on paper in the reader's language,
// as in the text report.
class PdfNotesLanguage : public testing::TestWithParam<ReportCase> { };

TEST_P(PdfNotesLanguage, NameTheRulesAndTheBearing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("kim.pdf"));
    // A woman of Kua 5 born before Lichun, in a house facing 160.5 degrees.
    const CliRun run
        = RunCli({"reading", "--name", "Kim", "--sex", "female", "--born", "1973-02-02", "--facing", "160.5",
                  "--year-start=lichun", "--kua5=by-sex", "--pdf", pdf.toStdString()},
                 {}, RunOptions{.environment = {"LANGUAGE=" + GetParam().language, "LC_ALL=C.UTF-8"}});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = eh::test::squeezed(pdfText(pdf));
    for (const std::string &expected : GetParam().expected)
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " missing from\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PdfNotesLanguage,
    testing::Values(
        ReportCase{"en",
                   {"Counted year 1972: the year 1973 starts at Lichun, 4 February 1973",
                    "Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8's)", "Bearing 160.5\u00B0",
                    "Mountain Bing (\u4E19)",
                    "The bearing 160.5\u00B0 lies within 3\u00B0 of the edge of its compass range: the house "
                    "could face the neighbouring range 112.5 - 157.5 (South East)."}},
        ReportCase{"de",
                   {"Gezähltes Jahr 1972: Das Jahr 1973 beginnt mit Lichun am 4. Februar 1973",
                    "Kua 5 nach Geschlecht: Männer erhalten die Zeile von Kun, Frauen die von Gen (Kua 8)",
                    "Peilung 160.5\u00B0", "Berg Bing (\u4E19)",
                    "Die Peilung 160.5\u00B0 liegt weniger als 3\u00B0 vom Rand ihres Kompassbereichs"}},
        ReportCase{"zh_CN",
                   {"1973 年始于立春，1973年2月4日", "命卦数 5 依性别：男性取坤，女性取艮",
                    "方位角 160.5\u00B0", "所在山 Bing (\u4E19)", "距其罗盘范围的边界不到"}},
        ReportCase{"zh_TW",
                   {"1973 年始於立春，1973年2月4日", "命卦數 5 依性別：男性取坤，女性取艮",
                    "方位角 160.5\u00B0", "所在山 Bing (\u4E19)", "距其羅盤範圍的邊界不到"}}),
    [](const testing::TestParamInfo<ReportCase> &info) { return info.param.language; });

// The sitting side is the sitting mountain (坐山); 坐向 would name the
// whole sitting-facing axis.
TEST(CliLanguage, ChineseReportNamesTheSittingMountain)
{
    for (const std::string language : {"zh_CN", "zh_TW"}) {
        const CliRun run = RunCli(kAnn, {}, In(language));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("坐山："), std::string::npos) << language << "\n" << run.out;
        EXPECT_EQ(run.out.find("坐向"), std::string::npos) << language << "\n" << run.out;
    }
}

// The printed Chinese takes a face of its own script whatever the system's
// locale would prefer, and its text copies out as the letters printed (a
// face that maps a letter's glyph to a Kangxi radical too would copy 山 as
// the radical).
TEST(CliLanguage, PdfEmbedsTheCjkFontOfTheLanguagesScript)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        std::string language;
        std::string locale;
        std::string embedded;
        std::string notEmbedded;
    };
    for (const Case &c : {Case{"zh_CN", "LC_ALL=C.UTF-8", "WenQuanYi", "NotoSansCJKtc"},
                          Case{"zh_CN", "LC_ALL=zh_TW.UTF-8", "WenQuanYi", "NotoSansCJKtc"},
                          Case{"zh_TW", "LC_ALL=C.UTF-8", "UMingTW", "WenQuanYi"},
                          Case{"zh_TW", "LC_ALL=zh_CN.UTF-8", "UMingTW", "WenQuanYi"}}) {
        const QString pdf = folder.filePath(QStringLiteral("ann.pdf"));
        std::vector<std::string> arguments = kAnn;
        arguments.insert(arguments.end(), {"--pdf", pdf.toStdString()});
        const CliRun run
            = RunCli(arguments, {}, RunOptions{.environment = {"LANGUAGE=" + c.language, c.locale}});
        ASSERT_EQ(run.status, 0) << run.err;
        const eh::test::ToolOutput fonts = eh::test::runTool(QStringLiteral("pdffonts"), {pdf});
        ASSERT_TRUE(fonts.ok);
        EXPECT_NE(fonts.out.find(c.embedded), std::string::npos) << c.language << " " << c.locale << "\n"
                                                                 << fonts.out;
        EXPECT_EQ(fonts.out.find(c.notEmbedded), std::string::npos) << c.language << " " << c.locale << "\n"
                                                                    << fonts.out;
        const eh::test::ToolOutput text
            = eh::test::runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.ok);
        // Kangxi radicals are U+2F00 to U+2FDF: E2 BC 80 to E2 BF 9F in UTF-8.
        const bool radical = std::regex_search(text.out, std::regex("\xE2[\xBC-\xBF]"));
        EXPECT_FALSE(radical) << c.language << " " << c.locale << "\n" << text.out;
    }
}

TEST(CliLanguage, FollowsTheFirstLanguageItSpeaksAndOtherwiseEnglish)
{
    const std::string english = RunCli(kAnn, {}, In("en")).out;
    ASSERT_NE(english.find("Your Success (Sheng Chi) Direction"), std::string::npos);
    EXPECT_EQ(RunCli(kAnn, {}, In("fr")).out, english);
    EXPECT_EQ(RunCli(kAnn, {}, In("en:de")).out, english);
    EXPECT_EQ(RunCli(kAnn, {}, In("fr:de")).out, RunCli(kAnn, {}, In("de")).out);
    // Hong Kong reads the traditional characters.
    EXPECT_EQ(RunCli(kAnn, {}, In("zh_HK")).out, RunCli(kAnn, {}, In("zh_TW")).out);
    // Without LANGUAGE, the locale's language.
    const CliRun byLang = RunCli(
        kAnn, {}, RunOptions{.environment = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG=de_DE.UTF-8"}});
    EXPECT_EQ(byLang.out, RunCli(kAnn, {}, In("de")).out);
}

TEST(CliLanguage, MessagesFollowTheLanguageButNotTheExitStatusOrOptionNames)
{
    std::vector<std::string> nameless = kAnn;
    nameless[2] = "";
    const CliRun english = RunCli(nameless, {}, In("en"));
    const CliRun german = RunCli(nameless, {}, In("de"));
    EXPECT_NE(english.err.find("Please Enter Your Name"), std::string::npos) << english.err;
    EXPECT_NE(german.err.find("Bitte geben Sie Ihren Namen ein"), std::string::npos) << german.err;
    EXPECT_EQ(german.status, english.status);

    // A file that is not a reading: the fixed lines of the message translated.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string empty = folder.filePath(QStringLiteral("empty.eih")).toStdString();
    std::fclose(std::fopen(empty.c_str(), "w"));
    const CliRun refused = RunCli({"open", empty}, {}, In("de"));
    EXPECT_NE(refused.err.find("Bitte prüfen Sie die Datei.\nDie Datei ist leer."), std::string::npos)
        << refused.err;
    EXPECT_EQ(refused.status, RunCli({"open", empty}, {}, In("en")).status);
    // And the lines with a value in them, the value kept.
    const std::string shortFile = folder.filePath(QStringLiteral("short.eih")).toStdString();
    std::FILE *two = std::fopen(shortFile.c_str(), "w");
    std::fputs("\x96\xc3\xc3\r\n\x9b\xba\xc2\xb6\xc1\xba\r\n", two);  // "Ann", "Female", scrambled
    std::fclose(two);
    const CliRun cut = RunCli({"open", shortFile}, {}, In("de"));
    EXPECT_NE(cut.err.find("Bitte prüfen Sie die Datei.\nDie Datei hat nur 2 ihrer 6 Zeilen."),
              std::string::npos)
        << cut.err;
    EXPECT_NE(RunCli({"open", shortFile}, {}, In("en")).err.find("The file has only 2 of its 6 lines."),
              std::string::npos);

    const CliRun unknown = RunCli({"reading", "--bogus"}, {}, In("zh_CN"));
    EXPECT_EQ(unknown.status, RunCli({"reading", "--bogus"}, {}, In("en")).status);
    EXPECT_NE(unknown.err.find("eighthouse-cli --help"), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find("更多信息"), std::string::npos) << unknown.err;
}

struct MessageCase {
    std::string label;
    std::vector<std::string> arguments;
    std::string german;
};

class GermanMessage : public testing::TestWithParam<MessageCase> { };

// Messages that quote what the user gave: the German sentence with the
// value kept as typed, and the exit status of the English run.
TEST_P(GermanMessage, IsGermanWithTheValueInPlace)
{
    const CliRun english = RunCli(GetParam().arguments, {}, In("en"));
    const CliRun german = RunCli(GetParam().arguments, {}, In("de"));
    EXPECT_EQ(german.err, "eighthouse-cli: " + GetParam().german + "\n");
    EXPECT_EQ(german.status, english.status);
    EXPECT_NE(english.status, 0);
}

std::vector<std::string> reading(const std::string &option, const std::string &value)
{
    std::vector<std::string> arguments = kAnn;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == option)
            arguments[i + 1] = value;
    }
    return arguments;
}

const std::string kMountains
    = "Zi, Gui, Chou, Gen, Yin, Jia, Mao, Yi, Chen, Xun, Si, Bing, Wu, Ding, Wei, Kun, "
      "Shen, Geng, You, Xin, Xu, Qian, Hai, Ren";

INSTANTIATE_TEST_SUITE_P(
    Messages, GermanMessage,
    testing::Values(
        MessageCase{"sex", reading("--sex", "x"),
                    "Bitte geben Sie Ihr Geschlecht an: „x“ ist weder male noch female"},
        MessageCase{"born", reading("--born", "x"),
                    "Das Geburtsdatum „x“ ist nicht als JJJJ-MM-TT geschrieben"},
        MessageCase{"index", reading("--facing", "9"),
                    "Die Blickrichtung „9“ ist kein Kompassindex von 0 bis 7; für eine Peilung in Grad "
                    "schreiben Sie 9.0"},
        MessageCase{"bearing", reading("--facing", "360.0"),
                    "Die Blickrichtung „360.0“ liegt außerhalb des Bereichs: Ein Kompassindex ist 0 bis 7, "
                    "eine Peilung mindestens 0 und unter 360 Grad"},
        MessageCase{"unknown", reading("--facing", "Foo"),
                    "Die Blickrichtung „Foo“ ist weder ein Kompassindex von 0 bis 7 noch ein Kompassbereich "
                    "(\"157.5 - 202.5\", \"202.5 - 247.5\", \"247.5 - 292.5\", \"292.5 - 337.5\", "
                    "\"337.5 - 22.5\", \"22.5 - 67.5\", \"67.5 - 112.5\", \"112.5 - 157.5\") noch "
                    "eine Peilung in Grad wie 183.5"},
        MessageCase{"built",
                    [] {
                        std::vector<std::string> arguments = reading("--facing", "183.5");
                        arguments.insert(arguments.end(), {"--built", "x"});
                        return arguments;
                    }(),
                    "Das Jahr „x“ ist kein Jahr wie 2024"},
        MessageCase{
            "starsUnknown",
            {"stars", "--facing", "Foo", "--built", "2026"},
            "Die Blickrichtung „Foo“ ist weder eine Peilung in Grad wie 183.5 noch einer der 24 Berge ("
                + kMountains + ")"},
        MessageCase{
            "starsIndex",
            {"stars", "--facing", "4", "--built", "2026"},
            "Die Fliegenden Sterne brauchen den Berg, zu dem das Haus blickt, doch die Blickrichtung „4“ "
            "ist ein Kompassindex oder -bereich, der drei Berge umfasst: Geben Sie eine Peilung in Grad "
            "wie 183.5 oder den Namen des Bergs an ("
                + kMountains + ")"},
        MessageCase{"starsBuilt",
                    {"stars", "--facing", "Wu", "--built", "x"},
                    "Das Jahr „x“ ist kein Jahr wie 2024"}),
    [](const testing::TestParamInfo<MessageCase> &info) { return info.param.label; });

// The command's usage errors, followed by the hint to --help.
TEST(CliLanguage, StarsUsageErrorsInGerman)
{
    const std::string hint = "Mehr Informationen mit „eighthouse-cli --help“.\n";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"stars", "--facing", "Wu", "--built", "2026", "more"}, "überzähliger Operand „more“"},
        {{"stars", "--built", "2026"}, "Die Option '--facing' fehlt"},
        {{"stars", "--facing", "Wu"}, "Geben Sie entweder '--built' oder '--period' an"},
        {{"stars", "--facing", "Wu", "--built", "2026", "--period", "9"},
         "Geben Sie entweder '--built' oder '--period' an"}};
    for (const auto &[arguments, german] : cases) {
        const CliRun run = RunCli(arguments, {}, In("de"));
        EXPECT_EQ(run.err, "eighthouse-cli: " + german + "\n" + hint) << arguments.back();
        EXPECT_EQ(run.status, 2);
    }
}

}  // namespace

// The printed reading, checked in the PDF it writes: its text, its pages,
// its fonts and pictures, how its pages look, and how a failed write leaves
// an older file alone.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "language.h"
#include "mountains.h"
#include "pdf_tools.h"
#include "printed_reading.h"
#include "request.h"
#include "result_page.h"

namespace eh {
namespace {

using test::PdfWord;

const QDate kPrinted(2026, 12, 12);

struct Case {
    const char *name;
    Sex sex;
    int countedYear;
    int compassIndex;
};

// East and West people, every rating, a Kua 5 person, and names in Latin
// with marks, Danish and Chinese script.
const std::array<Case, 6> kCases{{
    {"Ann Lee", Sex::Female, 1980, 0},
    {"Bob Smith", Sex::Male, 1980, 6},
    {"Chen Li", Sex::Male, 1990, 0},
    {"Zoë", Sex::Female, 1985, 1},
    {"Ørsted", Sex::Male, 1985, 0},
    {"王小明", Sex::Female, 1990, 0},
}};

Reading readingOf(const Case &c)
{
    return computeReading(storedRequest(c.name, c.sex, 5, 6, c.countedYear, c.compassIndex));
}

std::string str(std::string_view value)
{
    return std::string(value);
}

std::string salutation(const Reading &reading)
{
    return (reading.request.sex == Sex::Male ? "Mr. " : "Ms. ") + reading.request.name;
}

std::string fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll().toStdString();
}

void writeBytes(const QString &path, const std::string &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

TEST(ReportCases, CoverBothGroupsEveryRatingAndKuaFive)
{
    std::set<Rating> ratings;
    std::set<Group> groups;
    bool kuaFive = false;
    for (const Case &c : kCases) {
        const Reading reading = readingOf(c);
        ratings.insert(reading.house.rating);
        groups.insert(reading.profile.group);
        kuaFive = kuaFive || reading.profile.kua == 5;
    }
    EXPECT_EQ(ratings.size(), 6U);
    EXPECT_EQ(groups.size(), 2U);
    EXPECT_TRUE(kuaFive);
}

class ReportPdf : public ::testing::TestWithParam<std::tuple<std::size_t, Paper>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        reading_ = readingOf(kCases[std::get<0>(GetParam())]);
        path_ = dir_.filePath(QStringLiteral("reading.pdf"));
        const Status written = writeReportPdf(reading_, path_, std::get<1>(GetParam()), kPrinted);
        ASSERT_TRUE(written.ok()) << (written.ok() ? "" : written.error().message);
    }

    QTemporaryDir dir_;
    Reading reading_;
    QString path_;
};

// Every value the four tabs of the result window show, beside its caption
// where the window has one.
std::vector<std::string> expectedPhrases(const Reading &reading)
{
    const Profile &profile = reading.profile;
    const HouseReading &house = reading.house;
    std::vector<std::string> phrases{
        "Zephyr Eight House Feng Shui",
        salutation(reading),
        "Date of birth: 5 June " + std::to_string(reading.request.born.year),
        "Sex: " + str(sexName(reading.request.sex)),
        "Counted year: " + std::to_string(reading.request.countedYear),
        str(ResultPage::kTabTitles[0]),
        str(ResultPage::kTabTitles[1]),
        str(ResultPage::kTabTitles[2]),
        str(ResultPage::kTabTitles[3]),
        "Kua number",
        str(trigramName(profile.trigram)),
        str(elementName(profile.element)),
        str(colourName(profile.colour)),
        str(groupName(profile.group)) + " Group",
        "Compass Reading " + str(house.compassRange),
        "Facing Direction " + str(directionName(house.facing, DirectionForm::Hyphenated)),
        "Sitting Direction " + str(directionName(house.sitting, DirectionForm::Hyphenated)),
        "House Trigram Compatibility " + str(ratingCaption(house.rating)),
        "Printed 12 December 2026",
        "Page 1 of 2",
        "Page 2 of 2",
    };
    for (const Aspect aspect : kAspects) {
        phrases.push_back(str(aspectCaption(aspect)) + " "
                          + str(directionName(profile.directions[indexOf(aspect)])));
        phrases.push_back(str(aspectCaption(aspect)) + " "
                          + str(directionName(house.directions[indexOf(aspect)])));
    }
    return phrases;
}

TEST_P(ReportPdf, HoldsEveryValueOfTheFourTabs)
{
    const std::string text = test::pdfText(path_);
    for (const std::string &phrase : expectedPhrases(reading_))
        EXPECT_NE(text.find(phrase), std::string::npos) << "missing: " << phrase << "\n" << text;

    // The element text as one paragraph, whatever its line breaks.
    std::string elementText(reading_.profile.elementText);
    for (std::size_t at = 0; (at = elementText.find("\r\n", at)) != std::string::npos;)
        elementText.replace(at, 2, " ");
    EXPECT_NE(test::squeezed(text).find(test::squeezed(elementText)), std::string::npos) << text;

    // The house trigram and the person's trigram both have their boxes.
    EXPECT_NE(text.find("Your House Trigram is:"), std::string::npos);
    EXPECT_NE(text.find("Your Trigram is:"), std::string::npos);
}

TEST_P(ReportPdf, GivesBothLegends)
{
    const std::string text = test::pdfText(path_);
    for (std::size_t i = 0; i < kGoodAspectCount; ++i) {
        const std::string entry = str(aspectLegend(kAspects[i])) + " (" + str(aspectName(kAspects[i])) + ")";
        std::size_t count = 0;
        // Not counting the direction captions, "Your Success (Sheng Chi) Direction".
        for (std::size_t at = 0; (at = text.find(entry, at)) != std::string::npos; at += entry.size()) {
            if (at < 5 || text.compare(at - 5, 5, "Your ") != 0)
                ++count;
        }
        EXPECT_EQ(count, 2U) << entry;
    }
}

TEST_P(ReportPdf, FitsTwoPagesOfThePaperAndCarriesTitleAndCreator)
{
    const std::map<std::string, std::string> info = test::pdfInfo(path_);
    EXPECT_EQ(info.at("Pages"), "2");
    const bool a4 = std::get<1>(GetParam()) == Paper::A4;
    EXPECT_EQ(info.at("Page size"), a4 ? "595 x 842 pts (A4)" : "612 x 792 pts (letter)");
    EXPECT_EQ(info.at("Title"), "Eight House Feng Shui reading for " + reading_.request.name);
    EXPECT_EQ(info.at("Creator"), "Zephyr Eight House Feng Shui 1.0");
}

TEST_P(ReportPdf, HoldsNoRasterImage)
{
    const test::ToolOutput images
        = test::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path_});
    ASSERT_TRUE(images.ok);
    // Only the two heading lines of the listing.
    EXPECT_EQ(std::count(images.out.begin(), images.out.end(), '\n'), 2) << images.out;
}

TEST_P(ReportPdf, EmbedsEveryFont)
{
    const test::ToolOutput fonts = test::runTool(QStringLiteral("pdffonts"), {path_});
    ASSERT_TRUE(fonts.ok);
    std::istringstream lines(fonts.out);
    std::string line;
    int rows = 0;
    std::getline(lines, line);
    const std::size_t embedded = line.find(" emb ");
    ASSERT_NE(embedded, std::string::npos) << fonts.out;
    std::getline(lines, line);  // the dashes
    while (std::getline(lines, line)) {
        ++rows;
        EXPECT_EQ(line.substr(embedded + 1, 3), "yes") << line;
    }
    EXPECT_GT(rows, 0);
    const bool chinese = reading_.request.name == "王小明";
    EXPECT_EQ(fonts.out.find("WenQuanYi") != std::string::npos || fonts.out.find("Noto") != std::string::npos,
              chinese)
        << fonts.out;
}

// The words of a grid cell: its direction, and its aspect's name below it
// when the cell is coloured. Returns the direction's word.
const PdfWord *gridWord(const std::vector<PdfWord> &words, int page, std::string_view text)
{
    const PdfWord *found = nullptr;
    for (const PdfWord &word : words) {
        if (word.page == page && word.text == text) {
            EXPECT_EQ(found, nullptr) << "two words " << text << " on page " << page;
            found = &word;
        }
    }
    return found;
}

QColor pixelAt(const QImage &image, double x, double y)
{
    return image.pixelColor(static_cast<int>(x), static_cast<int>(y));
}

void expectColour(const QColor &actual, const QColor &expected, const std::string &where)
{
    EXPECT_LE(std::abs(actual.red() - expected.red()), 12) << where;
    EXPECT_LE(std::abs(actual.green() - expected.green()), 12) << where;
    EXPECT_LE(std::abs(actual.blue() - expected.blue()), 12) << where;
}

void expectGrid(const std::vector<PdfWord> &words, const QImage &page, int pageNumber, const GoodCells &cells)
{
    for (const Direction direction : kDirections) {
        const std::string where
            = "page " + std::to_string(pageNumber) + " cell " + str(directionName(direction));
        const PdfWord *cell = gridWord(words, pageNumber, directionName(direction, DirectionForm::Short));
        ASSERT_NE(cell, nullptr) << where;
        const std::optional<Aspect> aspect = cells[indexOf(direction)];
        // Just above the direction is the cell's own background.
        const QColor background = pixelAt(page, cell->centreX(), cell->top - 3);
        if (!aspect) {
            expectColour(background, Qt::white, where);
            continue;
        }
        const Rgb colour = aspectColour(*aspect);
        expectColour(background, QColor(colour.red, colour.green, colour.blue), where);
        // The aspect's name, word by word, right below the direction.
        std::string name(aspectName(*aspect));
        const std::string first = name.substr(0, name.find(' '));
        bool named = false;
        for (const PdfWord &word : words) {
            if (word.page == pageNumber && word.text == first && word.top > cell->bottom
                && word.top < cell->bottom + 14 && std::abs(word.centreX() - cell->centreX()) < 20)
                named = true;
        }
        EXPECT_TRUE(named) << where << " should say " << name;
    }
}

TEST_P(ReportPdf, ColoursEachGridCellAndNamesItsAspect)
{
    const std::vector<PdfWord> words = test::pdfWords(path_);
    // At 72 dots per inch a pixel is a point, as are the word boxes.
    expectGrid(words, test::renderedPage(path_, 1, 72), 1, reading_.profile.goodCells);
    expectGrid(words, test::renderedPage(path_, 2, 72), 2, reading_.house.goodCells);
}

TEST_P(ReportPdf, MarksFacingAndSittingBesideTheirCells)
{
    const std::vector<PdfWord> words = test::pdfWords(path_);
    const std::array<std::pair<Direction, std::string>, 2> markers{
        {{reading_.house.facing, "Facing"}, {reading_.house.sitting, "Sitting"}}};
    for (const auto &[direction, caption] : markers) {
        const PdfWord *cell = gridWord(words, 2, directionName(direction, DirectionForm::Short));
        ASSERT_NE(cell, nullptr);
        // Outside the cell, within about a cell of it.
        bool beside = false;
        for (const PdfWord &word : words) {
            if (word.page != 2 || word.text != caption)
                continue;
            const double dx = word.centreX() - cell->centreX();
            const double dy = (word.top + word.bottom) / 2.0 - (cell->top + cell->bottom) / 2.0;
            if (std::abs(dx) < 75 && std::abs(dy) < 60 && (std::abs(dx) > 30 || std::abs(dy) > 20))
                beside = true;
        }
        EXPECT_TRUE(beside) << caption << " should be beside " << directionName(direction);
    }
}

INSTANTIATE_TEST_SUITE_P(Readings, ReportPdf,
                         ::testing::Combine(::testing::Range<std::size_t>(0, kCases.size()),
                                            ::testing::Values(Paper::A4, Paper::Letter)));

// A long name is set smaller to fit its line, and one too long even for
// that is cut short in the middle; nothing runs off the page.
TEST(ReportNames, LongNamesStayOnThePage)
{
    const std::string longName = "Maximiliane Theodora Wilhelmina von Hohenzollern-Sigmaringen";
    const std::string endless = "Bartholomew " + std::string(300, 'x') + " Endsworth";
    for (const std::string &name : {longName, endless}) {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("reading.pdf"));
        const Reading reading = computeReading(storedRequest(name, Sex::Male, 5, 6, 1980, 2));
        ASSERT_TRUE(writeReportPdf(reading, pdf, Paper::Letter, kPrinted).ok());
        EXPECT_EQ(test::pdfInfo(pdf).at("Pages"), "2");
        for (const PdfWord &word : test::pdfWords(pdf)) {
            EXPECT_GE(word.left, 0) << word.text;
            EXPECT_LE(word.right, 612) << word.text;
        }
        const std::string text = test::pdfText(pdf);
        if (name == longName) {
            EXPECT_NE(text.find("Mr. " + longName), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find("Mr. Bartholomew xxx"), std::string::npos) << text;
            EXPECT_NE(text.find("xxx Endsworth"), std::string::npos) << text;
        }
    }
}

// Compares one rendered page with the reference kept beside this test.
// Pages are compared as 4 x 4 pixel blocks so that anti-aliasing noise at
// the edges of letters and lines does not count, while a wrong colour, a
// moved block of text or a missing picture does.
TEST(ReportLook, PagesMatchTheReferencePictures)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("reading.pdf"));
    ASSERT_TRUE(writeReportPdf(readingOf(kCases[0]), pdf, Paper::A4, kPrinted).ok());
    for (int page = 1; page <= 2; ++page) {
        const QImage actual = test::renderedPage(pdf, page, 50);
        ASSERT_FALSE(actual.isNull());
        const QString reference = QStringLiteral(EH_REPORT_TEST_DIR "/reference-page-%1.png").arg(page);
        if (qEnvironmentVariableIsSet("EH_UPDATE_REPORT_REFERENCE")) {
            ASSERT_TRUE(actual.save(reference));
            continue;
        }
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull()) << reference.toStdString();
        ASSERT_EQ(actual.size(), expected.size());
        constexpr int kBlock = 4;
        int differing = 0;
        for (int top = 0; top + kBlock <= actual.height(); top += kBlock) {
            for (int left = 0; left + kBlock <= actual.width(); left += kBlock) {
                std::array<int, 3> sum{};
                for (int y = top; y < top + kBlock; ++y) {
                    for (int x = left; x < left + kBlock; ++x) {
                        const QColor a = actual.pixelColor(x, y);
                        const QColor e = expected.pixelColor(x, y);
                        sum[0] += a.red() - e.red();
                        sum[1] += a.green() - e.green();
                        sum[2] += a.blue() - e.blue();
                    }
                }
                const int worst = std::max({std::abs(sum[0]), std::abs(sum[1]), std::abs(sum[2])});
                if (worst > 40 * kBlock * kBlock)
                    ++differing;
            }
        }
        EXPECT_LE(differing, 3) << "page " << page << " differs from " << reference.toStdString() << " in "
                                << differing << " blocks";
    }
}

// A failed write must say so and leave an older file as it was. The write
// runs in a child process, which can be given limits the test itself must
// not have.
struct FailedWrite {
    const char *what;
    // Prepares the child; false if it could not.
    bool (*limit)(const QString &folder);
};

void PrintTo(const FailedWrite &write, std::ostream *out)
{
    *out << write.what;
}

bool dropToNobodyIfRoot(const QString &folder)
{
    if (chmod(QFile::encodeName(folder).constData(), 0555) != 0)
        return false;
    // Root writes into any folder; a user the folder does not belong to
    // does not.
    if (geteuid() == 0)
        return setgid(65534) == 0 && setuid(65534) == 0;
    return true;
}

bool limitFileSize(const QString &)
{
    // Far below the size of the PDF; the write fails with EFBIG instead of
    // the signal ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8192, 8192};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

class ReportFailedWrite : public ::testing::TestWithParam<FailedWrite> { };

TEST_P(ReportFailedWrite, ReportsFailureAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/reading.pdf");
    const std::string old = "%PDF-1.4 an older reading that must survive\n";
    writeBytes(path, old);
    const Reading reading = readingOf(kCases[3]);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!GetParam().limit(folder))
            _exit(3);
        const Status written = writeReportPdf(reading, path, Paper::A4, kPrinted);
        // 0: failure reported with a reason; 1: claimed success; 2: no reason.
        _exit(written.ok() ? 1 : (written.error().message.empty() ? 2 : 0));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << GetParam().what;
    EXPECT_EQ(fileBytes(path), old) << GetParam().what;
    // No half-written file is left beside it either.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("reading.pdf")});
}

INSTANTIATE_TEST_SUITE_P(Limits, ReportFailedWrite,
                         ::testing::Values(FailedWrite{"unwritable folder", dropToNobodyIfRoot},
                                           FailedWrite{"file size limit", limitFileSize}),
                         [](const ::testing::TestParamInfo<FailedWrite> &info) {
                             return info.index == 0 ? std::string("UnwritableFolder")
                                                    : std::string("FileSizeLimit");
                         });

TEST(ReportWrite, ReplacesAnOlderFileWithTheWholeDocument)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reading.pdf"));
    writeBytes(path, "older\n");
    const Reading reading = readingOf(kCases[1]);
    ASSERT_TRUE(writeReportPdf(reading, path, Paper::Letter, kPrinted).ok());
    const Result<QByteArray> expected = reportPdf(reading, Paper::Letter, kPrinted);
    ASSERT_TRUE(expected.ok());
    const std::string written = fileBytes(path);
    EXPECT_TRUE(written.starts_with("%PDF-"));
    EXPECT_NE(written.find("%%EOF"), std::string::npos);
    EXPECT_EQ(written.size(), static_cast<std::size_t>(expected->size()));
}

}  // namespace
}  // namespace eh

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

namespace eh {
namespace {

// A house with a bearing and a year of completion gets a third page: its
// Flying Stars with the stars of the printed date, each star's number
// written in its palace.
TEST(ReportStars, AThirdPageHoldsTheChart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ReadingRequest request = storedRequest("Ann Lee", Sex::Female, 5, 6, 1980, 0);
    request.bearing = Bearing::ofTenths(1835);
    request.completedYear = 2030;
    const Reading reading = computeReading(request);
    ASSERT_TRUE(reading.stars.has_value());
    const QString path = dir.filePath(QStringLiteral("stars.pdf"));
    const Status written = writeReportPdf(reading, path, Paper::A4, kPrinted);
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(test::pdfInfo(path).at("Pages"), "3");

    const std::string text = test::pdfText(path);
    for (const std::string phrase :
         {"Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "Flying Stars", "Facing: Wu (\u5348), South",
          "Sitting: Zi (\u5B50), North", "Period: 9 (2024 to 2043), completed 2030",
          "Chart type: Double sitting", "Year: 2026 from Lichun, 4 February 2026: centre star 1 White",
          "Month: 7 December 2026 to 4 January 2027: centre star 7 Red", "9 Purple (You Bi)"})
        EXPECT_NE(text.find(phrase), std::string::npos) << "missing: " << phrase << "\n" << text;

    // Each palace's numbers inside its square, north at the top: the words
    // of page 3 between the palace's caption and the next row.
    const std::vector<PdfWord> words = test::pdfWords(path);
    const auto find = [&](const std::string &word) {
        return std::ranges::find_if(words, [&](const PdfWord &w) { return w.page == 3 && w.text == word; });
    };
    const auto north = find("N");
    const auto south = find("S");
    ASSERT_NE(north, words.end());
    ASSERT_NE(south, words.end());
    EXPECT_LT(north->top, south->top);
    // The sitting palace (N): mountain 9, water 9, period 5, year 6, month 3.
    std::vector<std::string> inNorth;
    for (const PdfWord &w : words) {
        if (w.page == 3 && w.top > north->top && w.top < north->top + 100 && w.left > north->left - 2
            && w.left < north->left + 100 && w.text.size() == 1
            && std::isdigit(static_cast<unsigned char>(w.text[0])))
            inNorth.push_back(w.text);
    }
    EXPECT_EQ(inNorth, (std::vector<std::string>{"9", "9", "5", "6", "3"}));
}

// The default report stays two pages.
TEST(ReportStars, NoChartNoThirdPage)
{
    QTemporaryDir dir;
    ReadingRequest request = storedRequest("Ann Lee", Sex::Female, 5, 6, 1980, 0);
    request.bearing = Bearing::ofTenths(1835);
    const QString path = dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_TRUE(writeReportPdf(computeReading(request), path, Paper::A4, kPrinted).ok());
    EXPECT_EQ(test::pdfInfo(path).at("Pages"), "2");
}

}  // namespace
}  // namespace eh

namespace eh {
namespace {

// The request as the command line and the input window make it: the year
// counted by the rule, a bearing when one is given.
Reading readingBorn(Sex sex, BirthDate born, SchoolRules rules, std::optional<int> bearingTenths = {})
{
    RequestFields fields;
    fields.name = "Kim";
    fields.born = born;
    fields.sex = sex;
    fields.compassIndex = bearingTenths ? compassIndexForBearing(*bearingTenths) : 0;
    if (bearingTenths)
        fields.bearing = Bearing::ofTenths(*bearingTenths);
    fields.rules = rules;
    const Result<ReadingRequest> request = validateRequest(fields);
    EXPECT_TRUE(request.ok());
    return computeReading(*request);
}

constexpr SchoolRules kDefaultRules{};
constexpr SchoolRules kLichun{YearStart::Lichun, Kua5Rule::Kun};
constexpr SchoolRules kLunar{YearStart::LunarNewYear, Kua5Rule::Kun};
constexpr SchoolRules kBySex{YearStart::March, Kua5Rule::BySex};

struct NotesCase {
    const char *what;
    Reading reading;
    RuleNotes named;
    std::vector<std::string> present;
    std::vector<std::string> absent;
    // Whole words the pages hold (true) or must not (false), such as the
    // trigram a Kua 5 person takes.
    std::vector<std::pair<std::string, bool>> words;
};

void PrintTo(const NotesCase &c, std::ostream *out)
{
    *out << c.what;
}

const std::string kMarchNote = "starts on 1 March";
const std::string kKunRule = "Kua 5: both sexes take the Kun row (Kua 2's)";
const std::string kBySexRule = "Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8's)";
const std::string kEdge = "lies within 3\u00B0 of the edge of its compass range";

std::vector<NotesCase> notesCases()
{
    // A woman born 1 June 1972 and a man born 10 June 1977 both have Kua 5.
    const BirthDate kuaFiveWoman{1, 6, 1972};
    const BirthDate kuaFiveMan{10, 6, 1977};
    return {
        {"default rules, a range: no notes",
         readingBorn(Sex::Female, kuaFiveWoman, kDefaultRules),
         RuleNotes::OtherThanDefault,
         {},
         {kMarchNote, "starts at", "Kua 5", "Bearing", "Mountain", kEdge},
         {{"Kun", true}, {"Ken", false}}},
        {"Lichun",
         readingBorn(Sex::Male, {3, 2, 2024}, kLichun),
         RuleNotes::OtherThanDefault,
         {"Counted year: 2023", "Counted year 2023: the year 2024 starts at Lichun, 4 February 2024"},
         {"Kua 5", "Bearing"},
         {}},
        {"lunar new year",
         readingBorn(Sex::Male, {9, 2, 2024}, kLunar),
         RuleNotes::OtherThanDefault,
         {"Counted year 2023: the year 2024 starts at the lunar new year, 10 February 2024"},
         {"Kua 5", "Lichun"},
         {}},
        {"Kua 5 woman by sex: Ken, and why",
         readingBorn(Sex::Female, kuaFiveWoman, kBySex),
         RuleNotes::OtherThanDefault,
         {kBySexRule},
         {kMarchNote, "starts at"},
         {{"Ken", true}}},
        {"Kua 5 man by sex: Kun, the rule named",
         readingBorn(Sex::Male, kuaFiveMan, kBySex),
         RuleNotes::OtherThanDefault,
         {kBySexRule},
         {},
         {{"Ken", false}, {"Kun", true}}},
        {"bearing away from an edge",
         readingBorn(Sex::Female, kuaFiveWoman, kDefaultRules, 1835),
         RuleNotes::OtherThanDefault,
         {"Bearing 183.5\u00B0", "Mountain Wu (\u5348)"},
         {kEdge, "Kua 5"},
         {}},
        {"bearing near an edge",
         readingBorn(Sex::Female, kuaFiveWoman, kDefaultRules, 1605),
         RuleNotes::OtherThanDefault,
         {"Bearing 160.5\u00B0", "Mountain Bing (\u4E19)",
          "The bearing 160.5\u00B0 " + kEdge
              + ": the house could face the neighbouring range 112.5 - 157.5 (South East)."},
         {},
         {}},
        {"default rules named when asked",
         readingBorn(Sex::Female, kuaFiveWoman, kDefaultRules),
         RuleNotes::All,
         {"Counted year 1972: the year 1972 starts on 1 March", kKunRule},
         {kBySexRule},
         {}},
        {"every note at once",
         readingBorn(Sex::Female, {3, 2, 2024}, {YearStart::Lichun, Kua5Rule::BySex}, 3362),
         RuleNotes::OtherThanDefault,
         {"starts at Lichun, 4 February 2024", kBySexRule, "Bearing 336.2\u00B0",
          "The bearing 336.2\u00B0 " + kEdge},
         {},
         {}},
    };
}

class ReportNotes : public ::testing::TestWithParam<NotesCase> { };

// The notes the result window shows beside the reading are on paper too,
// and only where the window has them.
TEST_P(ReportNotes, SayWhatTheWindowSays)
{
    const NotesCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.pdf"));
    const Status written = writeReportPdf(c.reading, path, Paper::Letter, kPrinted, kEnglish, c.named);
    ASSERT_TRUE(written.ok()) << written.error().message;
    const std::string text = test::pdfText(path);
    // Notes wrap; they are read as one paragraph.
    const std::string flowing = test::squeezed(text);
    for (const std::string &phrase : c.present)
        EXPECT_NE(flowing.find(phrase), std::string::npos) << "missing: " << phrase << "\n" << text;
    for (const std::string &phrase : c.absent)
        EXPECT_EQ(flowing.find(phrase), std::string::npos) << "unexpected: " << phrase << "\n" << text;
    const std::vector<PdfWord> words = test::pdfWords(path);
    for (const auto &[word, held] : c.words) {
        const bool shown = std::ranges::any_of(words, [&](const PdfWord &w) { return w.text == word; });
        EXPECT_EQ(shown, held) << word << "\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportNotes, ::testing::ValuesIn(notesCases()));

// A reading with every note, in each language, for each element's text (the
// longest of the page), stays within its page: no word beyond the margins
// or reaching into the footer.
class ReportNotesFit : public ::testing::TestWithParam<const char *> {
protected:
    void TearDown() override { loadLanguage(QLocale(QLocale::English)); }
};

TEST_P(ReportNotesFit, OnEveryPageOfEveryLanguage)
{
    ASSERT_EQ(loadLanguage(QLocale(QString::fromLatin1(GetParam()))), QString::fromLatin1(GetParam()));
    QTemporaryDir dir;
    // Women born 1970 to 1978 (after Lichun) have every Kua number, so every element.
    for (int year = 1970; year <= 1978; ++year) {
        const Reading reading
            = readingBorn(Sex::Female, {10, 6, year}, {YearStart::LunarNewYear, Kua5Rule::BySex}, 1595);
        ASSERT_TRUE(reading.mountain && reading.mountain->nearEdge());
        // Letter is the shorter page, and A4 no wider.
        const QString path = dir.filePath(QStringLiteral("fit.pdf"));
        ASSERT_TRUE(
            writeReportPdf(reading, path, Paper::Letter, kPrinted, readerWording(), RuleNotes::All).ok());
        const double width = 612;
        const double margin = 15 / 25.4 * 72;
        const std::vector<PdfWord> words = test::pdfWords(path);
        ASSERT_FALSE(words.empty());
        for (int page = 1; page <= 2; ++page) {
            // The footer is the page's lowest line; everything else ends
            // above the rule over it.
            double footer = 0;
            for (const PdfWord &word : words)
                if (word.page == page)
                    footer = std::max(footer, word.top);
            for (const PdfWord &word : words) {
                if (word.page != page)
                    continue;
                const std::string where = std::string(GetParam()) + " " + std::to_string(year) + " page "
                    + std::to_string(page) + ": " + word.text;
                EXPECT_GE(word.left, margin - 1) << where;
                EXPECT_LE(word.right, width - margin + 1) << where;
                if (word.top < footer - 1) {
                    EXPECT_LE(word.bottom, footer - 4) << where;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportNotesFit, ::testing::Values("en", "de", "zh_CN", "zh_TW"));

}  // namespace
}  // namespace eh

// eighthouse-cli against the desktop program itself: the same inputs through
// the input window and through the command line give the same reading, and
// reading files pass between the two.
#include <QAction>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

#include "harness.h"
#include "json_reading.h"
#include "mountains.h"
#include "names.h"
#include "pdf_tools.h"
#include "reading.h"
#include "reading_file.h"
#include "result_page.h"
#include "run_cli.h"

using namespace eh;
using namespace eh::test;
using nlohmann::json;

namespace {

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

QString Text(const json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

// One person and house, as typed on the command line and as chosen in the
// input window.
struct Case {
    QString name;
    QString sex;
    QString born;
    QString facing;
    int day;
    QString month;
    int year;
    bool male;
    int compassIndex;

    std::vector<std::string> request(const char *command) const
    {
        return {command,
                "--name",
                name.toStdString(),
                "--sex",
                sex.toStdString(),
                "--born",
                born.toStdString(),
                "--facing",
                facing.toStdString()};
    }
};

json CliJson(const Case &c)
{
    std::vector<std::string> arguments = c.request("reading");
    arguments.push_back("--json");
    const CliRun run = RunCli(arguments);
    if (run.status != 0)
        qWarning("eighthouse-cli failed: %s", run.err.c_str());
    return json::parse(run.out);
}

json CliOpen(const QString &path)
{
    const CliRun run = RunCli({"open", path.toStdString(), "--json"});
    if (run.status != 0)
        qWarning("eighthouse-cli open failed: %s", run.err.c_str());
    return json::parse(run.out);
}

// Every key of the command line's JSON against the desktop program's typed
// reading and what its result page shows.
void CompareWithDesktop(const json &cli, const Reading &reading, const ResultPage &page)
{
    const ReadingRequest &request = reading.request;
    QCOMPARE(Text(cli.at("name")), Text(request.name));
    QCOMPARE(Text(cli.at("sex")), Text(std::string(sexName(request.sex))));
    QCOMPARE(cli.at("day").get<std::string>(), std::to_string(request.born.day));
    QCOMPARE(Text(cli.at("month")), Text(std::string(monthName(request.born.month))));
    QCOMPARE(cli.at("year").get<std::string>(), std::to_string(request.countedYear));
    QCOMPARE(cli.at("compass_index").get<int>(), request.compassIndex);
    QCOMPARE(cli.at("kua").get<int>(), reading.profile.kua);
    QCOMPARE(Text(cli.at("kua")), Text(page.lblFengShuiKuaNo.caption));
    QCOMPARE(Text(cli.at("trigram")), Text(page.lblFengShuiTrigram.caption));
    QCOMPARE(Text(cli.at("element")), Text(page.lblFengShuiElement.caption));
    QCOMPARE(Text(cli.at("colour")), Text(page.lblFengShuiColour.caption));
    QCOMPARE(Text(cli.at("group")), Text(page.lblFengShuiGroup.caption));
    QCOMPARE(Text(cli.at("element_text")), Text(page.lblElementDesc.caption));
    for (const Aspect aspect : kAspects) {
        const std::size_t i = indexOf(aspect);
        const std::string name(aspectName(aspect));
        QCOMPARE(Text(cli.at("directions").at(name)), Text(page.personalDirections[i].caption));
        QCOMPARE(Text(cli.at("house").at("directions").at(name)), Text(page.houseDirections[i].caption));
    }
    const json &house = cli.at("house");
    QCOMPARE(Text(house.at("trigram")), Text(page.houseTrigram.caption));
    QCOMPARE(Text(house.at("compass_range")), Text(page.compassRange.caption));
    QCOMPARE(Text(house.at("facing")), Text(page.facing.caption));
    QCOMPARE(Text(house.at("sitting")), Text(page.sitting.caption));
    QCOMPARE(Text(house.at("rating")), Text(page.rating.caption));
    QCOMPARE(house.at("kua").get<int>(), reading.house.kua);
    // Rules other than the defaults add year_start and kua5; a facing given
    // as a bearing adds bearing, mountain and near_edge (the desktop's
    // reading has them when its bearing was given too); a year of
    // completion adds built. The keys are the one list the JSON writer
    // itself goes by (compared as sets: json keeps its keys sorted).
    QCOMPARE(cli.contains("year_start"), request.rules != SchoolRules{});
    if (cli.contains("year_start")) {
        QCOMPARE(Text(cli.at("year_start")), Text(std::string(yearStartName(request.rules.yearStart))));
        QCOMPARE(Text(cli.at("kua5")), Text(std::string(kua5Name(request.rules.kua5))));
    }
    if (cli.contains("bearing")) {
        if (reading.mountain) {
            QCOMPARE(cli.at("bearing").get<double>(), reading.mountain->bearing.degrees());
            QCOMPARE(
                Text(cli.at("mountain")),
                Text(std::string(kMountains[static_cast<std::size_t>(reading.mountain->mountain)].name)));
            QCOMPARE(cli.at("near_edge").get<bool>(), reading.mountain->nearEdge());
        }
    }
    if (cli.contains("built")) {
        QCOMPARE(cli.at("built").get<int>(), request.completedYear.value_or(0));
    }
    if (cli.contains("flying_stars")) {
        QVERIFY(reading.stars.has_value());
        QCOMPARE(cli.at("flying_stars").at("period").get<int>(), reading.stars->period);
    }
    std::vector<std::string> expected;
    for (const cli::JsonKey &key : cli::kJsonKeys)
        expected.emplace_back(key.name);
    for (const auto &[name, value] : cli::extraJson(request, request.rules != SchoolRules{}))
        expected.emplace_back(name);
    if (reading.stars)
        expected.emplace_back("flying_stars");
    std::vector<std::string> given;
    for (const auto &[name, value] : cli.items())
        given.push_back(name);
    std::ranges::sort(expected);
    std::ranges::sort(given);
    QCOMPARE(given, expected);
    QCOMPARE(house.size(), std::size_t{7});
}

}  // namespace

Q_DECLARE_METATYPE(Case)

class CliDesktopTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    QString path(const char *name) const { return folder_.filePath(QString::fromLatin1(name)); }

    static void addCases()
    {
        QTest::addColumn<Case>("c");
        const auto row = [](const char *what, Case c) { QTest::newRow(what) << c; };
        // Kua 2, West, January: the year counted is 1969.
        row("West person, January birth, index 0 by its range",
            {QStringLiteral("Ann"), QStringLiteral("female"), QStringLiteral("1970-01-10"),
             QStringLiteral("157.5 - 202.5"), 10, QStringLiteral("January"), 1970, false, 0});
        row("East person, Kua 3, index 1 by number",
            {QStringLiteral("Bob"), QStringLiteral("male"), QStringLiteral("1970-03-15"), QStringLiteral("1"),
             15, QStringLiteral("March"), 1970, true, 1});
        row("Kua 5 woman, index 2 by bearing",
            {QStringLiteral("Cy"), QStringLiteral("Female"), QStringLiteral("1999-05-05"),
             QStringLiteral("270.0"), 5, QStringLiteral("May"), 1999, false, 2});
        row("Kua 5 man, index 3 by its range",
            {QStringLiteral("Dee"), QStringLiteral("MALE"), QStringLiteral("1905-07-01"),
             QStringLiteral("292.5 - 337.5"), 1, QStringLiteral("July"), 1905, true, 3});
        row("bearing on the lower bound of the North range",
            {QStringLiteral("Eve"), QStringLiteral("female"), QStringLiteral("1984-12-31"),
             QStringLiteral("337.5"), 31, QStringLiteral("December"), 1984, false, 4});
        row("bearing on a boundary, 29 February",
            {QStringLiteral("Fay"), QStringLiteral("male"), QStringLiteral("2000-02-29"),
             QStringLiteral("22.5"), 29, QStringLiteral("February"), 2000, true, 5});
        row("name with spaces around it, index 6",
            {QStringLiteral("  Gus Lee  "), QStringLiteral("male"), QStringLiteral("2050-11-30"),
             QStringLiteral("67.5 - 112.5"), 30, QStringLiteral("November"), 2050, true, 6});
        row("January of the first listed year, index 7 by bearing",
            {QStringLiteral("Hal"), QStringLiteral("female"), QStringLiteral("1900-01-01"),
             QStringLiteral("157.4"), 1, QStringLiteral("January"), 1900, false, 7});
    }

    // The desktop program's reading for a case, requested in its input
    // window; a facing given as a bearing (with its decimal point, as the
    // command line takes one) is typed into the bearing field.
    static void requestOnDesktop(Harness &h, const Case &c)
    {
        h.start();
        h.fill(c.name, c.day, c.month, c.year, c.male, c.compassIndex);
        if (c.facing.contains(QLatin1Char('.')) && parseBearingTenths(c.facing.toStdString()))
            QTest::keyClicks(control<QLineEdit>(h.input(), QStringLiteral("txtBearing")), c.facing);
        h.proceed();
        Harness::settle();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
    }

    void json_equalsTheDesktopsResultPage_data() { addCases(); }
    void json_equalsTheDesktopsResultPage()
    {
        QFETCH(Case, c);
        Harness h;
        requestOnDesktop(h, c);
        QVERIFY(h.program->resultWindow());
        QCOMPARE(h.program->reading().request.compassIndex, c.compassIndex);
        CompareWithDesktop(CliJson(c), h.program->reading(), h.result().page());
    }

    void exportPdf_writesWhatCliPdfWrites_data() { addCases(); }
    void exportPdf_writesWhatCliPdfWrites()
    {
        QFETCH(Case, c);
        Harness h;
        requestOnDesktop(h, c);
        QVERIFY(h.program->resultWindow());
        const QString desktopPdf = path("desktop.pdf");
        h.services.fileAnswers.enqueue(desktopPdf);
        control<QAction>(h.result(), QStringLiteral("mnuExportPdf"))->trigger();
        QVERIFY(h.services.messages.isEmpty());

        const QString cliPdf = path("cli.pdf");
        std::vector<std::string> arguments = c.request("reading");
        arguments.insert(arguments.end(), {"--pdf", cliPdf.toStdString()});
        const CliRun run = RunCli(arguments);
        QVERIFY2(run.status == 0, run.err.c_str());

        // The same pages, but for the day each was printed on.
        const auto undated = [](const std::string &text) {
            static const std::regex kPrinted("Printed [0-9]+ [A-Za-z]+ [0-9]+");
            return std::regex_replace(text, kPrinted, "Printed");
        };
        const std::string desktop = pdfText(desktopPdf);
        QVERIFY(desktop.find(c.name.trimmed().toStdString()) != std::string::npos);
        QCOMPARE(undated(pdfText(cliPdf)), undated(desktop));
        const std::map<std::string, std::string> desktopInfo = pdfInfo(desktopPdf);
        const std::map<std::string, std::string> cliInfo = pdfInfo(cliPdf);
        for (const char *field : {"Pages", "Page size", "Title", "Creator"})
            QCOMPARE(cliInfo.at(field), desktopInfo.at(field));
    }

    void cliSave_desktopOpensTheSameReading_data() { addCases(); }
    void cliSave_desktopOpensTheSameReading()
    {
        QFETCH(Case, c);
        const QString file = path("cli-saved.eih");
        std::vector<std::string> save = c.request("save");
        save.insert(save.end(), {"-o", file.toStdString()});
        const CliRun saved = RunCli(save);
        QVERIFY2(saved.status == 0, saved.err.c_str());

        // The desktop's reader of the file.
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        const Result<ReadingRequest> parsed
            = parseReadingFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        QVERIFY2(parsed.ok(), parsed.ok() ? "" : parsed.error().message.c_str());

        // The desktop's open command, as the user runs it.
        Harness h;
        h.start();
        h.services.fileAnswers.enqueue(file);
        QTest::mouseClick(control<QPushButton>(h.input(), QStringLiteral("cmdOpen")), Qt::LeftButton);
        Harness::settle();
        QVERIFY(h.program->resultWindow());
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(h.program->reading(), computeReading(parsed.value()));
        CompareWithDesktop(CliJson(c), h.program->reading(), h.result().page());
    }

    void desktopSave_cliOpensTheSameReading_data() { addCases(); }
    void desktopSave_cliOpensTheSameReading()
    {
        QFETCH(Case, c);
        const QString file = path("desktop-saved.eih");
        Harness h;
        requestOnDesktop(h, c);
        h.services.fileAnswers.enqueue(file);
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdPrint")), Qt::LeftButton);
        QVERIFY(QFile::exists(file));
        CompareWithDesktop(CliOpen(file), h.program->reading(), h.result().page());
    }

    // A reading saved by the command line under any rules opens on the
    // desktop as the command line's reading, while the desktop's settings
    // hold other rules; saved again from there, the file is the same.
    void cliSaveUnderRules_desktopOpensItUnderThoseRules_data()
    {
        QTest::addColumn<QStringList>("request");
        QTest::addColumn<QString>("settingYearStart");
        QTest::addColumn<QString>("settingKua5");
        const QStringList people[] = {
            {QStringLiteral("female"), QStringLiteral("1972-03-01")},  // Kua 5 woman
            {QStringLiteral("male"), QStringLiteral("1977-06-01")},  // Kua 5 man
            {QStringLiteral("female"), QStringLiteral("1972-02-29")},
            {QStringLiteral("male"), QStringLiteral("1972-02-10")},  // between Lichun and the lunar new year
        };
        const QStringList facings[] = {
            {QStringLiteral("--facing"), QStringLiteral("0")},
            {QStringLiteral("--facing"), QStringLiteral("157.5 - 202.5")},
            {QStringLiteral("--facing"), QStringLiteral("160.55")},
            {QStringLiteral("--facing"), QStringLiteral("25.55"), QStringLiteral("--built"),
             QStringLiteral("2010")},
        };
        const char *yearStarts[] = {"march", "lichun", "lunar-new-year"};
        const char *kua5Rules[] = {"kun", "by-sex"};
        for (const char *yearStart : yearStarts) {
            for (const char *kua5 : kua5Rules) {
                for (const QStringList &person : people) {
                    for (const QStringList &facing : facings) {
                        QStringList request{QStringLiteral("--sex"), person[0], QStringLiteral("--born"),
                                            person[1]};
                        request << facing;
                        const bool defaults = QLatin1String(yearStart) == QLatin1String("march")
                            && QLatin1String(kua5) == QLatin1String("kun");
                        if (!defaults)
                            request << QStringLiteral("--year-start=%1").arg(QLatin1String(yearStart))
                                    << QStringLiteral("--kua5=%1").arg(QLatin1String(kua5));
                        // The settings hold the other year start and Kua 5 rule.
                        const QString otherYear = QLatin1String(yearStart) == QLatin1String("lichun")
                            ? QStringLiteral("lunar-new-year")
                            : QStringLiteral("lichun");
                        const QString otherKua5 = QLatin1String(kua5) == QLatin1String("kun")
                            ? QStringLiteral("by-sex")
                            : QStringLiteral("kun");
                        QTest::addRow("%s", qPrintable(request.join(QLatin1Char(' '))))
                            << request << otherYear << otherKua5;
                    }
                }
            }
        }
    }
    void cliSaveUnderRules_desktopOpensItUnderThoseRules()
    {
        QFETCH(QStringList, request);
        QFETCH(QString, settingYearStart);
        QFETCH(QString, settingKua5);
        std::vector<std::string> arguments{"reading", "--name", "Ann"};
        for (const QString &argument : request)
            arguments.push_back(argument.toStdString());
        arguments.push_back("--json");
        const CliRun given = RunCli(arguments);
        QVERIFY2(given.status == 0, given.err.c_str());

        const QString file = path("rules.eih");
        arguments[0] = "save";
        arguments.back() = "-o";
        arguments.push_back(file.toStdString());
        const CliRun saved = RunCli(arguments);
        QVERIFY2(saved.status == 0, saved.err.c_str());
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        written.close();
        const Result<ReadingRequest> parsed
            = parseReadingFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        QVERIFY2(parsed.ok(), parsed.ok() ? "" : parsed.error().message.c_str());

        Harness h;
        h.services.settings.insert(QStringLiteral("Schools/YearStart"), settingYearStart);
        h.services.settings.insert(QStringLiteral("Schools/Kua5"), settingKua5);
        h.start();
        h.services.fileAnswers.enqueue(file);
        QTest::mouseClick(control<QPushButton>(h.input(), QStringLiteral("cmdOpen")), Qt::LeftButton);
        Harness::settle();
        QVERIFY(h.program->resultWindow());
        QVERIFY(h.services.messages.isEmpty());
        QCOMPARE(h.program->reading(), computeReading(parsed.value()));
        CompareWithDesktop(json::parse(given.out), h.program->reading(), h.result().page());

        const QString again = path("rules-again.eih");
        h.services.fileAnswers.enqueue(again);
        QTest::mouseClick(control<QPushButton>(h.result(), QStringLiteral("cmdPrint")), Qt::LeftButton);
        QFile resaved(again);
        QVERIFY(resaved.open(QIODevice::ReadOnly));
        QCOMPARE(resaved.readAll(), bytes);
    }

    void lossySave_desktopOpensTheNameAsStored()
    {
        const QString file = path("lossy.eih");
        const CliRun saved = RunCli({"save", "--name", "Zo\u00EB", "--sex", "female", "--born", "1970-01-10",
                                     "--facing", "0", "--lossy", "-o", file.toStdString()});
        QVERIFY2(saved.status == 0, saved.err.c_str());
        Harness h;
        h.start();
        h.services.fileAnswers.enqueue(file);
        QTest::mouseClick(control<QPushButton>(h.input(), QStringLiteral("cmdOpen")), Qt::LeftButton);
        Harness::settle();
        QVERIFY(h.program->resultWindow());
        QCOMPARE(Text(h.program->reading().request.name), QStringLiteral("Zo"));
        QCOMPARE(Text(h.result().page().lblName.caption), QStringLiteral("Ms. Zo"));
    }
};

QTEST_MAIN(CliDesktopTest)
#include "cli_desktop_test.moc"

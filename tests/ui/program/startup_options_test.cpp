// The desktop program's command line, read in-process.
#include <QTest>

#include "language.h"
#include "program_info.h"
#include "startup_options.h"

using namespace eh;

namespace {

const QString kProgram = QStringLiteral("/usr/bin/eighthouse");
const QString kHere = QStringLiteral("/home/ann/readings");

StartupOptions read(const QStringList &arguments)
{
    return startupOptions(QStringList{kProgram} + arguments, kHere);
}

}  // namespace

class StartupOptionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void help_describesOptionsAndTheFileAndEnds_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")};
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")};
        QTest::newRow("with a file too") << QStringList{QStringLiteral("a.eih"), QStringLiteral("--help")};
    }
    void help_describesOptionsAndTheFileAndEnds()
    {
        QFETCH(QStringList, arguments);
        const StartupOptions options = read(arguments);
        QCOMPARE(options.exitStatus, std::optional(0));
        QVERIFY(!options.file);
        const QStringList lines = options.text.split(QLatin1Char('\n'));
        QCOMPARE(lines.constFirst(), QStringLiteral("Usage: eighthouse [options] [file]"));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("Zephyr Eight House Feng Shui: ")));
        for (const QString &expected : {QStringLiteral("-h, --help"), QStringLiteral("-v, --version"),
                                        QStringLiteral("file  ") /* the argument's own line */}) {
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString &line) { return line.trimmed().startsWith(expected); }),
                     qPrintable(expected + QStringLiteral(" missing from:\n") + options.text));
        }
        QVERIFY(options.text.endsWith(QLatin1Char('\n')));
    }

    // The whole help in the reader's language, Qt's headings included.
    void help_speaksTheReadersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("arguments");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Usage: eighthouse [options] [file]")
                            << QStringLiteral("Options:") << QStringLiteral("Arguments:");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Aufruf: eighthouse [Optionen] [Datei]")
                            << QStringLiteral("Optionen:") << QStringLiteral("Argumente:");
        QTest::newRow("zh_TW") << QStringLiteral("zh_TW")
                               << QString::fromUtf8("用法：eighthouse [選項] [檔案]")
                               << QString::fromUtf8("選項：") << QString::fromUtf8("參數：");
    }
    void help_speaksTheReadersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, usage);
        QFETCH(QString, options);
        QFETCH(QString, arguments);
        loadLanguage(QLocale(language));
        const QStringList lines = read({QStringLiteral("--help")}).text.split(QLatin1Char('\n'));
        loadLanguage(QLocale(QLocale::English));
        QCOMPARE(lines.constFirst(), usage);
        QVERIFY2(lines.contains(options), qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(lines.contains(arguments), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    void version_namesTheProgramAndItsVersion()
    {
        for (const QString &option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
            const StartupOptions options = read({option});
            QCOMPARE(options.exitStatus, std::optional(0));
            QCOMPARE(options.text,
                     QStringLiteral("Zephyr Eight House Feng Shui %1\n")
                         .arg(QString::fromUtf8(kProgramVersion.data(),
                                                static_cast<qsizetype>(kProgramVersion.size()))));
            QVERIFY(!options.file);
        }
        QCOMPARE(QString::fromUtf8(kProgramVersion.data(), static_cast<qsizetype>(kProgramVersion.size())),
                 QStringLiteral("1.0"));
    }

    void file_isMadeAbsolute_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("relative") << QStringList{QStringLiteral("ann.eih")}
                                  << QStringLiteral("/home/ann/readings/ann.eih");
        QTest::newRow("up a folder") << QStringList{QStringLiteral("../bo.eih")}
                                     << QStringLiteral("/home/ann/bo.eih");
        QTest::newRow("absolute") << QStringList{QStringLiteral("/tmp/x.eih")}
                                  << QStringLiteral("/tmp/x.eih");
        QTest::newRow("file address")
            << QStringList{QStringLiteral("file:///tmp/a%20b.eih")} << QStringLiteral("/tmp/a b.eih");
        QTest::newRow("a name like an option's")
            << QStringList{QStringLiteral("version")} << QStringLiteral("/home/ann/readings/version");
        QTest::newRow("after --") << QStringList{QStringLiteral("--"), QStringLiteral("-odd.eih")}
                                  << QStringLiteral("/home/ann/readings/-odd.eih");
    }
    void file_isMadeAbsolute()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        const StartupOptions options = read(arguments);
        QVERIFY(!options.exitStatus);
        QCOMPARE(options.file, std::optional(file));
    }

    void noArguments_startsWithoutAFile()
    {
        const StartupOptions options = read({});
        QVERIFY(!options.exitStatus);
        QVERIFY(!options.file);
        QVERIFY(options.text.isEmpty());
    }

    void mistakes_areRefusedWithAHint_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--colour")} << QStringLiteral("Unknown option 'colour'.");
        QTest::newRow("two files") << QStringList{QStringLiteral("a.eih"), QStringLiteral("b.eih")}
                                   << QStringLiteral("Only one reading file can be opened at a time.");
        QTest::newRow("empty name") << QStringList{QString()} << QStringLiteral("The file name is empty.");
    }
    void mistakes_areRefusedWithAHint()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        const StartupOptions options = read(arguments);
        QCOMPARE(options.exitStatus, std::optional(2));
        QVERIFY(!options.file);
        QCOMPARE(options.text,
                 firstLine + QStringLiteral("\nTry 'eighthouse --help' for more information.\n"));
    }
};

QTEST_MAIN(StartupOptionsTest)
#include "startup_options_test.moc"

// The program in each shipped language: the names of a reading come from the
// translation, the desktop's windows show them, and English stays the
// fallback.
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "element_text.h"
#include "harness.h"
#include "language.h"
#include "result_page.h"

namespace eh::test {

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// The words of text, separated by single spaces.
QStringList Words(const char *text)
{
    return S(text).split(QLatin1Char(' '));
}

QString Text(const std::string &value)
{
    return QString::fromStdString(value);
}

// Ann, born 10 January 1970 (Kua 2, Kun, West group), house facing 157.5 - 202.5 (Kan).
void RequestAnn(Harness &h)
{
    h.requestReading(QStringLiteral("Ann"), 10, QStringLiteral("January"), 1970, false, 0);
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { loadLanguage(QLocale(QLocale::English)); }

    void loadLanguage_choosesTheShippedTranslation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << S("de_DE") << S("de");
        QTest::newRow("Austrian German") << S("de_AT") << S("de");
        QTest::newRow("Simplified Chinese") << S("zh_CN") << S("zh_CN");
        QTest::newRow("Singapore") << S("zh_SG") << S("zh_CN");
        QTest::newRow("Traditional Chinese") << S("zh_TW") << S("zh_TW");
        QTest::newRow("Hong Kong") << S("zh_HK") << S("zh_TW");
        QTest::newRow("English") << S("en_GB") << S("en");
        QTest::newRow("French, not shipped") << S("fr_FR") << S("en");
    }
    void loadLanguage_choosesTheShippedTranslation()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(loadLanguage(QLocale(locale)), language);
        QCOMPARE(currentLanguage(), language);
    }

    // The tradition's terms, with the Pinyin kept where the English has it.
    void wording_usesTheTraditionsTerms_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("aspects");
        QTest::addColumn<QStringList>("trigrams");
        QTest::newRow("zh_CN") << S("zh_CN") << QStringLiteral("您的生气方位 (Sheng Chi)")
                               << Words("生气 天医 延年 伏位 祸害 五鬼 六煞 绝命")
                               << Words("坎 坤 震 巽 乾 兑 艮 离");
        QTest::newRow("zh_TW") << S("zh_TW") << QStringLiteral("您的生氣方位 (Sheng Chi)")
                               << Words("生氣 天醫 延年 伏位 禍害 五鬼 六煞 絕命")
                               << Words("坎 坤 震 巽 乾 兌 艮 離");
    }
    void wording_usesTheTraditionsTerms()
    {
        QFETCH(QString, locale);
        QFETCH(QString, caption);
        QFETCH(QStringList, aspects);
        QFETCH(QStringList, trigrams);
        loadLanguage(QLocale(locale));
        const Wording &wording = readerWording();
        QCOMPARE(Text(wording.aspectCaption(Aspect::ShengChi)), caption);
        for (std::size_t i = 0; i < kAspectCount; ++i)
            QCOMPARE(Text(wording.aspectName(kAspects[i])), aspects[static_cast<qsizetype>(i)]);
        for (int i = 0; i < static_cast<int>(kTrigramCount); ++i)
            QCOMPARE(Text(wording.trigram(static_cast<Trigram>(i))), trigrams[i]);
    }

    // Every name of every kind has its own translation: none is left in
    // English, and the English names stay what files and JSON use.
    void wording_translatesEveryName()
    {
        for (const char *locale : {"zh_CN", "zh_TW"}) {
            loadLanguage(QLocale(QLatin1StringView(locale)));
            const Wording &wording = readerWording();
            QStringList english;
            const auto check = [&](const std::string &shown, std::string_view name) {
                if (Text(shown) == QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
                    english << Text(shown);
            };
            for (const Direction direction : kDirections)
                for (const DirectionForm form :
                     {DirectionForm::Spaced, DirectionForm::Hyphenated, DirectionForm::Short})
                    check(wording.direction(direction, form), directionName(direction, form));
            for (const Aspect aspect : kAspects) {
                check(wording.aspectCaption(aspect), aspectCaption(aspect));
                check(wording.aspectName(aspect), aspectName(aspect));
            }
            for (int i = 0; i <= static_cast<int>(Element::Fire); ++i) {
                check(wording.element(static_cast<Element>(i)), elementName(static_cast<Element>(i)));
                check(wording.elementText(static_cast<Element>(i)), elementText(static_cast<Element>(i)));
            }
            for (int i = 0; i <= static_cast<int>(Colour::Purple); ++i)
                check(wording.colour(static_cast<Colour>(i)), colourName(static_cast<Colour>(i)));
            for (int i = 0; i <= static_cast<int>(Rating::Disastrous); ++i) {
                check(wording.rating(static_cast<Rating>(i)), ratingName(static_cast<Rating>(i)));
                check(wording.ratingCaption(static_cast<Rating>(i)), ratingCaption(static_cast<Rating>(i)));
            }
            for (int month = 1; month <= 12; ++month)
                check(wording.month(month), monthName(month));
            check(wording.group(Group::East), groupName(Group::East));
            check(wording.sex(Sex::Female), sexName(Sex::Female));
            QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(", "))));
            QCOMPARE(monthName(3), std::string_view("March"));
        }
    }

    // The desktop program shows the reading in the reader's language.
    void resultWindow_showsTheTranslatedNames_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("trigram");
        QTest::addColumn<QString>("houseTrigram");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("salutation");
        QTest::addColumn<QString>("month");
        QTest::newRow("zh_CN") << S("zh_CN") << S("坤") << S("坎") << S("西四命")
                               << S("您的生气方位 (Sheng Chi)") << S("个人卦象") << S("Ann 女士")
                               << S("一月");
        QTest::newRow("zh_TW") << S("zh_TW") << S("坤") << S("坎") << S("西四命")
                               << S("您的生氣方位 (Sheng Chi)") << S("個人卦象") << S("Ann 女士")
                               << S("一月");
        QTest::newRow("de") << S("de") << S("Kun") << S("Kan") << S("West")
                            << S("Ihre Erfolgsrichtung (Sheng Chi)") << S("Ihr Trigramm") << S("Frau Ann")
                            << S("Januar");
    }
    void resultWindow_showsTheTranslatedNames()
    {
        QFETCH(QString, locale);
        QFETCH(QString, trigram);
        QFETCH(QString, houseTrigram);
        QFETCH(QString, group);
        QFETCH(QString, caption);
        QFETCH(QString, tab);
        QFETCH(QString, salutation);
        QFETCH(QString, month);
        loadLanguage(QLocale(locale));
        Harness h;
        h.start();
        QCOMPARE(control<QComboBox>(h.input(), QStringLiteral("cboMonth"))->itemText(0), month);
        RequestAnn(h);
        QVERIFY(h.program->resultWindow());
        const ResultWindow &window = h.result();
        QCOMPARE(control<QLabel>(window, QStringLiteral("lblFengShuiTrigram"))->text(), trigram);
        QCOMPARE(control<QLabel>(window, indexedName("lblResult_House", 0))->text(), houseTrigram);
        QCOMPARE(control<QLabel>(window, QStringLiteral("lblFengShuiGroup"))->text(), group);
        QCOMPARE(control<QLabel>(window, QStringLiteral("Label4"))->text(), caption);
        QCOMPARE(control<QLabel>(window, QStringLiteral("lblName"))->text(), salutation);
        QCOMPARE(control<QTabBar>(window, QStringLiteral("TS"))->tabText(0), tab);
        // The reading itself keeps its typed values.
        QCOMPARE(h.program->reading().profile.trigram, Trigram::Kun);
    }

    // The Flying Stars tab's date in the windows' language, whatever the
    // system's locale (the tests run under C).
    void starsDate_isWrittenTheReadersWay_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en") << S("en") << S("12 December 2026");
        QTest::newRow("de") << S("de") << S("12. Dezember 2026");
        QTest::newRow("zh_CN") << S("zh_CN") << S("2026年12月12日");
        QTest::newRow("zh_TW") << S("zh_TW") << S("2026年12月12日");
    }
    void starsDate_isWrittenTheReadersWay()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        loadLanguage(QLocale(locale));
        Harness h;
        h.start();
        h.fill(QStringLiteral("Ann"), 10, QStringLiteral("January"), 1970, false, 0);
        h.fillHouse(QStringLiteral("183.5"), QStringLiteral("2004"));
        h.proceed();
        h.settle();
        QVERIFY(h.program->resultWindow());
        QCOMPARE(control<QDateEdit>(h.result(), QStringLiteral("dteStars"))->text(), shown);
    }

    // Messages with values in them: the translation's words with the
    // values where the translation puts them, in the real windows.
    void messagesWithValues_areTranslatedWithTheirValues_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("yearMessage");
        QTest::addColumn<QString>("fileMessage");
        QTest::newRow("en") << S(
            "en") << S("The year the house was completed must lie between 1864 and 2043 (periods 1 to 9).")
                            << S("Please Check The File.\nLine 3 is not a valid month.\n\nFile: %1");
        QTest::newRow("de")
            << S("de") << S("Das Baujahr des Hauses muss zwischen 1864 und 2043 liegen (Perioden 1 bis 9).")
            << S("Bitte prüfen Sie die Datei.\nZeile 3 ist kein gültiger Monat.\n\nDatei: %1");
        QTest::newRow("zh_CN") << S("zh_CN") << S("住宅落成的年份必须在 1864 至 2043 之间（第 1 至 9 运）。")
                               << S("请检查文件。\n第 3 行不是有效的月份。\n\n文件：%1");
    }
    void messagesWithValues_areTranslatedWithTheirValues()
    {
        QFETCH(QString, locale);
        QFETCH(QString, yearMessage);
        QFETCH(QString, fileMessage);
        loadLanguage(QLocale(locale));
        Harness h;
        h.start();
        h.fill(QStringLiteral("Ann"), 10, QStringLiteral("January"), 1970, false, 0);
        h.fillHouse(QStringLiteral("183.5"), QStringLiteral("1800"));
        h.proceed();
        h.settle();
        QVERIFY(!h.program->resultWindow());
        QCOMPARE(h.services.messages.size(), 1);
        QCOMPARE(h.services.messages.last().request.text, yearMessage);

        // A file whose month line is no month: "Ann", "Female", "Smarch", ...
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bad.eih"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (const char *line : {"Ann", "Female", "Smarch", "10", "1969", "0"}) {
            QByteArray scrambled;
            for (const char c : QByteArray(line))
                scrambled += static_cast<char>(static_cast<unsigned char>(c) + 85);
            file.write(scrambled + "\r\n");
        }
        file.close();
        h.services.fileAnswers.enqueue(path);
        QTest::mouseClick(control<QPushButton>(h.input(), QStringLiteral("cmdOpen")), Qt::LeftButton);
        h.settle();
        QCOMPARE(h.services.messages.size(), 2);
        QCOMPARE(h.services.messages.last().request.text, fileMessage.arg(path));
    }

    // Each value goes where the translation puts it, and is never searched
    // for places of its own.
    void errorValues_takeTheTranslationsPlacesOnce()
    {
        const Error error = failure(Phrase{"The file has only %1 of its %2 lines.", {"%2", "6"}});
        QCOMPARE(QString::fromStdString(error.message), S("The file has only %2 of its 6 lines."));
        loadLanguage(QLocale(QStringLiteral("zh_CN")));
        QCOMPARE(translatedError("eh::ReadingFile", error), S("文件只有 6 行中的 %2 行。"));
        loadLanguage(QLocale(QStringLiteral("de")));
        QCOMPARE(translatedError("eh::ReadingFile", error), S("Die Datei hat nur %2 ihrer 6 Zeilen."));
    }

    void english_isTheFallback()
    {
        loadLanguage(QLocale(QLocale::French));
        Harness h;
        h.start();
        RequestAnn(h);
        QCOMPARE(control<QLabel>(h.result(), QStringLiteral("Label4"))->text(),
                 QStringLiteral("Your Success (Sheng Chi) Direction"));
        QCOMPARE(control<QLabel>(h.result(), QStringLiteral("lblName"))->text(), QStringLiteral("Ms. Ann"));
    }
};

}  // namespace eh::test

QTEST_MAIN(eh::test::LanguageTest)
#include "language_test.moc"

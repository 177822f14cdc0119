// The result window after a reading through the input window: what the
// four tabs show, and how a tab brings its page to the front.
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabBar>

#include "fit_text.h"
#include "harness.h"
#include "language.h"
#include "svg_picture.h"

using namespace eh;
using namespace eh::test;

namespace {

QColor backgroundOf(const QLabel *label)
{
    return label->palette().color(QPalette::Window);
}

// A label of the result window by its layout name, and index if it is one
// of an array.
QLabel *labelOf(const ResultWindow &window, const char *name, int index = -1)
{
    return control<QLabel>(window, index < 0 ? QString(QLatin1StringView(name)) : indexedName(name, index));
}

const QColor kCyan(0, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kMagenta(255, 0, 255);
const QColor kYellow(255, 255, 0);

}  // namespace

class ResultWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void tabClick_bringsItsPageToFrontAndChangesNoValue()
    {
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 15, QStringLiteral("March"), 1970, true, 4);
        ResultWindow &window = h.result();
        const QStringList before = allLabelTexts(window);

        auto *tabs = control<QTabBar>(window, QStringLiteral("TS"));
        for (int tab : {1, 3, 2, 0, 0, 3}) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            QCOMPARE(window.frontPage(), tab);
            // What the user sees in the middle of the page is that page's content.
            const QPoint middle = control<QFrame>(window, QStringLiteral("fraResult_0"))->geometry().center();
            QWidget *seen = window.centralWidget()->childAt(middle);
            auto *page = control<QFrame>(window, indexedName("fraResult", tab));
            QVERIFY(seen == page || page->isAncestorOf(seen));
            for (int other = 0; other < 4; ++other)
                QVERIFY(control<QFrame>(window, indexedName("fraResult", other))->isVisible());
        }
        QCOMPARE(allLabelTexts(window), before);
    }

    void eastPerson_allFourTabsShowTheReading()
    {
        Harness h;
        h.start();
        // Male, 15 March 1970: Kua 3. House facing North (index 4): Li.
        h.requestReading(QStringLiteral("Bo"), 15, QStringLiteral("March"), 1970, true, 4);
        ResultWindow &w = h.result();

        QCOMPARE(labelOf(w, "lblFengShuiKuaNo")->text(), QStringLiteral("3"));
        QCOMPARE(labelOf(w, "lblFengShuiTrigram")->text(), QStringLiteral("Chen"));
        QCOMPARE(labelOf(w, "lblFengShuiColour")->text(), QStringLiteral("Green"));
        QCOMPARE(labelOf(w, "lblFengShuiElement")->text(), QStringLiteral("Wood"));
        QCOMPARE(labelOf(w, "lblFengShuiGroup")->text(), QStringLiteral("East"));
        QVERIFY(labelOf(w, "lblElementDesc")
                    ->text()
                    .startsWith(QStringLiteral("You are committed to your work")));
        QVERIFY(labelOf(w, "lblElementDesc")
                    ->text()
                    .endsWith(QStringLiteral(
                        "\r\n\r\nElement Wood is not compatible with elements Metal and Soil.")));
        QCOMPARE(control<eh::SvgPicture>(w, QStringLiteral("imgTrigram"))->source(),
                 QStringLiteral(":/pictures/trigrams/chen.svg"));
        QCOMPARE(control<eh::SvgPicture>(w, QStringLiteral("imgTrigram2"))->source(),
                 QStringLiteral(":/pictures/trigrams/chen.svg"));
        QCOMPARE(control<eh::SvgPicture>(w, QStringLiteral("imgColour"))->source(),
                 QStringLiteral(":/pictures/colours/green.svg"));
        QCOMPARE(control<eh::SvgPicture>(w, QStringLiteral("imgElement"))->source(),
                 QStringLiteral(":/pictures/elements/wood.svg"));
        for (SvgPicture *picture : {control<eh::SvgPicture>(w, QStringLiteral("imgTrigram")),
                                    control<eh::SvgPicture>(w, QStringLiteral("imgTrigram2")),
                                    control<eh::SvgPicture>(w, QStringLiteral("imgColour")),
                                    control<eh::SvgPicture>(w, QStringLiteral("imgElement")),
                                    control<eh::SvgPicture>(w, QStringLiteral("imgTrigram_House"))})
            QVERIFY2(picture->hasPicture(), qPrintable(picture->objectName()));

        const QStringList personal{QStringLiteral("South"),      QStringLiteral("North"),
                                   QStringLiteral("South East"), QStringLiteral("East"),
                                   QStringLiteral("South West"), QStringLiteral("North West"),
                                   QStringLiteral("North East"), QStringLiteral("West")};
        for (int aspect = 0; aspect < 8; ++aspect)
            QCOMPARE(labelOf(w, "lblDirection", 9 + aspect)->text(), personal[aspect]);
        // Grid cells: 0 NW, 1 N, 2 NE, 3 W, 4 E, 5 SW, 6 S, 7 SE, 8 centre.
        const std::array<QColor, 9> personalGrid{Qt::white, kGreen, Qt::white, Qt::white, kYellow,
                                                 Qt::white, kCyan,  kMagenta,  Qt::white};
        for (int cell = 0; cell < 9; ++cell)
            QCOMPARE(backgroundOf(labelOf(w, "lblDirection", cell)), personalGrid[cell]);

        QCOMPARE(labelOf(w, "lblResult_House_0")->text(), QStringLiteral("Li"));
        QCOMPARE(control<eh::SvgPicture>(w, QStringLiteral("imgTrigram_House"))->source(),
                 QStringLiteral(":/pictures/trigrams/li.svg"));
        QCOMPARE(labelOf(w, "lblResult_House_1")->text(), QStringLiteral("337.5 - 22.5"));
        QCOMPARE(labelOf(w, "lblResult_House_2")->text(), QStringLiteral("North"));
        QCOMPARE(labelOf(w, "lblResult_House_3")->text(), QStringLiteral("South"));
        QCOMPARE(labelOf(w, "lblResult_House_4")->text(), QStringLiteral("EXCELLENT"));
        QCOMPARE(labelOf(w, "lblResult_House_13")->text(), QStringLiteral("Chen"));

        const QStringList house{QStringLiteral("East"),       QStringLiteral("South East"),
                                QStringLiteral("North"),      QStringLiteral("South"),
                                QStringLiteral("North East"), QStringLiteral("West"),
                                QStringLiteral("South West"), QStringLiteral("North West")};
        for (int aspect = 0; aspect < 8; ++aspect)
            QCOMPARE(labelOf(w, "lblResult_House", 5 + aspect)->text(), house[aspect]);
        const std::array<QColor, 9> houseGrid{Qt::white, kMagenta, Qt::white, Qt::white, kCyan,
                                              Qt::white, kYellow,  kGreen,    Qt::white};
        for (int cell = 0; cell < 9; ++cell)
            QCOMPARE(backgroundOf(labelOf(w, "lblDirection_House", cell)), houseGrid[cell]);
        QCOMPARE(labelOf(w, "lblDirection_House_8")->text(), QStringLiteral("Li"));

        // Facing North: the marker above the grid; sitting South: below it.
        QTest::mouseClick(control<QTabBar>(w, QStringLiteral("TS")), Qt::LeftButton, {},
                          control<QTabBar>(w, QStringLiteral("TS"))->tabRect(3).center());
        for (int marker = 0; marker < 8; ++marker) {
            const bool facing = marker == 4;
            const bool sitting = marker == 0;
            QCOMPARE(labelOf(w, "lblDirection_Facing_Sitting", marker)->isVisible(), facing || sitting);
            if (facing)
                QCOMPARE(labelOf(w, "lblDirection_Facing_Sitting", marker)->text(),
                         QStringLiteral("Facing Direction"));
            if (sitting)
                QCOMPARE(labelOf(w, "lblDirection_Facing_Sitting", marker)->text(),
                         QStringLiteral("Sitting Direction"));
        }
    }

    void westPerson_isRatedInTheKunRow()
    {
        Harness h;
        h.start();
        // Female, 10 January 1970 counts as 1969: Kua 2. House facing South: Kan.
        h.requestReading(QStringLiteral("Ann"), 10, QStringLiteral("January"), 1970, false, 0);
        ResultWindow &w = h.result();
        QCOMPARE(labelOf(w, "lblFengShuiKuaNo")->text(), QStringLiteral("2"));
        QCOMPARE(labelOf(w, "lblFengShuiTrigram")->text(), QStringLiteral("Kun"));
        QCOMPARE(labelOf(w, "lblFengShuiColour")->text(), QStringLiteral("Black"));
        QCOMPARE(labelOf(w, "lblFengShuiGroup")->text(), QStringLiteral("West"));
        QCOMPARE(control<eh::SvgPicture>(w, QStringLiteral("imgColour"))->source(),
                 QStringLiteral(":/pictures/colours/black.svg"));
        QCOMPARE(labelOf(w, "lblResult_House_0")->text(), QStringLiteral("Kan"));
        QCOMPARE(labelOf(w, "lblResult_House_4")->text(), QStringLiteral("DISASTROUS"));
        QCOMPARE(backgroundOf(labelOf(w, "lblDirection_2")),
                 kCyan);  // Sheng Chi North East
        QCOMPARE(backgroundOf(labelOf(w, "lblDirection_8")), QColor(Qt::white));
    }

    void nameWithMarkup_isShownAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("underline") << QStringLiteral("<u>ab</u>");
        QTest::newRow("picture") << QStringLiteral("<img src=\"file:///nowhere/x.png\">");
        QTest::newRow("bold and entity") << QStringLiteral("<b>Bo</b> &amp; Co");
    }
    void nameWithMarkup_isShownAsTyped()
    {
        QFETCH(QString, name);
        Harness h;
        h.start();
        h.requestReading(name, 15, QStringLiteral("March"), 1970, true, 4);
        const auto *label = control<QLabel>(h.result(), QStringLiteral("lblName"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QStringLiteral("Mr. ") + name);
        // Drawn as text: as wide as every letter of it, the tags included.
        QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }

    // A name too long for the salutation's room is shortened with an
    // ellipsis, by whole words where the first word fits and by letters
    // where not, the words around it kept (after it, in Chinese); the whole
    // salutation is the tooltip and what screen readers say. A name that
    // fits is left as it is.
    void longName_isElidedWithAnEllipsis_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("full");
        QTest::addColumn<bool>("byWords");
        const QString words = QStringLiteral("Maximiliana Konstantina Friederike Adelheid von Rosenbergh");
        const QString oneWord(58, QLatin1Char('W'));
        QTest::newRow("words") << QStringLiteral("en") << words << QStringLiteral("Ms. ") + words << true;
        QTest::newRow("one word") << QStringLiteral("en") << oneWord << QStringLiteral("Ms. ") + oneWord
                                  << false;
        QTest::newRow("German") << QStringLiteral("de") << words << QStringLiteral("Frau ") + words << true;
        QTest::newRow("Chinese") << QStringLiteral("zh_CN") << words
                                 << words + QStringLiteral(" \u5973\u58EB") << true;
        QTest::newRow("short") << QStringLiteral("en") << QStringLiteral("Ann") << QStringLiteral("Ms. Ann")
                               << false;
    }

    void longName_isElidedWithAnEllipsis()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, full);
        QFETCH(bool, byWords);
        QCOMPARE(name.size() == 58 || name == QStringLiteral("Ann"), true);
        loadLanguage(QLocale(language));
        const auto english = qScopeGuard([] { loadLanguage(QLocale(QLocale::English)); });
        Harness h;
        h.start();
        h.requestReading(name, 15, QStringLiteral("March"), 1970, false, 4);
        const auto *label = control<QLabel>(h.result(), QStringLiteral("lblName"));
        const QString shown = label->text();
        QVERIFY2(showsWholeText(*label), qPrintable(shown));
        // Still in a type that reads easily.
        QVERIFY(label->font().pointSizeF() >= 8.0);
        if (name == QStringLiteral("Ann")) {
            QCOMPARE(shown, full);
            QVERIFY(label->toolTip().isEmpty());
            return;
        }
        const QString ellipsis(QChar(0x2026));
        QCOMPARE(shown.count(ellipsis), 1);
        QCOMPARE(label->toolTip(), full);
        QCOMPARE(label->accessibleName(), full);
        // The shown text is the whole salutation with a part of the name
        // taken out at the ellipsis.
        const qsizetype cut = shown.indexOf(ellipsis);
        const QString before = shown.left(cut);
        const QString after = shown.mid(cut + 1);
        QVERIFY2(full.startsWith(before) && full.endsWith(after), qPrintable(shown));
        QVERIFY2(before.size() > full.size() - name.size() - after.size(), qPrintable(shown));
        if (byWords)
            QVERIFY2(full.mid(before.size()).startsWith(QLatin1Char(' ')), qPrintable(shown));
    }

    // The group reads as one sentence in Chinese: "您是 西四命 之人", not
    // the group named twice; the sitting side is the sitting mountain.
    void chineseGroupAndSitting_readAsOneName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("group");
        QTest::addColumn<QString>("sitting");
        QTest::newRow("zh_CN") << QStringLiteral(
            "zh_CN") << QStringList{QStringLiteral("您是"), QStringLiteral("西四命"), QStringLiteral("之人")}
                               << QStringLiteral("坐山");
        QTest::newRow("zh_TW") << QStringLiteral(
            "zh_TW") << QStringList{QStringLiteral("您是"), QStringLiteral("西四命"), QStringLiteral("之人")}
                               << QStringLiteral("坐山");
    }

    void chineseGroupAndSitting_readAsOneName()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, group);
        QFETCH(QString, sitting);
        loadLanguage(QLocale(language));
        const auto english = qScopeGuard([] { loadLanguage(QLocale(QLocale::English)); });
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 10, QStringLiteral("January"), 1970, false, 0);
        ResultWindow &w = h.result();
        QCOMPARE((QStringList{control<QLabel>(w, QStringLiteral("Label15"))->text(),
                              control<QLabel>(w, QStringLiteral("lblFengShuiGroup"))->text(),
                              control<QLabel>(w, QStringLiteral("Label33"))->text()}),
                 group);
        QStringList texts;
        for (const QLabel *label : w.findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.contains(sitting), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(!texts.join(QLatin1Char('|')).contains(QStringLiteral("坐向")));
    }

    void resultWindow_isCentredWhenFirstShown()
    {
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 15, QStringLiteral("March"), 1970, true, 4);
        QVERIFY(h.result().isVisible());
        QCOMPARE(offCentre(h.result()), QString());
    }

    // Verdana is not on every machine: whatever font stands in must not cut
    // off any text the reading shows.
    void longestValues_fitTheirLabels()
    {
        Harness h;
        h.start();
        h.requestReading(QStringLiteral("Ann"), 15, QStringLiteral("March"), 1961, true, 1);
        ResultWindow &w = h.result();
        for (int tab = 0; tab < 4; ++tab) {
            QTest::mouseClick(control<QTabBar>(w, QStringLiteral("TS")), Qt::LeftButton, {},
                              control<QTabBar>(w, QStringLiteral("TS"))->tabRect(tab).center());
            for (const QLabel *label :
                 control<QFrame>(w, indexedName("fraResult", tab))->findChildren<QLabel *>()) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                if (label->wordWrap()) {
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                             qPrintable(label->objectName()));
                } else {
                    QVERIFY2(label->sizeHint().width() <= label->width() + 1,
                             qPrintable(label->objectName()));
                }
            }
        }
        // The four tabs fit side by side.
        QVERIFY(control<QTabBar>(w, QStringLiteral("TS"))->tabRect(3).right()
                <= control<QTabBar>(w, QStringLiteral("TS"))->width());
    }
};

QTEST_MAIN(ResultWindowTest)
#include "result_window_test.moc"

// The quick measures let most labels skip QLabel's own text layout, so they
// must never find room that the real layout does not: the letter sum falls
// short of the shaped width by less than the pixel the labels keep back (a
// ligature such as "fi" can be a little wider than its letters), and the
// wrapped line count one pixel narrower is at least the real one.
#include <QApplication>
#include <QFontMetricsF>
#include <QRandomGenerator>
#include <QTest>
#include <QTextLayout>

#include "text_estimate.h"
#include "widgets.h"

using namespace eh;

namespace {

// The lines QLabel's word wrap gives the text at this width.
int laidOutLines(const QString &text, const QFont &font, qreal width)
{
    int lines = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        lines += std::max(layout.lineCount(), 1);
    }
    return lines;
}

QString randomText(QRandomGenerator &random)
{
    static const QString words[] = {
        QStringLiteral("Sheng"),     QStringLiteral("Chi"),
        QStringLiteral("Wu"),        QStringLiteral("Kuei"),
        QStringLiteral("Success"),   QStringLiteral("North-East"),
        QStringLiteral("WAVE"),      QStringLiteral("AVAT"),
        QStringLiteral("Tödlicher"), QStringLiteral("Hauptrichtung"),
        QStringLiteral("fi"),        QStringLiteral("Lo"),
        QStringLiteral("Yo"),        QStringLiteral("Vavoom"),
        QStringLiteral("Tea"),       QStringLiteral("(Fu Wei)"),
    };
    QString text;
    const int count = 1 + int(random.bounded(30));
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += random.bounded(12) == 0 ? QStringLiteral("\n") : QStringLiteral(" ");
        text += words[random.bounded(int(std::size(words)))];
    }
    return text;
}

}  // namespace

class TextEstimateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wrappedLines_countsBreaksAndRefusesWordsWiderThanTheLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("letters");  // the line's width in widths of 'n'
        QTest::addColumn<int>("lines");  // 0: a word does not fit
        QTest::newRow("one short line") << QStringLiteral("nn nn") << 10 << 1;
        QTest::newRow("second word wraps") << QStringLiteral("nnnn nnnn") << 6 << 2;
        QTest::newRow("a break is a line") << QStringLiteral("nn\nnn") << 10 << 2;
        QTest::newRow("empty line between") << QStringLiteral("nn\n\nnn") << 10 << 3;
        QTest::newRow("word wider than the line") << QStringLiteral("nn nnnnnnnnnnnn") << 6 << 0;
        QTest::newRow("spaces between words count") << QStringLiteral("nnn      nnn") << 7 << 2;
    }
    void wrappedLines_countsBreaksAndRefusesWordsWiderThanTheLine()
    {
        QFETCH(QString, text);
        QFETCH(int, letters);
        QFETCH(int, lines);
        const QFont font = verdana(8.25, false);
        const qreal width = letters * QFontMetricsF(font).horizontalAdvance(QLatin1Char('n')) + 0.5;
        const std::optional<int> counted = wrappedLines(text, font, width);
        QCOMPARE(counted.value_or(0), lines);
    }

    // Many texts of the program's kind of words, in the fonts the windows use,
    // at widths from one word to several lines.
    void estimates_neverFindMoreRoomThanTheLayout()
    {
        QRandomGenerator random(20261213);
        const QFont fonts[]
            = {verdana(8.25, false), verdana(8.25, true), verdana(12, true), verdana(6.5, false)};
        for (const QFont &font : fonts) {
            const QFontMetricsF metrics(font);
            for (int i = 0; i < 300; ++i) {
                const QString text = randomText(random);
                const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
                QVERIFY2(letterAdvance(firstLine, font) > metrics.horizontalAdvance(firstLine) - 0.5,
                         qPrintable(firstLine));
                const qreal width = 40 + random.bounded(300);
                if (const std::optional<int> lines = wrappedLines(text, font, width - 1))
                    QVERIFY2(*lines >= laidOutLines(text, font, width),
                             qPrintable(QStringLiteral("%1 at %2").arg(text).arg(width)));
            }
        }
    }
};

QTEST_MAIN(TextEstimateTest)
#include "text_estimate_test.moc"

// The result window for every reading of readings.tsv, as the user sees it:
// each label's text, whether it shows, the colour of each grid cell and the
// picture of each picture box, compared with the recorded window in
// expected/window/captions.txt. EH_UPDATE_GOLDEN=1 records it anew.
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>

#include "harness.h"
#include "recorded_text.h"
#include "svg_picture.h"

using namespace eh;
using namespace eh::test;

namespace {

const QString kGoldenFolder = QStringLiteral(EH_GOLDEN_DIR);

QString describe(const QWidget &window)
{
    QStringList lines;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        QString line = label->objectName() + QLatin1Char('=') + label->text();
        if (!label->isVisibleTo(&window))
            line += QStringLiteral(" [hidden]");
        if (label->autoFillBackground())
            line += QStringLiteral(" [") + label->palette().color(QPalette::Window).name() + QLatin1Char(']');
        lines << line;
    }
    for (const SvgPicture *picture : window.findChildren<SvgPicture *>())
        lines << picture->objectName() + QStringLiteral(" picture=") + picture->source();
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

class WindowGoldenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyReadingShowsAsRecorded()
    {
        QFile table(kGoldenFolder + QStringLiteral("/readings.tsv"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        QString actual;
        int row = 0;
        while (!table.atEnd()) {
            const QStringList fields
                = QString::fromUtf8(table.readLine()).chopped(1).split(QLatin1Char('\t'));
            QCOMPARE(fields.size(), 4);
            const QDate born = QDate::fromString(fields[2], QStringLiteral("yyyy-MM-dd"));
            QVERIFY(born.isValid());
            Harness h;
            h.start();
            h.requestReading(fields[0], born.day(), QLocale::c().standaloneMonthName(born.month()),
                             born.year(), fields[1] == QStringLiteral("male"), fields[3].toInt());
            QVERIFY(h.program->resultWindow());
            actual += QStringLiteral("== %1\n").arg(++row) + describe(h.result()) + QLatin1Char('\n');
        }

        compareWithRecording(kGoldenFolder + QStringLiteral("/expected/window/captions.txt"), actual);
    }
};

QTEST_MAIN(WindowGoldenTest)
#include "window_golden_test.moc"

// Where every control of the result window sits and how it is drawn: class,
// parent, rectangle, font, alignment, wrapping, colours, text and whether it
// shows, for a default reading and for one made under other rules with a
// bearing and a year of completion (which add controls). Compared with the
// recorded layout in expected/window/layout.txt; EH_UPDATE_GOLDEN=1 records
// it anew. A change to how the window is built must leave this unchanged.
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

#include "fake_services.h"
#include "reading.h"
#include "recorded_text.h"
#include "request.h"
#include "result_window.h"
#include "svg_picture.h"
#include "test_sites.h"
#include "web_links.h"

using namespace eh;
using namespace eh::test;

namespace {

const QString kGoldenFolder = QStringLiteral(EH_GOLDEN_DIR);

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString pathOf(const QWidget *widget, const QWidget &root)
{
    QStringList names;
    for (const QWidget *w = widget; w && w != &root; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names.join(QLatin1Char('/'));
}

QString describe(const QWidget &window)
{
    QStringList lines;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        const QFont font = widget->font();
        QString line = pathOf(widget, window) + QLatin1Char(' ')
            + QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
            + rectText(widget->geometry())
            + QStringLiteral(" font=%1/%2%3")
                  .arg(font.family())
                  .arg(font.pointSizeF())
                  .arg(font.bold() ? QStringLiteral("/bold") : QString());
        if (!widget->isVisibleTo(&window))
            line += QStringLiteral(" hidden");
        if (widget->autoFillBackground())
            line += QStringLiteral(" fill=") + widget->palette().color(widget->backgroundRole()).name();
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            line += QStringLiteral(" align=%1 wrap=%2 fg=%3 text=\"%4\"")
                        .arg(int(label->alignment()))
                        .arg(label->wordWrap())
                        .arg(label->palette().color(label->foregroundRole()).name(), label->text());
        }
        if (const auto *picture = qobject_cast<const SvgPicture *>(widget))
            line += QStringLiteral(" picture=") + picture->source();
        if (!widget->styleSheet().isEmpty())
            line += QStringLiteral(" style=") + widget->styleSheet();
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

Reading readingOf(const char *name, BirthDate born, int compassIndex, SchoolRules rules = {},
                  const char *bearing = nullptr, std::optional<int> completed = std::nullopt)
{
    RequestFields fields;
    fields.name = name;
    fields.born = born;
    fields.sex = Sex::Female;
    fields.compassIndex = compassIndex;
    fields.rules = rules;
    if (bearing)
        fields.bearing = Bearing::parse(bearing);
    fields.completedYear = completed;
    const Result<ReadingRequest> request = validateRequest(fields);
    return computeReading(*request);
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyControlSitsAsRecorded()
    {
        FakeServices services;
        WebLinks links(services, testSites());
        QString actual;
        {
            ResultWindow window(links);
            window.showReading(readingOf("Ann", {10, 1, 1970}, 0));
            actual += QStringLiteral("== default reading\n") + describe(window) + QLatin1Char('\n');
        }
        {
            ResultWindow window(links);
            const SchoolRules rules{YearStart::Lichun, Kua5Rule::BySex};
            window.showReading(readingOf("Bea", {3, 2, 1968}, 0, rules, "160.5", 2004), QDate(2026, 12, 13));
            actual += QStringLiteral("== other rules, bearing and stars\n") + describe(window)
                + QLatin1Char('\n');
            // The same window shows a default reading again.
            window.showReading(readingOf("Ann", {10, 1, 1970}, 0));
            actual += QStringLiteral("== default reading after it\n") + describe(window) + QLatin1Char('\n');
        }

        compareWithRecording(kGoldenFolder + QStringLiteral("/expected/window/layout.txt"), actual);
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"

// Every text of every window reads at WCAG AA (a contrast ratio of at least
// 4.5:1) in the light palette and in a dark one, whether the desktop was
// dark when the program started or turned dark while it ran, under Fusion
// and under the plain Windows style. The colours
// are those actually painted: the background is read from the window's
// pixels behind each text, the label's text colour from its palette (and
// found among the pixels), the tabs' and frames' text from their pixels.
// EH_WINDOW_SHOTS=folder keeps each window's picture there.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabBar>

#include <optional>

#include "every_window.h"
#include "harness.h"

using namespace eh;
using namespace eh::test;

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green())
        + 0.0722 * channel(colour.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop palette, as dark themes set it.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    const QColor text(0xee, 0xee, 0xee);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::BrightText, Qt::red);
        dark.setColor(group, QPalette::ToolTipBase, base);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::Link, QColor(0x6e, 0xb4, 0xff));
        dark.setColor(group, QPalette::LinkVisited, QColor(0xc8, 0x96, 0xff));
        dark.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
        dark.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        dark.setColor(group, QPalette::Midlight, QColor(0x45, 0x45, 0x45));
        dark.setColor(group, QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::Shadow, Qt::black);
    }
    dark.setColor(QPalette::Disabled, QPalette::Window, window);
    dark.setColor(QPalette::Disabled, QPalette::Base, base);
    dark.setColor(QPalette::Disabled, QPalette::Button, window);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return dark;
}

// The colour that covers most of rect in picture: what lies behind a text.
QColor mostCommon(const QImage &picture, const QRect &rect)
{
    QHash<QRgb, int> counts;
    const QRect inside = rect & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    return QColor::fromRgb(best);
}

// The pixel in rect that stands out most from background: the ink of a text.
QColor ink(const QImage &picture, const QRect &rect, const QColor &background)
{
    QColor found = background;
    double most = 1;
    const QRect inside = rect & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (const QColor pixel = QColor::fromRgb(picture.pixel(x, y));
                contrast(pixel, background) > most) {
                most = contrast(pixel, background);
                found = pixel;
            }
    return found;
}

// How far the pixel nearest colour in rect is from it (0: colour is painted).
int nearestDistance(const QImage &picture, const QRect &rect, const QColor &colour)
{
    int nearest = 3 * 255;
    const QRect inside = rect & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = QColor::fromRgb(picture.pixel(x, y));
            nearest = std::min(nearest,
                               std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                                   + std::abs(pixel.blue() - colour.blue()));
        }
    return nearest;
}

// The widget's rect in window pixels, if the user can see its middle: a
// widget covered by a sibling or on a page behind another shows nothing.
std::optional<QRect> seenRect(const QWidget &window, const QWidget *widget)
{
    if (!widget->isVisibleTo(&window))
        return std::nullopt;
    const QRect rect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    const QWidget *top = window.childAt(rect.center());
    if (top != widget && !widget->isAncestorOf(top))
        return std::nullopt;
    return rect;
}

struct Finding {
    QString what;
    double ratio = 0;
};

// Every text the user sees in the window as it is now painted, with its
// contrast ratio.
QList<Finding> contrastOfTexts(QWidget &window, const QImage &picture)
{
    QList<Finding> found;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        const auto rect = seenRect(window, label);
        if (!rect || label->text().trimmed().isEmpty())
            continue;
        const QPalette::ColorGroup group = !label->isEnabled() ? QPalette::Disabled
            : window.isActiveWindow()                          ? QPalette::Active
                                                               : QPalette::Inactive;
        const QColor text = label->palette().color(group, label->foregroundRole());
        const QColor behind = mostCommon(picture, *rect);
        // The palette's colour must be what is painted, or the figure
        // says nothing about what the user sees.
        if (nearestDistance(picture, *rect, text) > 60)
            found.append({label->objectName() + QStringLiteral(" (its text colour is not painted)"), 0});
        else
            found.append({label->objectName(), contrast(text, behind)});
    }
    for (QTabBar *tabs : window.findChildren<QTabBar *>()) {
        if (!seenRect(window, tabs))
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect rect(tabs->mapTo(&window, tabs->tabRect(i).topLeft()), tabs->tabRect(i).size());
            // Inside the tab's border, where its caption is.
            const QRect caption = rect.adjusted(3, 3, -3, -2);
            const QColor behind = mostCommon(picture, caption);
            found.append({tabs->objectName() + QLatin1Char(':') + tabs->tabText(i),
                          contrast(ink(picture, caption, behind), behind)});
        }
    }
    for (const QGroupBox *box : window.findChildren<QGroupBox *>()) {
        if (box->title().isEmpty() || !seenRect(window, box))
            continue;
        const QRect title(
            box->mapTo(&window, QPoint(0, 0)),
            QSize(box->fontMetrics().horizontalAdvance(box->title()) + 16, box->fontMetrics().height() + 2));
        const QColor behind = mostCommon(picture, title);
        found.append(
            {box->objectName() + QStringLiteral(" title"), contrast(ink(picture, title, behind), behind)});
    }
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        const auto *check = qobject_cast<QCheckBox *>(button);
        const auto *radio = qobject_cast<QRadioButton *>(button);
        if ((!check && !radio) || !seenRect(window, button))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        const QRect rect(button->mapTo(&window, contents.topLeft()), contents.size());
        const QColor behind = mostCommon(picture, rect);
        found.append({button->objectName(), contrast(ink(picture, rect, behind), behind)});
    }
    return found;
}

// The window's pages: the result window shows one tab's page at a time.
QList<int> pagesOf(QWidget &window)
{
    auto *tabs = window.findChild<QTabBar *>();
    if (!tabs)
        return {-1};
    QList<int> pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages << i;
    return pages;
}

void showPage(QWidget &window, int page)
{
    if (page < 0)
        return;
    auto *tabs = window.findChild<QTabBar *>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

}  // namespace

class ReadableTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void everyTextReadsAtAA_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("desktop");
        for (const QString &window : everyWindowName())
            for (const char *desktop : {"light", "dark", "turned dark", "dark Windows style"})
                QTest::newRow(qPrintable(window + QLatin1Char(' ') + QLatin1StringView(desktop)))
                    << window << QString::fromLatin1(desktop);
    }

    void everyTextReadsAtAA()
    {
        QFETCH(QString, window);
        QFETCH(QString, desktop);
        if (desktop == QStringLiteral("dark Windows style"))
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        if (desktop.startsWith(QStringLiteral("dark")))
            QApplication::setPalette(darkPalette());
        Harness h;
        QWidget &shown = *openWindow(h, window);
        if (desktop == QStringLiteral("turned dark")) {
            QApplication::setPalette(darkPalette());
            Harness::settle();
        }

        QStringList unreadable;
        int checked = 0;
        for (const int page : pagesOf(shown)) {
            showPage(shown, page);
            // A focus frame drawn across a text would pass for its ink.
            if (QWidget *focus = QApplication::focusWidget())
                focus->clearFocus();
            const QImage picture = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (const QString folder = qEnvironmentVariable("EH_WINDOW_SHOTS"); !folder.isEmpty()) {
                QDir().mkpath(folder);
                const QString file
                    = QStringLiteral("%1/%2-%3%4.png")
                          .arg(folder, window, QString(desktop).replace(QLatin1Char(' '), QLatin1Char('-')),
                               page < 0 ? QString() : QStringLiteral("-tab%1").arg(page + 1));
                picture.save(file);
            }
            for (const Finding &finding : contrastOfTexts(shown, picture)) {
                ++checked;
                if (finding.ratio < 4.5)
                    unreadable << QStringLiteral("%1 %2:1").arg(finding.what).arg(finding.ratio, 0, 'f', 2);
            }
        }
        QVERIFY(checked > 0);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(ReadableTextTest)
#include "readable_text_test.moc"

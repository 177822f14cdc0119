#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "fake_services.h"
#include "fit_text.h"
#include "input_window.h"
#include "names.h"
#include "program.h"
#include "result_window.h"
#include "test_sites.h"

namespace eh::test {

// The control called name under root, found as a user's tools find it: by
// its object name. A missing control ends the test run with that name.
template <typename T> T *control(const QObject &root, const QString &name)
{
    T *found = root.findChild<T *>(name);
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(root.objectName()), T::staticMetaObject.className(),
               qPrintable(name));
    return found;
}

// The object name of one element of a control array, as the layout names it.
inline QString indexedName(const char *name, int index)
{
    return QLatin1StringView(name) + QLatin1Char('_') + QString::number(index);
}

// Empty when the window's middle is on the middle of its screen's free area,
// up to the width of the window frame (the window is placed before its frame
// is known); otherwise how far off it is.
inline QString offCentre(const QWidget &window)
{
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    const QPoint offset = client.center() - window.screen()->availableGeometry().center();
    const int slackX = std::max(client.left() - frame.left(), frame.right() - client.right()) + 1;
    const int slackY = std::max(client.top() - frame.top(), frame.bottom() - client.bottom()) + 1;
    if (std::abs(offset.x()) <= slackX && std::abs(offset.y()) <= slackY)
        return {};
    return QStringLiteral("%1 is %2,%3 off the screen's centre")
        .arg(window.objectName())
        .arg(offset.x())
        .arg(offset.y());
}

// Every label of a window with its text, in a stable order.
inline QStringList allLabelTexts(const QWidget &window)
{
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->objectName() + QLatin1Char('=') + label->text();
    texts.sort();
    return texts;
}

// Names of the visible labels and buttons under root whose text is cut off.
inline QStringList clippedTexts(const QWidget &root)
{
    QStringList clipped;
    for (const QLabel *label : root.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&root) || label->text().isEmpty())
            continue;
        const int room
            = label->contentsRect().width() - 2 * label->margin() - 2 * std::max(label->indent(), 0);
        const bool fits = label->wordWrap()
            ? label->heightForWidth(label->width()) <= label->height() && widestWord(*label) <= room + 1
            : label->sizeHint().width() <= label->width() + 1;
        if (!fits)
            clipped << label->objectName();
    }
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>()) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (!button->isVisibleTo(&root))
            continue;
        // A radio button or check box also needs room for its indicator.
        const QStyle *style = button->style();
        int room = button->width() - 4;
        if (qobject_cast<const QRadioButton *>(button))
            room = button->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
                - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        else if (qobject_cast<const QCheckBox *>(button))
            room = button->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
                - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
        if (button->fontMetrics().horizontalAdvance(text) > room)
            clipped << button->objectName();
    }
    // A frame's title, with room for the frame's edges on both sides.
    for (const QGroupBox *frame : root.findChildren<QGroupBox *>()) {
        const int edges = 2 * frame->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, frame);
        if (frame->isVisibleTo(&root)
            && frame->fontMetrics().horizontalAdvance(frame->title()) > frame->width() - edges)
            clipped << frame->objectName();
    }
    // Tabs side by side must all fit the bar's width.
    for (const QTabBar *tabs : root.findChildren<QTabBar *>()) {
        if (tabs->isVisibleTo(&root) && tabs->sizeHint().width() > tabs->width())
            clipped << tabs->objectName();
    }
    return clipped;
}

// Names of the labels under root that would read their text as markup.
inline QStringList labelsReadingMarkup(const QWidget &root)
{
    QStringList names;
    for (const QLabel *label : root.findChildren<QLabel *>())
        if (label->textFormat() != Qt::PlainText)
            names << label->objectName();
    return names;
}

// One running program with scripted services, started as the desktop
// program starts it.
struct Harness {
    FakeServices services;
    std::unique_ptr<Program> program = std::make_unique<Program>(services, testSites());

    Harness() = default;
    Harness(const Harness &) = delete;
    Harness &operator=(const Harness &) = delete;
    ~Harness()
    {
        program.reset();
        // Windows that unloaded themselves go now, before the services.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void start() { program->start(); }

    // Lets deleteLater and queued work run, as the event loop would.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    InputWindow &input() const { return *program->inputWindow(); }
    ResultWindow &result() const { return *program->resultWindow(); }

    // Fills the input window as a user would: typing the name, picking the
    // list entries, choosing the sex.
    void fill(const QString &name, int day, const QString &month, int year, bool male, int compassIndex) const
    {
        const InputWindow &window = input();
        auto *nameBox = control<QLineEdit>(window, QStringLiteral("txtName"));
        nameBox->clear();
        // QTest types only ASCII; other letters arrive as if pasted.
        const bool ascii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 128; });
        if (ascii)
            QTest::keyClicks(nameBox, name);
        else
            nameBox->insert(name);
        const auto choose = [&window](const char *list, const QString &entry) {
            auto *box = control<QComboBox>(window, QLatin1StringView(list));
            box->setCurrentIndex(box->findText(entry));
        };
        choose("cboDate", QString::number(day));
        // By the month's place: the list shows the names in the reader's language.
        if (const std::optional<int> number = monthNamed(month.toStdString()))
            control<QComboBox>(window, QStringLiteral("cboMonth"))->setCurrentIndex(*number - 1);
        else
            choose("cboMonth", month);
        choose("cboYear", QString::number(year));
        QTest::mouseClick(control<QRadioButton>(window, indexedName("optSex", male ? 0 : 1)), Qt::LeftButton);
        control<QComboBox>(window, QStringLiteral("cboCompass"))->setCurrentIndex(compassIndex);
    }

    // Types the house's bearing and year of completion into their fields.
    void fillHouse(const QString &bearing, const QString &completed) const
    {
        for (const auto &[field, text] : {std::pair{QStringLiteral("txtBearing"), bearing},
                                          std::pair{QStringLiteral("txtCompleted"), completed}}) {
            auto *box = control<QLineEdit>(input(), field);
            box->clear();
            QTest::keyClicks(box, text);
        }
    }

    void proceed() const
    {
        QTest::mouseClick(control<QPushButton>(input(), QStringLiteral("cmdProceed")), Qt::LeftButton);
    }

    // A whole reading request through the input window.
    void requestReading(const QString &name, int day, const QString &month, int year, bool male,
                        int compassIndex)
    {
        fill(name, day, month, year, male, compassIndex);
        proceed();
        settle();
    }
};

}  // namespace eh::test

#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>

#include "fake_services.h"
#include "input_window.h"
#include "program.h"
#include "result_window.h"

namespace eh::test {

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
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width() + 1;
        if (!fits)
            clipped << label->objectName();
    }
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>()) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (button->isVisibleTo(&root) && button->fontMetrics().horizontalAdvance(text) > button->width() - 4)
            clipped << button->objectName();
    }
    return clipped;
}

inline SiteConfig testSites()
{
    return {QStringLiteral("main.test.example"), QStringLiteral("help.test.example"),
            QStringLiteral("program.test.example"),
            QStringLiteral("http://main.test.example/catalogue.html")};
}

// One running program with scripted services, started as the desktop
// program starts it.
struct Harness {
    FakeServices services;
    std::unique_ptr<Program> program = std::make_unique<Program>(services, testSites());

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
        InputWindow &window = input();
        window.txtName->clear();
        // QTest types only ASCII; other letters arrive as if pasted.
        const bool ascii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 128; });
        if (ascii)
            QTest::keyClicks(window.txtName, name);
        else
            window.txtName->insert(name);
        window.cboDate->setCurrentIndex(day - 1);
        window.cboMonth->setCurrentIndex(window.cboMonth->findText(month));
        window.cboYear->setCurrentIndex(window.cboYear->findText(QString::number(year)));
        QTest::mouseClick(window.optSex[male ? 0 : 1], Qt::LeftButton);
        window.cboCompass->setCurrentIndex(compassIndex);
    }

    void proceed() const { QTest::mouseClick(input().cmdProceed, Qt::LeftButton); }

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

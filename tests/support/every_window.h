#pragma once

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "harness.h"

namespace eh::test {

// The object names of the program's own windows, in the order a user meets
// them: the input window, its Settings dialog, the result window, the about
// box over it, and the exit window.
inline const QStringList &everyWindowName()
{
    static const QStringList names{QStringLiteral("frmMain"), QStringLiteral("dlgSchools"),
                                   QStringLiteral("frmFengShuiEightHouseResult"), QStringLiteral("frmAbout"),
                                   QStringLiteral("frmExit")};
    return names;
}

// The shown top-level window of that name, if there is one.
inline QWidget *shownWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

// Opens the window called name the way a user reaches it, on a started
// program with a reading of Ann (1 May 1980, male, first compass range)
// where the window needs one, and returns it shown and active.
inline QWidget *openWindow(Harness &h, const QString &name)
{
    h.start();
    if (name == QStringLiteral("dlgSchools")) {
        QTest::mouseClick(control<QPushButton>(h.input(), QStringLiteral("cmdSettings")), Qt::LeftButton);
    } else if (name != QStringLiteral("frmMain")) {
        h.requestReading(QStringLiteral("Ann"), 1, QStringLiteral("May"), 1980, true, 0);
        if (name == QStringLiteral("frmAbout"))
            control<QAction>(h.result(), QStringLiteral("mnuAbout"))->trigger();
        else if (name == QStringLiteral("frmExit"))
            h.result().close();
    }
    Harness::settle();
    QWidget *window = shownWindow(name);
    if (!window)
        qFatal("%s did not open", qPrintable(name));
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("%s did not become active", qPrintable(name));
    return window;
}

}  // namespace eh::test

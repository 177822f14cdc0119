#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace eh::bench {

// Ends the event loop as soon as the window system has exposed `widget`, the
// moment a user would first see it. exit() rather than quit(): quit() first
// closes every window, and closing the input window builds the exit window.
inline void QuitWhenShown(QWidget &widget)
{
    struct Watcher : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Expose)
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            return false;
        }
    };
    QWindow *window = widget.windowHandle();
    if (!window || window->isExposed()) {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return;
    }
    auto *watcher = new Watcher;
    watcher->setParent(window);  // goes with the window
    window->installEventFilter(watcher);
}

}  // namespace eh::bench

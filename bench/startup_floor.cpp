// The least a Qt Widgets program does to show a window: the floor that the
// desktop program's start-up is measured against. With --text the window
// shows one line of text, so the font system is started as well.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

#include "quit_when_shown.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QWidget window;
    window.resize(470, 354);
    if (text)
        (new QLabel(QStringLiteral("Zephyr Eight House Feng Shui"), &window))
            ->move(20, 20);  // owned by the window
    window.show();
    eh::bench::QuitWhenShown(window);
    return QApplication::exec();
}

#include "exit_window.h"

#include <QCloseEvent>

#include "program.h"

namespace eh {

ExitWindow::ExitWindow(Program &program) : program_(program)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Zephyr Eight House Feng Shui v1.0"));
}

void ExitWindow::showTopmost()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
}

void ExitWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    program_.windowClosing(this);
}

}  // namespace eh

// The desktop program from launch to its input window on screen, with
// scratch services so that no dialog, stored setting or lock gets in the way.
#include <QApplication>

#include "input_window.h"
#include "program.h"
#include "quit_when_shown.h"
#include "scratch_services.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    eh::bench::ScratchServices services;
    eh::Program program(services, eh::SiteConfig::fromBuild());
    program.start();
    if (!program.inputWindow())
        return 1;
    eh::bench::QuitWhenShown(*program.inputWindow());
    return QApplication::exec();
}

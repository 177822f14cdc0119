// The desktop program from launch to its input window on screen: the same
// start as the installed program's, real services included, ending the
// moment the window is exposed. Run it with a scratch HOME, XDG_CONFIG_HOME
// and XDG_RUNTIME_DIR (scripts/bench.sh does), so that no stored setting or
// running copy gets in the way.
#include "desktop_start.h"
#include "input_window.h"
#include "program.h"
#include "quit_when_shown.h"

int main(int argc, char *argv[])
{
    return eh::runDesktopProgram(argc, argv, QStringLiteral("bench.startup"), [](eh::Program &program) {
        if (program.inputWindow())
            eh::bench::QuitWhenShown(*program.inputWindow());
    });
}

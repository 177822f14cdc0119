#pragma once

#include <QString>

#include <functional>

namespace eh {

class Program;

// The desktop program from its command line to the end of its event loop:
// the language, --help and --version, the window icon, the real services
// and the program itself. main() is this; the start-up benchmark runs it too,
// so that it times the program users start. `started` is called once the
// program has started and before the event loop runs.
int runDesktopProgram(int argc, char *argv[], const QString &desktopFileName,
                      const std::function<void(Program &)> &started = {});

}  // namespace eh

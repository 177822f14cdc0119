#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace eh {

// What the desktop program's command line asks for.
struct StartupOptions {
    // A reading file to open at start, as an absolute path.
    std::optional<QString> file;
    // Set when the program is not to start at all (--help, --version or a
    // mistake in the command line): text is printed, to standard output
    // when the status is 0, else to standard error, and the process ends
    // with this status.
    std::optional<int> exitStatus;
    QString text;
};

// Reads a command line (the program's name first). A relative file name is
// taken relative to workingFolder; a file: URL stands for its local file.
StartupOptions startupOptions(const QStringList &arguments, const QString &workingFolder);

// The command line as main receives it, before QApplication takes its own
// options out of it.
QStringList commandLine(int argc, char *argv[]);

// Text for standard output or error: UTF-8, with every control character but
// the line feed, and every byte of a name that is not UTF-8, written as \xHH.
std::string terminalText(const QString &text);

// For options that end the program: prints their text where it belongs and
// answers the exit status.
int printAnswer(const StartupOptions &options);

}  // namespace eh

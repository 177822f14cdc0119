#include "desktop_start.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "language.h"
#include "program.h"
#include "qt_services.h"
#include "startup_options.h"
#include "svg_icon.h"

namespace eh {

int runDesktopProgram(int argc, char *argv[], const QString &desktopFileName,
                      const std::function<void(Program &)> &started)
{
    // The reader's language, for the answers to --help as for the windows.
    loadSystemLanguage();
    // --help and --version answer even without a display to show windows on.
    if (const StartupOptions early = startupOptions(commandLine(argc, argv), QDir::currentPath());
        early.exitStatus == 0)
        return printAnswer(early);

    QApplication application(argc, argv);
    // Again, now that tr() and Qt's own dialogs can use it.
    loadSystemLanguage();
    // The program ends only through its exit window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(svgIcon(QStringLiteral(":/icon/eighthouse.svg")));
    // Lets the desktop match the windows to the installed .desktop file and icon.
    QGuiApplication::setDesktopFileName(desktopFileName);

    // Read again without the options Qt itself took, such as -platform.
    const StartupOptions options = startupOptions(QCoreApplication::arguments(), QDir::currentPath());
    if (options.exitStatus)
        return printAnswer(options);

    // Settings and the single-instance lock are named after the executable.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QtServices services(name.isEmpty() ? QStringLiteral("eighthouse") : name);
    Program program(services, SiteConfig::fromBuild());
    QObject::connect(
        &program, &Program::ended, &application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    program.start(options.file);
    if (program.hasEnded())
        return 0;
    if (started)
        started(program);
    return QApplication::exec();
}

}  // namespace eh

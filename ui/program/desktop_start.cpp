#include "desktop_start.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

#include "language.h"
#include "program.h"
#include "qt_services.h"
#include "startup_options.h"
#include "svg_icon.h"

namespace eh {

namespace {

// The one line said instead of Qt's abort when there is no screen to show
// the windows on.
QString noDesktopText(const QStringList &arguments)
{
    const QString program
        = arguments.isEmpty() ? QStringLiteral("eighthouse") : QFileInfo(arguments.constFirst()).fileName();
    return translated("eh::StartupOptions", "%1 needs a graphical desktop, but no display was found.")
               .arg(program)
        + QLatin1Char('\n');
}

// Qt on X11 and Wayland finds its screen through DISPLAY or WAYLAND_DISPLAY;
// with neither and no platform chosen it can only abort.
bool displayExpected(const QStringList &arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const auto given = [](const char *name) { return !qEnvironmentVariableIsEmpty(name); };
    const bool platformChosen = given("QT_QPA_PLATFORM") || arguments.contains(QStringLiteral("-platform"))
        || arguments.contains(QStringLiteral("--platform"));
    return platformChosen || given("DISPLAY") || given("WAYLAND_DISPLAY");
#else
    Q_UNUSED(arguments)
    return true;
#endif
}

QString noDesktopLine;
QtMessageHandler qtHandler = nullptr;

// While the application object connects to the display: a display that
// cannot be reached ends the start with the same line, not with an abort.
void unreachableDisplayHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (qtHandler)
            qtHandler(type, context, message);
        return;
    }
    std::fputs(noDesktopLine.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt's own warnings quote the command line too (an unknown -style, say):
// they reach the terminal escaped, as the program's own messages do.
void printQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const std::string line = terminalText(qFormatLogMessage(type, context, message)) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace

int runDesktopProgram(int argc, char *argv[], const QString &desktopFileName,
                      const std::function<void(Program &)> &started)
{
    qInstallMessageHandler(printQtMessage);
    // The reader's language, for the answers to --help as for the windows.
    loadSystemLanguage();
    // --help and --version answer even without a display to show windows on.
    if (const StartupOptions early = startupOptions(commandLine(argc, argv), QDir::currentPath());
        early.exitStatus == 0)
        return printAnswer(early);

    const QStringList arguments = commandLine(argc, argv);
    noDesktopLine = noDesktopText(arguments);
    if (!displayExpected(arguments))
        return printAnswer({.file = std::nullopt, .exitStatus = 1, .text = noDesktopLine});
    qtHandler = qInstallMessageHandler(unreachableDisplayHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    // Again, now that tr() and Qt's own dialogs can use it.
    loadSystemLanguage();
    // The program ends only through its exit window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(svgIcon(QStringLiteral(":/icon/eighthouse.svg")));
    // Lets the desktop match the windows to the installed .desktop file and icon.
    QGuiApplication::setDesktopFileName(desktopFileName);

    // Read again without the options Qt itself took out of argv, such as
    // -platform; from argv itself, as QCoreApplication::arguments() would
    // lose the bytes of a name that is not UTF-8.
    const StartupOptions options = startupOptions(commandLine(argc, argv), QDir::currentPath());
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

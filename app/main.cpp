#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "language.h"
#include "program.h"
#include "qt_services.h"
#include "startup_options.h"

int main(int argc, char *argv[])
{
    // The reader's language, for the answers to --help as for the windows.
    eh::loadSystemLanguage();
    // --help and --version answer even without a display to show windows on.
    if (const eh::StartupOptions early = eh::startupOptions(eh::commandLine(argc, argv), QDir::currentPath());
        early.exitStatus == 0)
        return eh::printAnswer(early);

    QApplication application(argc, argv);
    // Again, now that tr() and Qt's own dialogs can use it.
    eh::loadSystemLanguage();
    // The program ends only through its exit window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/eighthouse.svg")));
    // Lets the desktop match the windows to the installed .desktop file and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(EH_APP_ID));

    // Read again without the options Qt itself took, such as -platform.
    const eh::StartupOptions options = eh::startupOptions(QCoreApplication::arguments(), QDir::currentPath());
    if (options.exitStatus)
        return eh::printAnswer(options);

    // Settings and the single-instance lock are named after the executable.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    eh::QtServices services(name.isEmpty() ? QStringLiteral("eighthouse") : name);
    eh::Program program(services, eh::SiteConfig::fromBuild());
    QObject::connect(
        &program, &eh::Program::ended, &application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    program.start(options.file);
    if (program.hasEnded())
        return 0;
    return QApplication::exec();
}

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include "program.h"
#include "qt_services.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The program ends only through its exit window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/eighthouse.svg")));
    // Lets the desktop match the windows to the installed .desktop file and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(EH_APP_ID));

    // Settings and the single-instance lock are named after the executable.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    eh::QtServices services(name.isEmpty() ? QStringLiteral("eighthouse") : name);
    eh::Program program(services, eh::SiteConfig::fromBuild());
    QObject::connect(
        &program, &eh::Program::ended, &application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    program.start();
    if (program.hasEnded())
        return 0;
    return QApplication::exec();
}

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

#include "program.h"
#include "qt_services.h"
#include "startup_options.h"

namespace {

QStringList rawArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int answer(const eh::StartupOptions &options)
{
    std::fputs(options.text.toLocal8Bit().constData(), *options.exitStatus == 0 ? stdout : stderr);
    return *options.exitStatus;
}

}  // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer even without a display to show windows on.
    if (const eh::StartupOptions early = eh::startupOptions(rawArguments(argc, argv), QDir::currentPath());
        early.exitStatus == 0)
        return answer(early);

    QApplication application(argc, argv);
    // Read again without the options Qt itself took, such as -platform.
    const eh::StartupOptions options = eh::startupOptions(QCoreApplication::arguments(), QDir::currentPath());
    if (options.exitStatus)
        return answer(options);
    // The program ends only through its exit window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/eighthouse.svg")));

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

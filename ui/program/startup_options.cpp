#include "startup_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

#include "file_name.h"
#include "language.h"
#include "program_info.h"
#include "terminal_text.h"

namespace eh {

namespace {

StartupOptions finished(int status, QString text)
{
    StartupOptions options;
    options.exitStatus = status;
    options.text = std::move(text);
    if (!options.text.endsWith(QLatin1Char('\n')))
        options.text += QLatin1Char('\n');
    return options;
}

}  // namespace

StartupOptions startupOptions(const QStringList &arguments, const QString &workingFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kProgramTitle)
                                     + translated("eh::StartupOptions",
                                                  ": the personal Kua number, trigram, element and the "
                                                  "good and bad directions of a person and a house."));
    // Our own options rather than addHelpOption/addVersionOption, which end
    // the process themselves and would need a running application.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  translated("eh::StartupOptions", "Displays this help and ends."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        translated("eh::StartupOptions", "Displays the program's name and version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        translated("eh::StartupOptions",
                   "A saved reading (.eih) to show at start. Should the program already be running, the "
                   "file is shown there and this start ends."),
        QStringLiteral("[file]"));

    const QString programName
        = arguments.isEmpty() ? QStringLiteral("eighthouse") : QFileInfo(arguments.constFirst()).fileName();
    const auto usageHint = [&] {
        return translated("eh::StartupOptions", "Try '%1 --help' for more information.").arg(programName);
    };
    if (!parser.parse(arguments))
        return finished(2, parser.errorText() + QLatin1Char('\n') + usageHint());
    if (parser.isSet(help)) {
        // Qt names the program after the running application, if any; the
        // name it was started with is what the user typed.
        QStringList lines = parser.helpText().split(QLatin1Char('\n'));
        lines.first() = translated("eh::StartupOptions", "Usage: %1 [options] [file]").arg(programName);
        // Qt's section headings, through Qt's own translations: at --help
        // no application object exists to install them for the parser.
        for (QString &line : lines) {
            for (const char *heading : {"Options:", "Arguments:"}) {
                if (line == QLatin1StringView(heading))
                    line = translated("QCommandLineParser", heading);
            }
        }
        return finished(0, lines.join(QLatin1Char('\n')));
    }
    if (parser.isSet(version))
        return finished(
            0, QString::fromUtf8(kProgramTitle) + QLatin1Char(' ') + QString::fromUtf8(kProgramVersion));

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return finished(2,
                        translated("eh::StartupOptions", "Only one reading file can be opened at a time.\n")
                            + usageHint());
    StartupOptions options;
    if (files.isEmpty())
        return options;
    QString file = files.constFirst();
    if (file.isEmpty())
        return finished(2, translated("eh::StartupOptions", "The file name is empty.\n") + usageHint());
    // File managers may hand over an address instead of a path.
    if (const QUrl url(file); file.startsWith(QStringLiteral("file:")) && url.isLocalFile())
        file = url.toLocalFile();
    options.file = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(file));
    return options;
}

QStringList commandLine(int argc, char *argv[])
{
    QStringList arguments;
    // Byte for byte: a file name need not be UTF-8.
    for (int i = 0; i < argc; ++i)
        arguments << decodeFileName(argv[i]);
    return arguments;
}

std::string terminalText(const QString &text)
{
    // A name's bytes come back as they were typed, and then, like every
    // control character, as \xHH: nothing on the command line may move the
    // cursor or retitle the terminal.
    const QByteArray bytes = encodeFileName(text);
    return cli::escapeControls(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                               cli::LineFeeds::Keep);
}

int printAnswer(const StartupOptions &options)
{
    const int status = options.exitStatus.value_or(0);
    std::fputs(terminalText(options.text).c_str(), status == 0 ? stdout : stderr);
    std::fflush(status == 0 ? stdout : stderr);
    return status;
}

}  // namespace eh

#include "pdf_tools.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace eh::test {

ToolOutput runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return {};
    process.waitForFinished(-1);
    ToolOutput result;
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    result.out = process.readAllStandardOutput().toStdString();
    return result;
}

std::string squeezed(const std::string &text)
{
    std::string result;
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f') {
            space = true;
            continue;
        }
        if (space && !result.empty())
            result += ' ';
        space = false;
        result += c;
    }
    return result;
}

std::map<std::string, std::string> pdfInfo(const QString &pdf)
{
    std::map<std::string, std::string> fields{{"Pages", ""},
                                              {"Page size", ""},
                                              {"Title", ""},
                                              {"Creator", ""}};
    const ToolOutput info = runTool(QStringLiteral("pdfinfo"), {pdf});
    std::size_t start = 0;
    while (start < info.out.size()) {
        std::size_t end = info.out.find('\n', start);
        if (end == std::string::npos)
            end = info.out.size();
        const std::string line = info.out.substr(start, end - start);
        start = end + 1;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::size_t value = line.find_first_not_of(' ', colon + 1);
        fields[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
    }
    return fields;
}

std::string pdfText(const QString &pdf)
{
    const ToolOutput text = runTool(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                     QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    std::string lines;
    // Within a line runs of spaces become one; line ends stay.
    bool space = false;
    for (const char c : text.out) {
        if (c == ' ') {
            space = true;
            continue;
        }
        if (space && c != '\n')
            lines += ' ';
        space = false;
        lines += c;
    }
    return lines;
}

std::vector<PdfWord> pdfWords(const QString &pdf)
{
    const ToolOutput html = runTool(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    static const QRegularExpression kTag(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = 0;
    QRegularExpressionMatchIterator matches = kTag.globalMatch(QString::fromUtf8(html.out));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        QString word = match.captured(5);
        word.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({page, word.toStdString(), match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return words;
}

QImage renderedPage(const QString &pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    const ToolOutput result = runTool(QStringLiteral("pdftoppm"),
                                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                       number, QStringLiteral("-l"), number, QStringLiteral("-singlefile"),
                                       QStringLiteral("-png"), pdf, prefix});
    if (!result.ok)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace eh::test

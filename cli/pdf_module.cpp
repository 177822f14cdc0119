// The module behind eighthouse-cli --pdf: the desktop program's report
// renderer, run with an offscreen Qt GUI application made for the write.
#include "pdf_module.h"

#include <QByteArray>
#include <QDate>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "file_name.h"
#include "printed_reading.h"

namespace {

// Qt's notes about the session (no runtime folder, fonts it substitutes)
// are not the command's to report; real failures come back as a Status.
void dropQtNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, message);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool
ehWriteReadingPdf(const eh::Reading &reading, const eh::Wording &wording, const char *path,
                  bool replaceReadOnly, char *reason, std::size_t reasonSize)
{
    const QtMessageHandler previous = qInstallMessageHandler(dropQtNotes);
    eh::Status written = eh::Done{};
    {
        char program[] = "eighthouse-cli";
        char platformOption[] = "-platform";
        char platform[] = "offscreen";
        std::array<char *, 4> arguments{program, platformOption, platform, nullptr};
        int count = 3;
        const QGuiApplication application(count, arguments.data());
        written = eh::writeReportPdf(reading, eh::decodeFileName(path), eh::defaultPaper(),
                                     QDate::currentDate(), wording, eh::RuleNotes::OtherThanDefault,
                                     replaceReadOnly ? eh::ReadOnlyFile::Replace : eh::ReadOnlyFile::Refuse);
    }
    qInstallMessageHandler(previous);
    if (written)
        return true;
    if (reasonSize > 0) {
        const std::string &message = written.error().message;
        const std::size_t size = std::min(message.size(), reasonSize - 1);
        std::memcpy(reason, message.data(), size);
        reason[size] = '\0';
    }
    return false;
}

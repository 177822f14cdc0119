#include "fake_services.h"

#include <QBuffer>
#include <QPdfWriter>

namespace eh::test {

namespace {

// Draws a print job into a PDF, as a printer that prints to a file would.
FakeServices::Printed drawn(const PrintJob &job)
{
    FakeServices::Printed printed{job.title, {}, false};
    QBuffer buffer(&printed.pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        printed.painted = job.paint(writer);
    }
    return printed;
}

}  // namespace

PrintOutcome FakeServices::print(QWidget *, const PrintJob &job)
{
    if (!printAccepted) {
        printDialogs.append({job.title, {}, false});
        return PrintOutcome::Cancelled;
    }
    printDialogs.append(drawn(job));
    return printDialogs.constLast().painted ? PrintOutcome::Printed : PrintOutcome::Failed;
}

void FakeServices::previewPrint(QWidget *, const PrintJob &job)
{
    previews.append(drawn(job));
}

MessageAnswer FakeServices::showMessage(QWidget *, const MessageRequest &request)
{
    if (beforeMessage)
        beforeMessage();
    MessageAnswer answer = request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    if (!messageAnswers.isEmpty())
        answer = messageAnswers.dequeue();
    messages.append({request, answer});
    return answer;
}

std::optional<QString> FakeServices::chooseFile(QWidget *, const FileDialogRequest &request)
{
    fileDialogs.append(request);
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
}

bool FakeServices::openUrl(const QUrl &url)
{
    openedUrls.append(url);
    return urlsOpen;
}

QString FakeServices::readSetting(const QString &section, const QString &key)
{
    return settings.value(section + QLatin1Char('/') + key);
}

void FakeServices::writeSetting(const QString &section, const QString &key, const QString &value)
{
    settings.insert(section + QLatin1Char('/') + key, value);
}

void FakeServices::removeSetting(const QString &section, const QString &key)
{
    settings.remove(section + QLatin1Char('/') + key);
}

double FakeServices::random()
{
    return randomValues.isEmpty() ? 0.0 : randomValues.dequeue();
}

}  // namespace eh::test

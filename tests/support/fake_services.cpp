#include "fake_services.h"

namespace eh::test {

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

double FakeServices::random()
{
    return randomValues.isEmpty() ? 0.0 : randomValues.dequeue();
}

}  // namespace eh::test

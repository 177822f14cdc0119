#pragma once

#include <QMap>
#include <QRandomGenerator>

#include "services.h"

namespace eh::bench {

// Services for timing the desktop program: settings kept in memory, no
// dialog ever shown (messages answered OK or No, file dialogs cancelled), no
// browser, no single-instance lock.
class ScratchServices final : public Services {
public:
    MessageAnswer showMessage(QWidget *, const MessageRequest &request) override
    {
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    std::optional<QString> chooseFile(QWidget *, const FileDialogRequest &) override { return std::nullopt; }
    PrintOutcome print(QWidget *, const PrintJob &) override { return PrintOutcome::Cancelled; }
    void previewPrint(QWidget *, const PrintJob &) override { }
    bool openUrl(const QUrl &) override { return false; }
    QString readSetting(const QString &section, const QString &key) override
    {
        return settings_.value(section + QLatin1Char('/') + key);
    }
    void writeSetting(const QString &section, const QString &key, const QString &value) override
    {
        settings_.insert(section + QLatin1Char('/') + key, value);
    }
    void removeSetting(const QString &section, const QString &key) override
    {
        settings_.remove(section + QLatin1Char('/') + key);
    }
    QDate today() override { return QDate::currentDate(); }
    void seedRandom() override { random_.seed(1); }
    double random() override { return random_.generateDouble(); }
    Status claimSingleInstance() override { return Done{}; }
    HandOver handOverFile(const QString &) override { return HandOver::Unreachable; }
    void onFileHandedOver(std::function<void(const QString &, FileReply)>) override { }

private:
    QMap<QString, QString> settings_;
    QRandomGenerator random_;
};

}  // namespace eh::bench

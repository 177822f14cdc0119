#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

#include "services.h"

namespace eh::test {

// A Services double: answers message boxes and file dialogs from scripts
// queued in advance, records every call, keeps settings in memory. A message
// box or dialog without a scripted answer gets the harmless default (OK, No,
// cancel) so that a test never blocks.
class FakeServices final : public Services {
public:
    // A document handed to the print dialog or the preview, drawn as the
    // printer would draw it, into a PDF the test can read.
    struct Printed {
        QString title;
        QByteArray pdf;
        bool painted = false;
    };

    struct Message {
        MessageRequest request;
        MessageAnswer answer;
    };

    MessageAnswer showMessage(QWidget *parent, const MessageRequest &request) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileDialogRequest &request) override;
    PrintOutcome print(QWidget *parent, const PrintJob &job) override;
    void previewPrint(QWidget *parent, const PrintJob &job) override;
    bool openUrl(const QUrl &url) override;
    QString readSetting(const QString &section, const QString &key) override;
    void writeSetting(const QString &section, const QString &key, const QString &value) override;
    void removeSetting(const QString &section, const QString &key) override;
    QDate today() override { return today_; }
    void seedRandom() override { ++seedCount; }
    double random() override;
    Status claimSingleInstance() override
    {
        if (anotherInstanceRunning)
            return failure("Application is already running");
        return Done{};
    }
    bool handOverFile(const QString &path) override
    {
        handedOver.append(path);
        return runningInstanceTakesFiles;
    }
    void onFileHandedOver(std::function<bool(const QString &)> receiver) override
    {
        fileReceiver = std::move(receiver);
    }

    // Acts as a later start handing path over to this instance: whether
    // the program took it.
    bool deliverFile(const QString &path) const { return fileReceiver && fileReceiver(path); }

    // Scripts.
    QQueue<MessageAnswer> messageAnswers;
    QQueue<std::optional<QString>> fileAnswers;
    QQueue<double> randomValues;  // 0.0 once they run out
    bool urlsOpen = true;
    bool printAccepted = false;  // the print dialog's answer: cancel unless set
    bool anotherInstanceRunning = false;
    bool runningInstanceTakesFiles = true;
    // Runs as each message box opens, as what the event loop would do
    // while the box waits for its answer.
    std::function<void()> beforeMessage;
    QDate today_{2026, 12, 12};

    // Records.
    QList<Message> messages;
    QList<FileDialogRequest> fileDialogs;
    QList<QUrl> openedUrls;
    QList<Printed> printDialogs;  // the pdf only when the dialog was accepted
    QList<Printed> previews;
    QMap<QString, QString> settings;  // "section/key" -> value
    int seedCount = 0;
    QStringList handedOver;
    std::function<bool(const QString &)> fileReceiver;
};

}  // namespace eh::test

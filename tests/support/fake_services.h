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
#include <memory>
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
    HandOver handOverFile(const QString &path) override
    {
        handedOver.append(path);
        // As the real services: the instance that ended left its claim to
        // this start.
        if (handOverOutcome == HandOver::NoInstance)
            anotherInstanceRunning = false;
        return handOverOutcome;
    }
    void onFileHandedOver(std::function<void(const QString &, FileReply)> receiver) override
    {
        fileReceiver = std::move(receiver);
    }

    // What a later start that handed over a file hears back, once it does.
    struct Delivery {
        std::shared_ptr<std::optional<bool>> reply = std::make_shared<std::optional<bool>>();
        bool answered() const { return reply->has_value(); }
        bool taken() const { return reply->value_or(false); }
    };
    // Acts as a later start handing path over to this instance.
    Delivery deliverFile(const QString &path) const
    {
        Delivery delivery;
        if (!fileReceiver) {
            *delivery.reply = false;
            return delivery;
        }
        fileReceiver(path, FileReply([reply = delivery.reply](bool taken) { *reply = taken; }));
        return delivery;
    }

    // Scripts.
    QQueue<MessageAnswer> messageAnswers;
    QQueue<std::optional<QString>> fileAnswers;
    QQueue<double> randomValues;  // 0.0 once they run out
    bool urlsOpen = true;
    bool printAccepted = false;  // the print dialog's answer: cancel unless set
    bool anotherInstanceRunning = false;
    // What handing a file to the running instance comes to.
    HandOver handOverOutcome = HandOver::Taken;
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
    std::function<void(const QString &, FileReply)> fileReceiver;
};

}  // namespace eh::test

#pragma once

#include <QDate>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "result.h"

class QPagedPaintDevice;
class QWidget;

namespace eh {

enum class MessageIcon { Critical, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString filter;  // Qt filter text, e.g. "Eight House Feng Shui Reading (*.eih);;All Files (*)"
    QString defaultSuffix;  // added when the user types no extension
    bool confirmOverwrite = false;
    bool fileMustExist = false;
    QString startFolder;  // where the dialog opens; empty for the default
    QString suggestedName;  // the file name the dialog starts with, if any
};

// A document to print: its name in the print queue, and how it draws itself
// on a printer's pages; the drawing says whether it succeeded.
struct PrintJob {
    QString title;
    std::function<bool(QPagedPaintDevice &device)> paint;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// What became of a file a later start handed to the running instance.
enum class HandOver {
    Taken,  // the running instance took it
    NoInstance,  // the instance ended before taking it; this start holds the claim now
    Unreachable,  // the running instance cannot be reached (no place for its socket)
};

// The answer a later start waits for once it has handed over a file: given
// once, by take() or refuse(). Copies share it; when the last copy goes
// unanswered the file is refused, so that no start waits for an answer
// that will never come, nor hears that a file it handed over was taken
// when it was dropped.
class FileReply {
public:
    FileReply() = default;
    explicit FileReply(std::function<void(bool taken)> send)
        : state_(std::make_shared<State>(std::move(send)))
    { }

    void take() { answer(true); }
    void refuse() { answer(false); }

private:
    struct State {
        explicit State(std::function<void(bool)> sendAnswer)
            : send(std::move(sendAnswer))
        { }
        ~State()
        {
            if (send)
                send(false);
        }
        State(const State &) = delete;
        State &operator=(const State &) = delete;
        std::function<void(bool)> send;
    };

    void answer(bool taken)
    {
        if (!state_ || !state_->send)
            return;
        // Cleared first: an answer is given once, even if sending it
        // leads back here.
        const std::function<void(bool)> send = std::exchange(state_->send, nullptr);
        send(taken);
    }

    std::shared_ptr<State> state_;
};

// Everything a human answers or the desktop provides. The program uses the
// Qt implementation; tests inject a double that answers in advance.
class Services {
public:
    virtual ~Services() = default;

    virtual MessageAnswer showMessage(QWidget *parent, const MessageRequest &request) = 0;
    // The chosen file, or nothing when the dialog was cancelled.
    virtual std::optional<QString> chooseFile(QWidget *parent, const FileDialogRequest &request) = 0;
    // The print dialog; the document is printed on the printer chosen there,
    // or not at all when the dialog is cancelled.
    virtual PrintOutcome print(QWidget *parent, const PrintJob &job) = 0;
    // The print preview, which draws the document's pages and can print them.
    virtual void previewPrint(QWidget *parent, const PrintJob &job) = 0;
    // Hands a web address to the default browser; false if that failed.
    virtual bool openUrl(const QUrl &url) = 0;

    // Per-user settings store of the application.
    virtual QString readSetting(const QString &section, const QString &key) = 0;
    virtual void writeSetting(const QString &section, const QString &key, const QString &value) = 0;
    // Takes the key out of the store; reading it then gives an empty text.
    virtual void removeSetting(const QString &section, const QString &key) = 0;

    virtual QDate today() = 0;
    virtual void seedRandom() = 0;
    // Uniform in [0, 1).
    virtual double random() = 0;

    // Done when this is the only running instance of the program; the claim
    // is held until the Services object is destroyed. Otherwise the reason,
    // in words for the user.
    virtual Status claimSingleInstance() = 0;
    // For a start that found the program already running: passes path to
    // the running instance and waits, however long that takes, for it to
    // take the file. NoInstance when that instance ended first: the claim is
    // then this start's own (claimSingleInstance() succeeds).
    virtual HandOver handOverFile(const QString &path) = 0;
    // For the running instance: receiver is called, from the event loop,
    // with each file a later start hands over and the reply that start
    // waits for, to be given now or later. An empty function takes none.
    virtual void onFileHandedOver(std::function<void(const QString &, FileReply)> receiver) = 0;
};

}  // namespace eh

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

#include "about_box.h"
#include "atomic_file.h"
#include "reading.h"
#include "recent_files.h"
#include "services.h"
#include "web_links.h"

namespace eh {

class ExitWindow;
class InputWindow;
class ResultWindow;

// Windows are destroyed with deleteLater, so that a window can be unloaded
// from inside one of its own event handlers.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};
template <typename T> using WindowPtr = std::unique_ptr<T, DeleteLater>;

// The running program: owns the reading, the services' users and the single
// instance of each window, connects what the windows ask for to what is done,
// and leads the program from start-up to its end.
class Program : public QObject {
    Q_OBJECT
public:
    Program(Services &services, SiteConfig sites, QObject *parent = nullptr);
    ~Program() override;

    // Start-up: single-instance check, update reminder, input window,
    // offer label. With a file, the reading in it is shown instead of the
    // input window, or the file goes to the instance already running.
    void start(const std::optional<QString> &file = std::nullopt);
    // Unloads every window and ends the program, exactly once.
    void endProgram();
    bool hasEnded() const { return ended_; }

    // ---- State, for tests.
    Services &services() const { return services_; }
    WebLinks &links() { return links_; }
    const Reading &reading() const { return reading_; }
    InputWindow *inputWindow() const { return inputWindow_.get(); }
    ResultWindow *resultWindow() const { return resultWindow_.get(); }
    ExitWindow *exitWindow() const { return exitWindow_.get(); }
    AboutBox *aboutBox() const { return aboutBox_.data(); }
    int coBrandRandomNumber() const { return coBrandRandomNumber_; }
    // The schools' rules readings are made with, from the settings store.
    SchoolRules rules() const;
    QStringList recentFiles() const { return recentFiles_.files(); }

    void showInputWindow();
    void showExitWindow();

Q_SIGNALS:
    // Emitted once, when endProgram has unloaded every window.
    void ended();

private:
    // What the windows ask for.
    void showReading(const ReadingRequest &request);
    // Open: the dialog, then openReadingAt with the file chosen.
    void chooseReading();
    // Opens path as the Open command does: the file's checks, the refusal
    // in a message, or its reading in the result window. True if shown.
    bool openReadingAt(const QString &path);
    void openRecentReading(const QString &path);
    void saveReading();
    // How to write to path: asks first when the file there is read-only;
    // nothing when the user would rather keep it.
    std::optional<ReadOnlyFile> mayReplace(QWidget *parent, const QString &path);
    void printReading();
    void previewReading();
    void exportPdf();
    // A later start handed over path: the program comes forward and opens
    // it, and any handed over before it, in turn as soon as no dialog of its
    // own is waiting for an answer; the reply is given as it is opened.
    // Refused once the program is ending.
    void receiveFile(const QString &path, FileReply reply);
    void openPendingFile();
    void bringToFront();
    void rememberFile(const QString &path);
    void showRecentFiles();
    // The window the user now sees, parent of messages; none at start-up.
    QWidget *frontWindow() const;
    void back();
    void leaveResult();
    void showAbout();
    void showSettings(QWidget *parent);

    ResultWindow &loadResultWindow();
    ExitWindow &loadExitWindow();
    void unloadInputWindow();
    void unloadResultWindow();
    void unloadExitWindow();
    void pickOffer();

    Services &services_;
    WebLinks links_;
    RecentFiles recentFiles_;
    Reading reading_;
    WindowPtr<InputWindow> inputWindow_;
    WindowPtr<ResultWindow> resultWindow_;
    WindowPtr<ExitWindow> exitWindow_;
    QPointer<AboutBox> aboutBox_;
    int coBrandRandomNumber_ = 0;
    struct PendingFile {
        QString path;
        FileReply reply;
    };
    std::deque<PendingFile> pendingFiles_;
    QTimer pendingFileTimer_;
    bool started_ = false;
    bool ending_ = false;
    bool ended_ = false;
};

}  // namespace eh

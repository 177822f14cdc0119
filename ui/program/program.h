#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "about_box.h"
#include "reading.h"
#include "web_links.h"

namespace eh {

class ExitWindow;
class InputWindow;
class ResultWindow;
class Services;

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
    // offer label.
    void start();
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

    void showInputWindow();
    void showExitWindow();

Q_SIGNALS:
    // Emitted once, when endProgram has unloaded every window.
    void ended();

private:
    // What the windows ask for.
    void showReading(const ReadingRequest &request);
    void openReading();
    void saveReading();
    void printReading();
    void previewReading();
    void exportPdf();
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
    Reading reading_;
    WindowPtr<InputWindow> inputWindow_;
    WindowPtr<ResultWindow> resultWindow_;
    WindowPtr<ExitWindow> exitWindow_;
    QPointer<AboutBox> aboutBox_;
    int coBrandRandomNumber_ = 0;
    bool ending_ = false;
    bool ended_ = false;
};

}  // namespace eh

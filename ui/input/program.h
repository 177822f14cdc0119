#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "about_box.h"
#include "reading.h"
#include "web_links.h"

class QWidget;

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

// Why a window is being unloaded; decides what its unload hook does.
enum class UnloadReason { ByUser, Reading, OpenedReading, Back, EndProgram };

// The running program: owns the Reading, the single instance of each window
// and the services, and leads the program from start-up to its end.
class Program : public QObject {
    Q_OBJECT
public:
    Program(Services &services, SiteConfig sites, QObject *parent = nullptr);
    ~Program() override;

    // Start-up: single-instance check, update reminder, input window,
    // offer label.
    void start();
    // Unloads every window and ends the program, exactly once.
    void EndProgram();
    bool hasEnded() const { return ended_; }

    // ---- Requests of the windows.
    // A checked reading request from the input window (year already counted).
    void requestReading(const Reading &request);
    void openReading();
    void saveReading();
    void back();
    void exitFromResult();
    void showAbout();
    // A window is closing; runs its unload hook.
    void windowClosing(QWidget *window);

    // ---- State, for the windows and for tests.
    Services &services() const { return services_; }
    WebLinks &links() { return links_; }
    const Reading &reading() const { return reading_; }
    InputWindow *inputWindow() const { return inputWindow_.get(); }
    ResultWindow *resultWindow() const { return resultWindow_.get(); }
    ExitWindow *exitWindow() const { return exitWindow_.get(); }
    AboutBox *aboutBox() const { return aboutBox_.data(); }
    int intCoBrandRandomNumber() const { return intCoBrandRandomNumber_; }

    void showInputWindow();
    void showExitWindow();

Q_SIGNALS:
    // Emitted once, when EndProgram has unloaded every window.
    void ended();

private:
    ResultWindow &loadResultWindow();
    ExitWindow &loadExitWindow();
    void showComputedReading();
    void unload(QWidget *window, UnloadReason reason);
    void runUpdateReminder();
    void CoBrand_Randomize();

    Services &services_;
    WebLinks links_;
    Reading reading_;
    WindowPtr<InputWindow> inputWindow_;
    WindowPtr<ResultWindow> resultWindow_;
    WindowPtr<ExitWindow> exitWindow_;
    QPointer<AboutBox> aboutBox_;
    UnloadReason pendingReason_ = UnloadReason::ByUser;
    int intCoBrandRandomNumber_ = 0;
    bool ending_ = false;
    bool ended_ = false;
};

}  // namespace eh

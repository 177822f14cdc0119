#include "program.h"

#include <QGuiApplication>

#include <cmath>

#include "about_box.h"
#include "calculation.h"
#include "exit_window.h"
#include "input_window.h"
#include "kua.h"
#include "result_window.h"
#include "services.h"
#include "update_reminder.h"

namespace eh {

Program::Program(Services &services, SiteConfig sites, QObject *parent)
    : QObject(parent)
    , services_(services)
    , links_(services, std::move(sites))
{ }

Program::~Program()
{
    // Windows still loaded go with the program, right away rather than
    // through an event loop that may not run again. The about box is a
    // child of the result window.
    const std::unique_ptr<InputWindow> input(inputWindow_.release());
    const std::unique_ptr<ResultWindow> result(resultWindow_.release());
    const std::unique_ptr<ExitWindow> exit(exitWindow_.release());
}

void Program::start()
{
    if (!services_.claimSingleInstance()) {
        services_.showMessage(nullptr,
                              {QStringLiteral("Zephyr Eight House Feng Shui"),
                               QStringLiteral("Application is already running"), MessageIcon::Information,
                               MessageButtons::Ok});
        EndProgram();
        return;
    }
    services_.seedRandom();
    RunUpdateReminder(services_, links_);
    showInputWindow();
    CoBrand_Randomize();
}

void Program::CoBrand_Randomize()
{
    // x * 6 + 1 in single precision, rounded half to even (the default
    // rounding mode), so 1 and 7 come half as often as the others.
    const float scaled = static_cast<float>(services_.random()) * 6.0f + 1.0f;
    intCoBrandRandomNumber_ = static_cast<int>(std::nearbyint(scaled));
    if (!inputWindow_)
        return;
    if (intCoBrandRandomNumber_ == 2 || intCoBrandRandomNumber_ == 4 || intCoBrandRandomNumber_ == 6)
        inputWindow_->bringOfferToFront(true);
    else if (intCoBrandRandomNumber_ == 1 || intCoBrandRandomNumber_ == 3 || intCoBrandRandomNumber_ == 5)
        inputWindow_->bringOfferToFront(false);
}

void Program::showInputWindow()
{
    if (!inputWindow_)
        inputWindow_.reset(new InputWindow(*this));
    inputWindow_->show();
}

ResultWindow &Program::loadResultWindow()
{
    if (!resultWindow_)
        resultWindow_.reset(new ResultWindow(*this, reading_));
    return *resultWindow_;
}

ExitWindow &Program::loadExitWindow()
{
    if (!exitWindow_)
        exitWindow_.reset(new ExitWindow(*this));
    return *exitWindow_;
}

void Program::showExitWindow()
{
    loadExitWindow().showTopmost();
}

void Program::requestReading(const Reading &request)
{
    reading_ = request;
    showComputedReading();
    unload(inputWindow_.get(), UnloadReason::Reading);
}

void Program::showComputedReading()
{
    reading_.kua = KuaNumber(reading_.year, reading_.sex);
    ResultWindow &window = loadResultWindow();
    CalculateReading(window.page(), reading_.kua, reading_.compassIndex);
    window.render();
    window.show();
}

void Program::back()
{
    showInputWindow();
    unload(resultWindow_.get(), UnloadReason::Back);
    if (exitWindow_)
        exitWindow_->hide();
}

void Program::exitFromResult()
{
    unload(resultWindow_.get(), UnloadReason::ByUser);
}

void Program::showAbout()
{
    if (aboutBox_ || !resultWindow_)
        return;
    // Owned by the result window; deletes itself when closed. Shown
    // window-modal without a nested event loop, so it blocks the result
    // window until closed.
    aboutBox_ = new AboutBox(links_, resultWindow_.get());
    aboutBox_->open();
}

void Program::unload(QWidget *window, UnloadReason reason)
{
    if (!window)
        return;
    pendingReason_ = reason;
    window->close();
    // A window that got no close event still runs its unload hook.
    const bool stillLoaded
        = window == inputWindow_.get() || window == resultWindow_.get() || window == exitWindow_.get();
    if (stillLoaded)
        windowClosing(window);
    pendingReason_ = UnloadReason::ByUser;
}

void Program::windowClosing(QWidget *window)
{
    const UnloadReason reason = pendingReason_;
    pendingReason_ = UnloadReason::ByUser;

    if (inputWindow_ && window == inputWindow_.get()) {
        inputWindow_->hide();
        inputWindow_.reset();
        if (reason == UnloadReason::ByUser)
            showExitWindow();
        else if (reason == UnloadReason::OpenedReading)
            loadExitWindow();  // loaded, as after a close, but kept out of sight
        return;
    }
    if (resultWindow_ && window == resultWindow_.get()) {
        if (aboutBox_)
            aboutBox_->close();
        resultWindow_->hide();
        resultWindow_.reset();
        if (reason == UnloadReason::ByUser)
            showExitWindow();
        return;
    }
    if (exitWindow_ && window == exitWindow_.get()) {
        exitWindow_->hide();
        exitWindow_.reset();
        EndProgram();
    }
}

void Program::EndProgram()
{
    // The exit window's unload hook calls back in here while the shutdown
    // below unloads it; that nested call must not run the shutdown again.
    if (ending_)
        return;
    ending_ = true;
    if (aboutBox_)
        aboutBox_->close();
    unload(resultWindow_.get(), UnloadReason::EndProgram);
    unload(inputWindow_.get(), UnloadReason::EndProgram);
    unload(exitWindow_.get(), UnloadReason::EndProgram);
    ended_ = true;
    Q_EMIT ended();
}

}  // namespace eh

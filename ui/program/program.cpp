#include "program.h"

#include <QApplication>

#include <cmath>
#include <utility>

#include "about_box.h"
#include "exit_window.h"
#include "input_window.h"
#include "result_window.h"
#include "schools_dialog.h"
#include "services.h"
#include "update_reminder.h"
#include "widgets.h"

namespace eh {

Program::Program(Services &services, SiteConfig sites, QObject *parent)
    : QObject(parent)
    , services_(services)
    , links_(services, std::move(sites))
    , recentFiles_(services)
{
    // Polls while a dialog holds back a handed-over file; a dialog's end
    // sends no signal of its own.
    pendingFileTimer_.setInterval(200);
    connect(&pendingFileTimer_, &QTimer::timeout, this, &Program::openPendingFile);
}

Program::~Program()
{
    services_.onFileHandedOver({});
    // Windows still loaded go with the program, right away rather than
    // through an event loop that may not run again. The about box is a
    // child of the result window.
    const std::unique_ptr<InputWindow> input(inputWindow_.release());
    const std::unique_ptr<ResultWindow> result(resultWindow_.release());
    const std::unique_ptr<ExitWindow> exit(exitWindow_.release());
}

namespace {
// The schools' choices in the settings store, by the names the command line
// uses; a missing or unknown value is the default.
const QString kSchoolsSection = QStringLiteral("Schools");
const QString kYearStartKey = QStringLiteral("YearStart");
const QString kKua5Key = QStringLiteral("Kua5");
}  // namespace

SchoolRules Program::rules() const
{
    SchoolRules rules;
    const std::string yearStart = services_.readSetting(kSchoolsSection, kYearStartKey).toStdString();
    if (const auto rule = yearStartNamed(yearStart))
        rules.yearStart = *rule;
    const std::string kua5 = services_.readSetting(kSchoolsSection, kKua5Key).toStdString();
    if (const auto rule = kua5Named(kua5))
        rules.kua5 = *rule;
    return rules;
}

void Program::showSettings(QWidget *parent)
{
    // Window-modal, without a nested event loop; deletes itself when closed.
    const SchoolRules before = rules();
    auto *dialog = new SchoolsDialog(before, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, before] {
        const SchoolRules chosen = dialog->rules();
        services_.writeSetting(kSchoolsSection, kYearStartKey,
                               QString::fromUtf8(yearStartName(chosen.yearStart)));
        services_.writeSetting(kSchoolsSection, kKua5Key, QString::fromUtf8(kua5Name(chosen.kua5)));
        if (inputWindow_)
            inputWindow_->setRules(chosen);
        // The reading on screen is not made again: it stays the one the
        // person was given, and its printout names the rules it was made
        // under. The user must not take it for one under the new rules.
        if (resultWindow_ && resultWindow_->isVisible() && chosen != before
            && chosen != reading_.request.rules) {
            services_.showMessage(resultWindow_.get(),
                                  {programTitle(),
                                   tr("The new rules apply to the next reading. The reading shown keeps "
                                      "the rules it was made under."),
                                   MessageIcon::Information, MessageButtons::Ok});
        }
    });
    dialog->open();
}

void Program::start(const std::optional<QString> &file)
{
    Status claim = services_.claimSingleInstance();
    // A start with a file hands it to the running instance, or takes that
    // instance's place when it ends first.
    while (!claim && file) {
        const HandOver handed = services_.handOverFile(*file);
        if (handed == HandOver::Taken) {
            endProgram();
            return;
        }
        if (handed != HandOver::NoInstance)
            break;
        claim = services_.claimSingleInstance();
    }
    if (!claim) {
        services_.showMessage(nullptr,
                              {programTitle(), QString::fromStdString(claim.error().message),
                               MessageIcon::Information, MessageButtons::Ok});
        endProgram();
        return;
    }
    services_.onFileHandedOver(
        [this](const QString &path, FileReply reply) { receiveFile(path, std::move(reply)); });
    services_.seedRandom();
    runUpdateReminder(services_, links_);
    // A file that cannot be shown leaves its refusal, then the input window.
    if (!file || !openReadingAt(*file))
        showInputWindow();
    pickOffer();
    started_ = true;
    openPendingFile();
}

void Program::receiveFile(const QString &path, FileReply reply)
{
    // The reply goes unanswered, so refused: the later start waits for
    // this program to end and then shows the file itself.
    if (ending_)
        return;
    pendingFiles_.push_back({path, std::move(reply)});
    bringToFront();
    // Opened from the event loop: opening may ask the user something first.
    QMetaObject::invokeMethod(this, &Program::openPendingFile, Qt::QueuedConnection);
}

void Program::openPendingFile()
{
    if (pendingFiles_.empty() || !started_ || ending_) {
        pendingFileTimer_.stop();
        return;
    }
    // A modal dialog (a message, a file dialog, the about box) is about
    // the reading on screen, and its answer acts on it: Save writes
    // reading_. So that reading stays until the dialog is gone.
    if (QApplication::activeModalWidget() != nullptr) {
        pendingFileTimer_.start();
        return;
    }
    pendingFileTimer_.stop();
    PendingFile next = std::move(pendingFiles_.front());
    pendingFiles_.pop_front();
    // Its sender hears that it was taken as it is opened; a refusal of the
    // file itself is then this program's to show.
    next.reply.take();
    openReadingAt(next.path);
    // One at a time, each after any message of the one before.
    if (!pendingFiles_.empty())
        QMetaObject::invokeMethod(this, &Program::openPendingFile, Qt::QueuedConnection);
}

void Program::bringToFront()
{
    QWidget *window = QApplication::activeModalWidget();
    if (!window)
        window = frontWindow();
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

QWidget *Program::frontWindow() const
{
    for (QWidget *window :
         std::initializer_list<QWidget *>{resultWindow_.get(), inputWindow_.get(), exitWindow_.get()})
        if (window && window->isVisible())
            return window;
    return nullptr;
}

void Program::rememberFile(const QString &path)
{
    recentFiles_.add(path);
    showRecentFiles();
}

void Program::showRecentFiles()
{
    if (resultWindow_)
        resultWindow_->setRecentFiles(recentFiles_.files());
}

void Program::pickOffer()
{
    // x * 6 + 1 in single precision, rounded half to even (the default
    // rounding mode), so 1 and 7 come half as often as the others.
    const float scaled = static_cast<float>(services_.random()) * 6.0f + 1.0f;
    coBrandRandomNumber_ = static_cast<int>(std::nearbyint(scaled));
    if (!inputWindow_)
        return;
    if (coBrandRandomNumber_ == 2 || coBrandRandomNumber_ == 4 || coBrandRandomNumber_ == 6)
        inputWindow_->bringOfferToFront(true);
    else if (coBrandRandomNumber_ == 1 || coBrandRandomNumber_ == 3 || coBrandRandomNumber_ == 5)
        inputWindow_->bringOfferToFront(false);
}

void Program::showInputWindow()
{
    if (!inputWindow_) {
        inputWindow_.reset(new InputWindow(services_, links_));
        connect(inputWindow_.get(), &InputWindow::readingRequested, this,
                [this](const ReadingRequest &request) {
                    showReading(request);
                    unloadInputWindow();
                });
        connect(inputWindow_.get(), &InputWindow::openRequested, this, &Program::chooseReading);
        connect(inputWindow_.get(), &InputWindow::settingsRequested, this,
                [this] { showSettings(inputWindow_.get()); });
        connect(inputWindow_.get(), &InputWindow::closedByUser, this, [this] {
            unloadInputWindow();
            showExitWindow();
        });
    }
    inputWindow_->setRules(rules());
    inputWindow_->show();
}

ResultWindow &Program::loadResultWindow()
{
    if (!resultWindow_) {
        resultWindow_.reset(new ResultWindow(links_));
        ResultWindow *window = resultWindow_.get();
        connect(window, &ResultWindow::saveRequested, this, &Program::saveReading);
        connect(window, &ResultWindow::printRequested, this, &Program::printReading);
        connect(window, &ResultWindow::printPreviewRequested, this, &Program::previewReading);
        connect(window, &ResultWindow::exportPdfRequested, this, &Program::exportPdf);
        connect(window, &ResultWindow::backRequested, this, &Program::back);
        connect(window, &ResultWindow::exitRequested, this, &Program::leaveResult);
        connect(window, &ResultWindow::closedByUser, this, &Program::leaveResult);
        connect(window, &ResultWindow::aboutRequested, this, &Program::showAbout);
        connect(window, &ResultWindow::settingsRequested, this,
                [this] { showSettings(resultWindow_.get()); });
        connect(window, &ResultWindow::recentFileChosen, this, &Program::openRecentReading);
        connect(window, &ResultWindow::clearRecentFilesRequested, this, [this] {
            recentFiles_.clear();
            showRecentFiles();
        });
        window->setRecentFiles(recentFiles_.files());
    }
    return *resultWindow_;
}

ExitWindow &Program::loadExitWindow()
{
    if (!exitWindow_) {
        exitWindow_.reset(new ExitWindow(services_, links_));
        connect(exitWindow_.get(), &ExitWindow::exitRequested, this, &Program::endProgram);
        connect(exitWindow_.get(), &ExitWindow::closedByUser, this, &Program::endProgram);
    }
    return *exitWindow_;
}

void Program::showExitWindow()
{
    loadExitWindow().showTopmost();
}

void Program::showReading(const ReadingRequest &request)
{
    reading_ = computeReading(request);
    ResultWindow &window = loadResultWindow();
    window.showReading(reading_, services_.today());
    window.show();
}

void Program::back()
{
    showInputWindow();
    unloadResultWindow();
    if (exitWindow_)
        exitWindow_->hide();
}

void Program::leaveResult()
{
    unloadResultWindow();
    showExitWindow();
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

void Program::unloadInputWindow()
{
    if (!inputWindow_)
        return;
    inputWindow_->hide();
    inputWindow_.reset();
}

void Program::unloadResultWindow()
{
    if (aboutBox_)
        aboutBox_->close();
    if (!resultWindow_)
        return;
    resultWindow_->hide();
    resultWindow_.reset();
}

void Program::unloadExitWindow()
{
    if (!exitWindow_)
        return;
    exitWindow_->hide();
    exitWindow_.reset();
}

void Program::endProgram()
{
    if (ending_)
        return;
    ending_ = true;
    // Files handed over but not yet opened are refused, not dropped.
    pendingFiles_.clear();
    unloadResultWindow();
    unloadInputWindow();
    unloadExitWindow();
    ended_ = true;
    Q_EMIT ended();
}

}  // namespace eh

#include "qt_services.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>

namespace eh {

QtServices::QtServices(QString applicationName)
    : applicationName_(std::move(applicationName))
{ }

QtServices::~QtServices() = default;

MessageAnswer QtServices::showMessage(QWidget *parent, const MessageRequest &request)
{
    QMessageBox box(request.icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    request.title, request.text,
                    request.buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                             : QMessageBox::Ok,
                    parent);
    // Messages quote file names and typed text, which are never markup.
    box.setTextFormat(Qt::PlainText);
    const int pressed = box.exec();
    if (request.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<QString> QtServices::chooseFile(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, request.startFolder, request.filter);
    const bool saving = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.suggestedName.isEmpty())
        dialog.selectFile(request.suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

PrintOutcome QtServices::print(QWidget *parent, const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.title);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    return job.paint(printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

void QtServices::previewPrint(QWidget *parent, const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.title);
    QPrintPreviewDialog dialog(&printer, parent);
    // The preview asks for the pages whenever it shows them anew, and
    // prints through the same call.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&job](QPrinter *target) { job.paint(*target); });
    dialog.exec();
}

bool QtServices::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

QString QtServices::readSetting(const QString &section, const QString &key)
{
    QSettings settings(applicationName_, applicationName_);
    return settings.value(section + QLatin1Char('/') + key).toString();
}

void QtServices::writeSetting(const QString &section, const QString &key, const QString &value)
{
    QSettings settings(applicationName_, applicationName_);
    settings.setValue(section + QLatin1Char('/') + key, value);
}

void QtServices::removeSetting(const QString &section, const QString &key)
{
    QSettings settings(applicationName_, applicationName_);
    settings.remove(section + QLatin1Char('/') + key);
}

QDate QtServices::today()
{
    return QDate::currentDate();
}

void QtServices::seedRandom()
{
    random_.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

double QtServices::random()
{
    return random_.generateDouble();
}

Status QtServices::claimSingleInstance()
{
    if (!instanceLock_ || !instanceLock_->isHeld()) {
        const Result<QString> path = instanceLockPath(applicationName_);
        if (!path)
            return path.error();
        instanceLock_ = std::make_unique<InstanceLock>(*path);
        if (const Status claimed = instanceLock_->claim(); !claimed)
            return claimed;
    }
    listenForFiles();
    return Done{};
}

void QtServices::listenForFiles()
{
    if (handOverServer_)
        return;
    // Without a place for the socket the program runs without it; later
    // starts then only say that it is running.
    const Result<QString> socketPath = handOverSocketPath(applicationName_);
    if (!socketPath)
        return;
    handOverServer_ = std::make_unique<FileHandOverServer>();
    handOverServer_->setTaker([this](const QString &file, FileReply reply) {
        // Without a receiver the reply goes unanswered, which refuses.
        if (fileReceiver_)
            fileReceiver_(file, std::move(reply));
    });
    // A listener that cannot start now is tried again while the program
    // runs; later starts wait for it.
    static_cast<void>(handOverServer_->listen(*socketPath));
}

HandOver QtServices::handOverFile(const QString &path)
{
    const Result<QString> socketPath = handOverSocketPath(applicationName_);
    if (!socketPath || !instanceLock_)
        return HandOver::Unreachable;
    // The running instance is there for as long as it holds the lock; once
    // it lets go, this start takes it.
    const HandOver outcome = sendFileToRunningInstance(
        *socketPath, path, [this] { return !instanceLock_->claim() && instanceLock_->heldElsewhere(); });
    // Gone, but the lock could not be taken either: nothing to hand over to.
    if (outcome == HandOver::NoInstance && !instanceLock_->isHeld())
        return HandOver::Unreachable;
    return outcome;
}

void QtServices::onFileHandedOver(std::function<void(const QString &, FileReply)> receiver)
{
    fileReceiver_ = std::move(receiver);
}

}  // namespace eh

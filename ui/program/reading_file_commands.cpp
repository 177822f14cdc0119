// Saving the current reading to a file and opening a saved one.
#include <QCoreApplication>

#include "atomic_file.h"
#include "exit_window.h"
#include "file_name.h"
#include "input_window.h"
#include "language.h"
#include "program.h"
#include "reading_file.h"
#include "reading_file_open.h"
#include "result_window.h"
#include "services.h"
#include "shown_file_name.h"
#include "widgets.h"

namespace eh {

namespace {

QString readingFilter()
{
    return QCoreApplication::translate("eh::Program", "Eight House Feng Shui Reading (*.eih);;All Files (*)");
}

QByteArray bytes(const std::string &data)
{
    return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

}  // namespace

void Program::saveReading()
{
    QWidget *parent = resultWindow_.get();
    const auto notSaved = [&](const QString &reason) {
        services_.showMessage(parent,
                              {programTitle(), tr("The reading was not saved.\n") + reason,
                               MessageIcon::Critical, MessageButtons::Ok});
    };
    // A file that open would refuse is not written; no need to ask anything first.
    const Result<std::string> file = serializeForSaving(reading_.request);
    if (!file) {
        notSaved(translatedError("eh::ReadingFile", file.error()));
        return;
    }
    const StoredName stored = nameAsStored(reading_.request.name);
    if (stored.lossy) {
        const QString question
            = tr("Some letters of the name cannot be kept in a reading file. The name will be saved as:"
                 "\n\n%1\n\nSave the reading anyway?")
                  .arg(QString::fromStdString(stored.name));
        if (services_.showMessage(parent,
                                  {programTitle(), question, MessageIcon::Information, MessageButtons::YesNo})
            != MessageAnswer::Yes)
            return;
    }

    const std::optional<QString> path
        = services_.chooseFile(parent,
                               {FileDialogKind::Save, tr("Feng Shui Eight House"), readingFilter(),
                                QStringLiteral("eih"), true, false, recentFiles_.lastFolder(), QString()});
    if (!path)
        return;

    const std::optional<ReadOnlyFile> readOnly = mayReplace(parent, *path);
    if (!readOnly)
        return;
    // The writer leaves out the same letters that nameAsStored does.
    if (const Status saved = writeFileAtomically(*path, bytes(*file), *readOnly); !saved) {
        notSaved(translatedError("eh::ReadingFile", saved.error()));
        return;
    }
    rememberFile(*path);
}

std::optional<ReadOnlyFile> Program::mayReplace(QWidget *parent, const QString &path)
{
    if (!isReadOnlyFile(path))
        return ReadOnlyFile::Refuse;
    const QString question = tr("The file \"%1\" is read-only. Replace it anyway?").arg(shownFileName(path));
    if (services_.showMessage(parent,
                              {programTitle(), question, MessageIcon::Information, MessageButtons::YesNo})
        != MessageAnswer::Yes)
        return std::nullopt;
    return ReadOnlyFile::Replace;
}

void Program::chooseReading()
{
    const std::optional<QString> path
        = services_.chooseFile(frontWindow(),
                               {FileDialogKind::Open, tr("Select the source file"), readingFilter(),
                                QStringLiteral("eih"), false, true, recentFiles_.lastFolder(), QString()});
    if (path)
        openReadingAt(*path);
}

bool Program::openReadingAt(const QString &path)
{
    QWidget *parent = frontWindow();
    const Result<ReadingRequest> opened = openReadingFile(encodeFileName(path).toStdString());
    if (!opened) {
        services_.showMessage(parent,
                              {programTitle(),
                               translatedError("eh::ReadingFile", opened.error()) + QStringLiteral("\n\n")
                                   + tr("File: %1").arg(shownFileName(path)),
                               MessageIcon::Critical, MessageButtons::Ok});
        return false;
    }
    rememberFile(path);

    if (inputWindow_)
        inputWindow_->showOpenedValues(*opened);
    showReading(*opened);
    unloadInputWindow();
    // Loaded, as after the input window's close, but kept out of sight; a
    // file handed over while it was up brings the reading in front of it.
    loadExitWindow().hide();
    return true;
}

void Program::openRecentReading(const QString &path)
{
    if (!fileNameExists(path)) {
        recentFiles_.remove(path);
        showRecentFiles();
        services_.showMessage(frontWindow(),
                              {programTitle(),
                               tr("The file \"%1\" no longer exists. It has been removed from the "
                                  "list of recent files.")
                                   .arg(shownFileName(path)),
                               MessageIcon::Critical, MessageButtons::Ok});
        return;
    }
    openReadingAt(path);
}

}  // namespace eh

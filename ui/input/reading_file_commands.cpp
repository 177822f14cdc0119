// Saving the current reading to a file and opening a saved one.
#include <QFile>

#include "atomic_file.h"
#include "input_window.h"
#include "program.h"
#include "reading_file.h"
#include "reading_file_open.h"
#include "result_window.h"
#include "services.h"

namespace eh {

namespace {

const QString kTitle = QStringLiteral("Zephyr Eight House Feng Shui");

QByteArray bytes(const std::string &data)
{
    return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

}  // namespace

void Program::saveReading()
{
    QWidget *parent = resultWindow_.get();
    const StoredName stored = NameAsStored(reading_.name);
    if (stored.lossy) {
        const QString question
            = QStringLiteral(
                  "Some letters of the name cannot be kept in a reading file. The name will be saved as:"
                  "\n\n%1\n\nSave the reading anyway?")
                  .arg(QString::fromStdString(stored.name));
        if (services_.showMessage(parent, {kTitle, question, MessageIcon::Information, MessageButtons::YesNo})
            != MessageAnswer::Yes)
            return;
    }

    const std::optional<QString> path = services_.chooseFile(
        parent,
        {FileDialogKind::Save, QStringLiteral("Feng Shui Eight House"),
         QStringLiteral("Rich Text Format (*.eih)"), QStringLiteral("eih"), true, false});
    if (!path)
        return;

    // The writer leaves out the same letters that NameAsStored does.
    if (const std::optional<QString> failure
        = writeFileAtomically(*path, bytes(SerializeReading(reading_)))) {
        services_.showMessage(parent,
                              {kTitle, QStringLiteral("The reading was not saved.\n") + *failure,
                               MessageIcon::Critical, MessageButtons::Ok});
    }
}

void Program::openReading()
{
    QWidget *parent = inputWindow_.get();
    const std::optional<QString> path = services_.chooseFile(
        parent,
        {FileDialogKind::Open, QStringLiteral("Select the source file"),
         QStringLiteral("Feng Shui Eight House (*.eih)"), QStringLiteral("eih"), false, true});
    if (!path)
        return;

    const OpenedReading file = OpenReadingFile(QFile::encodeName(*path).toStdString());
    if (!file.reading) {
        services_.showMessage(
            parent,
            {kTitle, QString::fromStdString(file.message), MessageIcon::Critical, MessageButtons::Ok});
        return;
    }

    const Reading &opened = *file.reading;
    if (inputWindow_) {
        inputWindow_->showOpenedValues(
            QString::fromStdString(opened.name), opened.sex == "Male", QString::fromStdString(opened.month),
            QString::fromStdString(opened.day), QString::fromStdString(opened.year), opened.compassIndex);
    }
    // The stored year is already the year the Kua rule counts.
    reading_ = opened;
    showComputedReading();
    unload(inputWindow_.get(), UnloadReason::OpenedReading);
}

}  // namespace eh

// Saving the current reading to a file and opening a saved one.
#include <QFile>

#include "atomic_file.h"
#include "input_window.h"
#include "program.h"
#include "reading_file.h"
#include "result_window.h"
#include "services.h"

namespace eh {

namespace {

const QString kTitle = QStringLiteral("Zephyr Eight House Feng Shui");
// A reading file is six short lines; anything much bigger is not one, and
// reading it whole could stall the window.
constexpr qint64 kLargestReadingFile = 64 * 1024;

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
        const QString question =
            QStringLiteral("Some letters of the name cannot be kept in a reading file. The name will be saved as:"
                           "\n\n%1\n\nSave the reading anyway?")
                .arg(QString::fromStdString(stored.name));
        if (services_.showMessage(parent, {kTitle, question, MessageIcon::Information, MessageButtons::YesNo}) !=
            MessageAnswer::Yes)
            return;
    }

    const std::optional<QString> path = services_.chooseFile(
        parent, {FileDialogKind::Save, QStringLiteral("Feng Shui Eight House"),
                 QStringLiteral("Rich Text Format (*.eih)"), QStringLiteral("eih"), true, false});
    if (!path)
        return;

    Reading toStore = reading_;
    toStore.name = stored.name;
    if (const std::optional<QString> failure = writeFileAtomically(*path, bytes(SerializeReading(toStore)))) {
        services_.showMessage(parent, {kTitle, QStringLiteral("The reading was not saved.\n") + *failure,
                                       MessageIcon::Critical, MessageButtons::Ok});
    }
}

void Program::openReading()
{
    QWidget *parent = inputWindow_.get();
    const std::optional<QString> path =
        services_.chooseFile(parent, {FileDialogKind::Open, QStringLiteral("Select the source file"),
                                      QStringLiteral("Feng Shui Eight House (*.eih)"), QStringLiteral("eih"),
                                      false, true});
    if (!path)
        return;

    const auto refuse = [&](const QString &why) {
        QString text = QStringLiteral("Please Check The File.");
        if (!why.isEmpty())
            text += QLatin1Char('\n') + why;
        services_.showMessage(parent, {kTitle, text, MessageIcon::Critical, MessageButtons::Ok});
    };
    if (!path->endsWith(QStringLiteral("eih"), Qt::CaseSensitive)) {
        refuse(QString());
        return;
    }
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(QStringLiteral("The file could not be opened: %1").arg(file.errorString()));
        return;
    }
    if (file.size() > kLargestReadingFile) {
        refuse(QStringLiteral("The file is too large to be a saved reading."));
        return;
    }
    const QByteArray contents = file.readAll();
    const ParsedReading parsed = ParseReadingFile(std::string_view(contents.constData(), contents.size()));
    if (!parsed.reading) {
        refuse(QString::fromStdString(parsed.error));
        return;
    }

    const Reading &opened = *parsed.reading;
    if (inputWindow_) {
        inputWindow_->showOpenedValues(QString::fromStdString(opened.name), opened.sex == "Male",
                                       QString::fromStdString(opened.month), QString::fromStdString(opened.day),
                                       QString::fromStdString(opened.year), opened.compassIndex);
    }
    // The stored year is already the year the Kua rule counts.
    reading_ = opened;
    showComputedReading();
    unload(inputWindow_.get(), UnloadReason::OpenedReading);
}

}  // namespace eh

// The reading on paper: printing it, previewing its pages, exporting it as
// a PDF file. All three draw through the one report renderer.
#include <QFileInfo>

#include "language.h"
#include "printed_reading.h"
#include "program.h"
#include "result_window.h"
#include "services.h"
#include "stars_page.h"
#include "widgets.h"

namespace eh {

namespace {

const QString kFileDialogsSection = QStringLiteral("FileDialogs");
const QString kExportFolderKey = QStringLiteral("ExportFolder");

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// The reading as the result window shows it: the Flying Stars with the
// year's and the month's stars of the date chosen on their tab.
Reading shownReading(const Reading &reading, const ResultWindow *window)
{
    Reading shown = reading;
    if (shown.stars && window && window->starsPage())
        shown.stars = window->starsPage()->chart();
    return shown;
}

// A reading made under other rules than those now chosen names all of its
// rules on paper, the defaults too, so that it never passes for a reading
// made under the new ones.
RuleNotes rulesToName(const Reading &reading, const SchoolRules &chosen)
{
    return reading.request.rules == chosen ? RuleNotes::OtherThanDefault : RuleNotes::All;
}

}  // namespace

void Program::printReading()
{
    QWidget *parent = resultWindow_.get();
    QString reason;
    const Reading reading = shownReading(reading_, resultWindow_.get());
    const QDate printed = services_.today();
    const RuleNotes named = rulesToName(reading, rules());
    const PrintJob job{reportTitle(reading, readerWording()), [&](QPagedPaintDevice &device) {
                           const Status painted
                               = paintReport(reading, device, printed, readerWording(), named);
                           if (!painted)
                               reason = text(painted.error().message);
                           return painted.ok();
                       }};
    if (services_.print(parent, job) == PrintOutcome::Failed) {
        services_.showMessage(parent,
                              {programTitle(), tr("The reading was not printed.\n") + reason,
                               MessageIcon::Critical, MessageButtons::Ok});
    }
}

void Program::previewReading()
{
    const Reading reading = shownReading(reading_, resultWindow_.get());
    const QDate printed = services_.today();
    const RuleNotes named = rulesToName(reading, rules());
    services_.previewPrint(resultWindow_.get(),
                           {reportTitle(reading, readerWording()), [&](QPagedPaintDevice &device) {
                                return paintReport(reading, device, printed, readerWording(), named).ok();
                            }});
}

void Program::exportPdf()
{
    QWidget *parent = resultWindow_.get();
    const Reading reading = shownReading(reading_, resultWindow_.get());
    // PDFs often go elsewhere than readings: the export remembers its own
    // folder, and starts in the readings' until it has one.
    const QString exportFolder = services_.readSetting(kFileDialogsSection, kExportFolderKey);
    const std::optional<QString> path = services_.chooseFile(
        parent,
        {FileDialogKind::Save, tr("Export as PDF"), tr("PDF document (*.pdf)"), QStringLiteral("pdf"), true,
         false, exportFolder.isEmpty() ? recentFiles_.lastFolder() : exportFolder, pdfFileName(reading)});
    if (!path)
        return;
    const std::optional<ReadOnlyFile> readOnly = mayReplace(parent, *path);
    if (!readOnly)
        return;
    if (const Status written = writeReportPdf(reading, *path, defaultPaper(), services_.today(),
                                              readerWording(), rulesToName(reading, rules()), *readOnly);
        !written) {
        services_.showMessage(parent,
                              {programTitle(),
                               tr("The reading was not exported.\n") + text(written.error().message),
                               MessageIcon::Critical, MessageButtons::Ok});
        return;
    }
    services_.writeSetting(kFileDialogsSection, kExportFolderKey, QFileInfo(*path).absolutePath());
}

}  // namespace eh

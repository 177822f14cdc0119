#pragma once

#include <QByteArray>
#include <QDate>
#include <QPageSize>
#include <QProcessEnvironment>
#include <QString>

#include "atomic_file.h"
#include "reading.h"
#include "result.h"
#include "wording.h"

class QPagedPaintDevice;

namespace eh {

// The paper sizes the report is laid out for.
enum class Paper { A4, Letter };

QPageSize pageSizeOf(Paper paper);
// The paper of the locale that the environment names for paper, the first
// set of LC_ALL, LC_PAPER and LANG as POSIX orders them: Letter where that
// locale measures in US units, A4 elsewhere and for none.
Paper paperFor(const QProcessEnvironment &environment);
// paperFor the process's own environment.
Paper defaultPaper();

// The name a PDF of the reading is offered under: the person's name with
// the characters that file systems refuse replaced, and ".pdf".
QString pdfFileName(const Reading &reading);

// "Eight House Feng Shui reading for Mr. Ann": the document title a PDF
// carries and a print job is named by.
QString reportTitle(const Reading &reading, const Wording &wording = kEnglish);

// Which of the schools' rules the printout names. The defaults go unnamed,
// as on the result window; all of them are named when the reading was made
// under rules other than those now chosen, so that the paper says which
// ones it was.
enum class RuleNotes { OtherThanDefault, All };

// Draws the whole reading on the device's pages, from the page the device
// is on: two pages whatever the page size and margins set on the device,
// and a third with the house's Flying Stars when the reading has them, with
// the year's and the month's stars the chart holds, or those of `printed`
// for a natal chart alone. `printed` is the date the footer gives. Names and
// texts come in `wording`, English unless a translation is given. The
// rules the reading was made under, a bearing, its mountain and a warning
// when it lies near the edge of its range are printed as the result window
// shows them.
Status paintReport(const Reading &reading, QPagedPaintDevice &device, QDate printed,
                   const Wording &wording = kEnglish, RuleNotes rules = RuleNotes::OtherThanDefault);

// The report as a PDF document with its title and creator set.
Result<QByteArray> reportPdf(const Reading &reading, Paper paper, QDate printed,
                             const Wording &wording = kEnglish,
                             RuleNotes rules = RuleNotes::OtherThanDefault);

// Writes the PDF to `path`, whole or not at all: an older file there is
// replaced only by a complete new one, and a read-only one only when
// readOnly says so.
Status writeReportPdf(const Reading &reading, const QString &path, Paper paper, QDate printed,
                      const Wording &wording = kEnglish, RuleNotes rules = RuleNotes::OtherThanDefault,
                      ReadOnlyFile readOnly = ReadOnlyFile::Refuse);

}  // namespace eh

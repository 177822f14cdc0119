// The printed reading. Everything is laid out in points on a design page
// 510 points wide (A4 less 15 mm margins) and converted to the device's
// pixels while drawing, so that one layout serves the printer, the preview
// and PDF files at any resolution. Pictures are SVG and grids are painted,
// so a PDF holds vectors only.
#include "printed_reading.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "atomic_file.h"
#include "mountains.h"
#include "pictures.h"
#include "program_info.h"
#include "result_page.h"
#include "rule_notes.h"
#include "translate_noop.h"
#include "wording.h"
#include "year_start.h"

namespace eh {

namespace {

// Lays out the Eight House reading as two pages, or three when the house has Flying Stars, and
// paints it onto any paged device: printer, preview or an in-memory PDF. A Canvas holds the
// painter and converts design points to device pixels, scaling the layout down only when the
// device is too small for it. Each section function takes the y in points where it starts and
// returns the y where the next can begin, so sections stack down the page. paintReport runs the
// sections page by page with a footer on each. reportPdf and writeReportPdf build on it, alongside
// helpers that choose the paper and name the file and title.
constexpr double kDesignWidth = 510.0;
// The tallest page's content with the footer; Letter less its margins is
// 707 points high.
constexpr double kDesignHeight = 690.0;
// Dividing the device's logical dpi by this gives the pixels of one point at true size.
constexpr double kPointsPerInch = 72.0;
// With this resolution one design point is 300 / 72, about 4.17 device pixels, unless the page is
// too small for the design.
constexpr int kPdfResolution = 300;
constexpr double kMarginMm = 15.0;

// Two pages, and a third for the house's Flying Stars when it has them.
int pageCount(const Reading &reading)
{
    return reading.stars ? 3 : 2;
}

const QColor kMaroon(128, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRuleGrey(150, 150, 150);
const QColor kFrameGrey(120, 120, 120);
const QColor kFooterGrey(90, 90, 90);

// std::string and the tables' string_views alike.
QString text(std::string_view value)
{
    // Reads the bytes as UTF-8 whatever their source, so accented names and translated texts keep
    // their letters.
    return QString::fromUtf8(value);
}

QColor qColour(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

// Translation context for the page's own fixed texts, used by Canvas::say and by reportTitle.
constexpr const char *kContext = "eh::PrintedReading";

// The name as the wording addresses it for the request's sex, shared by the first page's header
// and the running header of the later pages.
QString salutedName(const ReadingRequest &request, const Wording &wording)
{
    return text(wording.salutation(request.sex, request.name));
}

QString dateText(int day, int month, int year, const Wording &wording)
{
    // A month outside 1 to kMonthCount has no name to look up, so the date falls back to plain
    // numbers: day 5, month 13, year 2024 gives 5/13/2024. The fourth argument lets a translation
    // write the month as a number instead of its name.
    if (month < 1 || month > static_cast<int>(kMonthCount))
        return QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year);
    // The same date pattern as the schools' notes: day, month's name, year, month's number.
    return text(wording.format(
        "eh::Schools", EH_TRANSLATE_NOOP("eh::Schools", "%1 %2 %3"),
        {std::to_string(day), wording.month(month), std::to_string(year), std::to_string(month)}));
}

// The element texts separate their paragraphs with CR LF.
QString paragraphs(std::string_view value)
{
    // Turning CR LF into LF leaves one line break per paragraph end, and trimming drops blank
    // lines at either end so they add no measured height.
    QString result = text(value);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result.trimmed();
}

// The notes on the schools' rules the reading was made under, one a line,
// in the words of the result window and the command line's report.
QString ruleNotes(const ReadingRequest &request, const Wording &wording, RuleNotes which)
{
    QStringList notes;
    // With RuleNotes::All both notes appear; otherwise a note appears only when its rule differs
    // from the March year start or the Kun rule for Kua 5. With both rules at those values the
    // result is empty, which profileSection then skips.
    if (which == RuleNotes::All || request.rules.yearStart != YearStart::March)
        notes << text(countedYearText(request, wording));
    if (which == RuleNotes::All || request.rules.kua5 != Kua5Rule::Kun)
        notes << text(kua5RuleText(request.rules.kua5, wording));
    return notes.join(QLatin1Char('\n'));
}

// Where each direction lies on a 3 x 3 grid, north at the top: column, row.
constexpr std::array<std::pair<int, int>, kDirectionCount> kGridPlaces{
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}};

// The painter and the conversion from design points to device pixels.
class Canvas {
public:
    Canvas(QPainter &painter, const QPagedPaintDevice &device, const Wording &wording)
        : painter_(painter)
        , wording_(wording)
    {
        const double natural = device.logicalDpiX() / kPointsPerInch;
        // The smallest of three scales: true size, or smaller when the device's width cannot hold
        // 510 points or its height 690. For a 300 dpi A4 PDF with 15 mm margins the width is about
        // 2126 pixels, 4.169 per point against 4.1667 natural, so true size wins; a smaller
        // preview device shrinks the whole layout instead.
        perPoint_ = std::min({natural, device.width() / kDesignWidth, device.height() / kDesignHeight});
        // Qt sizes fonts in points at the device's vertical dpi, so fonts are shrunk by the same
        // factor as the layout and corrected by the ratio of horizontal to vertical dpi, because
        // perPoint_ comes from the horizontal one. At true size on a device with equal dpi this is
        // 1.
        fontScale_ = perPoint_ / natural * device.logicalDpiX() / device.logicalDpiY();
        // Centres the design across the device's width. A Letter PDF at 300 dpi is about 2196
        // pixels, 527 points, wide, so the design starts 8.5 points in.
        left_ = (device.width() / perPoint_ - kDesignWidth) / 2.0;
        // The device's real height in points, which the footer uses so that it sits at the foot of
        // the page rather than at the design height.
        pageHeight_ = device.height() / perPoint_;
        // The language names its typefaces: left to fontconfig, Chinese
        // would take whichever CJK face the system's locale prefers, the
        // Simplified one for Traditional text.
        //: The printed reading's typefaces, first choice first, separated by
        //: commas: DejaVu Sans, then for Chinese faces of the script
        //: (Simplified or Traditional).
        for (const QString &family :
             say(EH_TRANSLATE_NOOP("eh::PrintedReading", "DejaVu Sans")).split(QLatin1Char(',')))
            families_ << family.trimmed();
    }

    QPainter &painter() { return painter_; }
    const Wording &words() const { return wording_; }
    // A fixed text of the page in the reader's language.
    QString say(const char *english) const { return text(wording_.text(kContext, english)); }
    double pageHeight() const { return pageHeight_; }

    // Converts a box in design points to device pixels. Only x is shifted by left_, since the
    // design is centred horizontally but starts at the device's top.
    QRectF rect(double x, double y, double width, double height) const
    {
        return {(left_ + x) * perPoint_, y * perPoint_, width * perPoint_, height * perPoint_};
    }
    double length(double points) const { return points * perPoint_; }
    // Measures in points without drawing: the box only anchors the measurement, and the pixel
    // width is divided back by perPoint_. It leaves the painter's current font changed.
    double textWidth(const QString &value, const QFont &font)
    {
        painter_.setFont(font);
        return painter_.boundingRect(rect(0, 0, 1000, 20), Qt::AlignLeft, value).width() / perPoint_;
    }

    // Each font of the page comes from here, so each carries the reader's family list and the
    // device scale.
    QFont font(double points, bool bold = false) const
    {
        QFont result;
        result.setFamilies(families_);
        result.setPointSizeF(points * fontScale_);
        result.setBold(bold);
        // Any letter spacing turns ligatures off, so that text taken from a
        // PDF reads "fi", not the one ligature character.
        result.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
        return result;
    }

    // Pen widths are given in points and scaled like everything else, so a 0.75-point line keeps
    // its thickness at any resolution.
    void setPen(const QColor &colour, double widthPoints = 0.75)
    {
        painter_.setPen(QPen(colour, length(widthPoints)));
    }

    // Draws text in a box and returns the height it took, in points.
    double write(double x, double y, double width, double height, const QString &value, const QFont &font,
                 const QColor &colour = Qt::black, int flags = Qt::AlignLeft | Qt::AlignVCenter)
    {
        // The used rectangle is what Qt actually filled, which can be smaller than the box given.
        painter_.setFont(font);
        painter_.setPen(colour);
        QRectF used;
        painter_.drawText(rect(x, y, width, height), flags, value, &used);
        return used.height() / perPoint_;
    }

    // The height a wrapped paragraph needs at a width, in points.
    double heightOf(double width, const QString &value, const QFont &font)
    {
        painter_.setFont(font);
        // A 10000-point-tall box lets the wrap use as many lines as the text needs, so the height
        // returned is the whole paragraph's.
        return painter_.boundingRect(rect(0, 0, width, 10000), Qt::TextWordWrap | Qt::AlignLeft, value)
                   .height()
            / perPoint_;
    }

    void rule(double y)
    {
        setPen(kRuleGrey, 0.5);
        // A rectangle of zero height gives the same y for both ends, so the line runs level across
        // the full design width.
        painter_.drawLine(rect(0, y, kDesignWidth, 0).topLeft(), rect(0, y, kDesignWidth, 0).topRight());
    }

    void frame(double x, double y, double width, double height)
    {
        setPen(kFrameGrey, 0.75);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRoundedRect(rect(x, y, width, height), length(3), length(3));
    }

    void picture(std::string_view file, double x, double y, double size)
    {
        // The picture comes from the program's resources under :/pictures/. A missing or
        // unreadable file leaves the space blank rather than failing the report.
        QSvgRenderer renderer(QStringLiteral(":/pictures/") + text(file));
        if (!renderer.isValid())
            return;
        QSizeF fitted = renderer.defaultSize();
        // Fits the SVG's own size into a size × size square, keeping its proportions. The render
        // call then centres it, so a 100 × 50 picture in a 50-point square is drawn 50 × 25, 12.5
        // points down.
        fitted.scale(size, size, Qt::KeepAspectRatio);
        renderer.render(&painter_,
                        rect(x + (size - fitted.width()) / 2.0, y + (size - fitted.height()) / 2.0,
                             fitted.width(), fitted.height()));
    }

private:
    QPainter &painter_;
    const Wording &wording_;
    // Device pixels per design point, set once in the constructor. Each conversion in the class
    // goes through it.
    double perPoint_ = 1.0;
    double fontScale_ = 1.0;
    QStringList families_;
    double left_ = 0.0;
    double pageHeight_ = kDesignHeight;
};

// A single line of text in a box of a width: in a smaller font when it is
// too wide, down to a floor, and cut short in the middle beyond that.
void fittedLine(Canvas &canvas, QRectF box, const QString &value, double points, bool bold,
                const QColor &colour, Qt::Alignment align)
{
    // Below 7 points the text is shortened instead of shrunk further.
    constexpr double kSmallest = 7.0;
    QFont font = canvas.font(points, bold);
    double width = canvas.textWidth(value, font);
    if (width > box.width() && points > kSmallest) {
        // Scales the size by how far the text overflows, with 2% to spare. A 600-point line in a
        // 510-point box at 14 points becomes 14 × 510 / 600 × 0.98, about 11.66 points. This is
        // tried once, and never below kSmallest.
        points = std::max(kSmallest, points * box.width() / width * 0.98);
        font = canvas.font(points, bold);
        width = canvas.textWidth(value, font);
    }
    QString shown = value;
    if (width > box.width()) {
        canvas.painter().setFont(font);
        // Elision works in device pixels, so the box width is converted. Cutting the middle keeps
        // both the start and the end of the text.
        shown = canvas.painter().fontMetrics().elidedText(value, Qt::ElideMiddle,
                                                          static_cast<int>(canvas.length(box.width())));
    }
    // Always centred vertically; the caller chooses only the horizontal alignment.
    canvas.write(box.x(), box.y(), box.width(), box.height(), shown, font, colour, align | Qt::AlignVCenter);
}

double heading(Canvas &canvas, double y, const char *title)
{
    // The title is looked up in the result window's context, so a heading reads the same as its
    // tab there.
    canvas.write(0, y, kDesignWidth, 16, text(canvas.words().text(ResultPage::kContext, title)),
                 canvas.font(12, true), kMaroon);
    // The title's box is 16 points high, the rule sits 2 below it, and the next content starts 8
    // below the rule.
    canvas.rule(y + 18);
    return y + 26;
}

// A field caption in bold followed by its value.
void field(Canvas &canvas, double x, double y, double width, const QString &caption, const QString &value)
{
    const QFont bold = canvas.font(9, true);
    const double captionWidth = canvas.textWidth(caption, bold);
    canvas.write(x, y, captionWidth + 1, 14, caption, bold);
    canvas.write(x + captionWidth + 5, y, width - captionWidth - 5, 14, value, canvas.font(9));
}

double header(Canvas &canvas, const Reading &reading)
{
    const ReadingRequest &request = reading.request;
    // The header's rows sit at fixed heights: title at 0, name at 22, the three fields at 46 and
    // the rule at 66. The first section starts at 74.
    canvas.write(0, 0, kDesignWidth, 20, text(kProgramTitle), canvas.font(15, true));
    fittedLine(canvas, QRectF(0, 22, kDesignWidth, 20), salutedName(request, canvas.words()), 14, true,
               kMaroon, Qt::AlignLeft);
    field(canvas, 0, 46, 200, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Date of birth:")),
          dateText(request.born.day, request.born.month, request.born.year, canvas.words()));
    // The three fields share the 510-point width as 200, 120 and 170 points at x 0, 210 and 340.
    field(canvas, 210, 46, 120, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Sex:")),
          text(canvas.words().sex(request.sex)));
    field(canvas, 340, 46, 170, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Counted year:")),
          QString::number(request.countedYear));
    canvas.rule(66);
    return 74;
}

// The small header of a following page.
double runningHeader(Canvas &canvas, const Reading &reading)
{
    canvas.write(0, 0, kDesignWidth, 14, text(kProgramTitle), canvas.font(8, true), kFooterGrey);
    // The name is right-aligned in the 350 points from x 160, leaving the program's title room at
    // the left.
    fittedLine(canvas, QRectF(160, 0, kDesignWidth - 160, 14), salutedName(reading.request, canvas.words()),
               9, true, kMaroon, Qt::AlignRight);
    canvas.rule(17);
    return 26;
}

void footer(Canvas &canvas, QDate printed, int page, int pages)
{
    // Measured from the device's real height, so the footer stays at the page's foot whether the
    // page is A4, Letter or shrunk.
    const double y = canvas.pageHeight() - 14;
    canvas.rule(y - 3);
    const QFont font = canvas.font(7.5);
    // Three texts share one line: the printing date on the left, the program and version in the
    // centre and the page number on the right.
    canvas.write(0, y, kDesignWidth, 12,
                 canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Printed %1"))
                     .arg(dateText(printed.day(), printed.month(), printed.year(), canvas.words())),
                 font, kFooterGrey);
    canvas.write(0, y, kDesignWidth, 12, text(kProgramTitle) + QStringLiteral(" v") + text(kProgramVersion),
                 font, kFooterGrey, Qt::AlignHCenter | Qt::AlignVCenter);
    canvas.write(0, y, kDesignWidth, 12,
                 canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Page %1 of %2")).arg(page).arg(pages),
                 font, kFooterGrey, Qt::AlignRight | Qt::AlignVCenter);
}

// A framed box with a caption, a value and a picture below it.
void pictureBox(Canvas &canvas, double x, double y, double width, const QString &caption,
                const QString &value, std::string_view picture)
{
    // The box is 92 points high: caption from 4 to 16, value from 18 to 34 and a 50-point picture
    // from 37 to 87.
    constexpr double kHeight = 92;
    constexpr double kPicture = 50;
    canvas.frame(x, y, width, kHeight);
    canvas.write(x + 6, y + 4, width - 12, 12, caption, canvas.font(8, true), Qt::black,
                 Qt::AlignHCenter | Qt::AlignVCenter);
    canvas.write(x + 6, y + 18, width - 12, 16, value, canvas.font(11, true), kMaroon,
                 Qt::AlignHCenter | Qt::AlignVCenter);
    canvas.picture(picture, x + (width - kPicture) / 2.0, y + 37, kPicture);
}

double profileSection(Canvas &canvas, const Reading &reading, RuleNotes rules, double y)
{
    const Profile &profile = reading.profile;
    y = heading(canvas, y, ResultPage::kTabTitles[0]);

    constexpr double kGap = 8;
    // Four boxes with three 8-point gaps across 510 points gives (510 − 24) / 4 = 121.5 points
    // each.
    constexpr double kBox = (kDesignWidth - 3 * kGap) / 4.0;
    // The Kua box is drawn by hand in the same frame as pictureBox, with the number in large type
    // where the others have a picture.
    canvas.frame(0, y, kBox, 92);
    canvas.write(6, y + 4, kBox - 12, 12, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Kua number")),
                 canvas.font(8, true), Qt::black, Qt::AlignHCenter | Qt::AlignVCenter);
    canvas.write(6, y + 18, kBox - 12, 70, QString::number(profile.kua), canvas.font(30, true), Qt::black,
                 Qt::AlignCenter);
    pictureBox(canvas, kBox + kGap, y, kBox, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Trigram")),
               text(canvas.words().trigram(profile.trigram)), pictureFile(profile.trigram));
    pictureBox(canvas, 2 * (kBox + kGap), y, kBox,
               canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Element")),
               text(canvas.words().element(profile.element)), pictureFile(profile.element));
    pictureBox(canvas, 3 * (kBox + kGap), y, kBox,
               canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Colour")),
               text(canvas.words().colour(profile.colour)), pictureFile(profile.colour));
    // The 92-point boxes plus an 8-point gap.
    y += 100;

    const QString intro = canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "You are a person of the"));
    const double introWidth = canvas.textWidth(intro, canvas.font(9));
    canvas.write(0, y, introWidth + 1, 16, intro, canvas.font(9), kBlue);
    canvas.write(introWidth + 5, y, 200, 16,
                 canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "%1 Group"))
                     .arg(text(canvas.words().group(profile.group))),
                 canvas.font(11, true), kMaroon);
    y += 22;

    // Why the Kua number leads to this row, where the window says it too:
    // between the group and the element's text.
    const QString notes = ruleNotes(reading.request, canvas.words(), rules);
    // The notes are empty when ruleNotes found nothing to say, and then they take no space.
    if (!notes.isEmpty()) {
        const QFont bold = canvas.font(8.5, true);
        const double notesHeight = canvas.heightOf(kDesignWidth, notes, bold);
        canvas.write(0, y, kDesignWidth, notesHeight + 2, notes, bold, Qt::black,
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        y += notesHeight + 8;
    }

    const QFont body = canvas.font(9);
    // The element's description with its paragraph breaks normalised. Its measured height moves y,
    // so the next section starts below it.
    const QString description = paragraphs(canvas.words().elementText(profile.element));
    const double height = canvas.heightOf(kDesignWidth, description, body);
    canvas.write(0, y, kDesignWidth, height + 2, description, body, Qt::black,
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    return y + height + 10;
}

// The eight aspects and their directions, one row each; the auspicious ones
// with their grid colour.
double aspectList(Canvas &canvas, const DirectionSet &directions, double y)
{
    constexpr double kRow = 15;
    for (const Aspect aspect : kAspects) {
        // Only aspects whose index is below kGoodAspectCount get a colour swatch. The 8-point
        // swatch sits 3.5 points down, which centres it in the 15-point row.
        if (indexOf(aspect) < kGoodAspectCount) {
            canvas.setPen(Qt::black, 0.5);
            canvas.painter().setBrush(qColour(aspectColour(aspect)));
            canvas.painter().drawRect(canvas.rect(0, y + 3.5, 8, 8));
        }
        canvas.write(14, y, 330, kRow, text(canvas.words().aspectCaption(aspect)), canvas.font(8.5, true));
        // The direction for an aspect is found at the aspect's own index in the DirectionSet.
        canvas.write(350, y, 160, kRow, text(canvas.words().direction(directions[indexOf(aspect)])),
                     canvas.font(8.5));
        y += kRow;
    }
    return y;
}

// Where a 3 × 3 grid sits, in points: its top-left corner and the side of one square cell.
struct GridPlacement {
    double left = 0;
    double top = 0;
    double cell = 0;
};

QRectF cellRect(const Canvas &canvas, const GridPlacement &grid, int column, int row)
{
    return canvas.rect(grid.left + column * grid.cell, grid.top + row * grid.cell, grid.cell, grid.cell);
}

// The coloured 3 x 3 grid. A coloured cell also names its aspect, so that
// the grid still reads in black and white.
void directionGrid(Canvas &canvas, const GridPlacement &grid, const GoodCells &cells, const QString &centre)
{
    QPainter &painter = canvas.painter();
    for (const Direction direction : kDirections) {
        const auto [column, row] = kGridPlaces[indexOf(direction)];
        const std::optional<Aspect> aspect = cells[indexOf(direction)];
        const QRectF box = cellRect(canvas, grid, column, row);
        canvas.setPen(Qt::black, 0.75);
        painter.setBrush(aspect ? qColour(aspectColour(*aspect)) : QColor(Qt::white));
        painter.drawRect(box);
        const double x = grid.left + column * grid.cell;
        const double y = grid.top + row * grid.cell;
        // Without an aspect, the direction's name is centred in the whole cell. With one, the name
        // takes the band from 18% to 54% of the cell and the aspect's name the band from 54% to
        // 84%, so the two do not overlap.
        const double nameTop = aspect ? y + grid.cell * 0.18 : y;
        const double nameHeight = aspect ? grid.cell * 0.36 : grid.cell;
        canvas.write(x, nameTop, grid.cell, nameHeight,
                     text(canvas.words().direction(direction, DirectionForm::Short)), canvas.font(10, true),
                     Qt::black, Qt::AlignCenter);
        if (aspect) {
            canvas.write(x + 2, y + grid.cell * 0.54, grid.cell - 4, grid.cell * 0.3,
                         text(canvas.words().aspectName(*aspect)), canvas.font(6.5), Qt::black,
                         Qt::AlignCenter);
        }
    }
    // The centre has no direction, so it is drawn after the loop, white, with the caller's text.
    // The personal map passes an empty string and the house map its trigram.
    const QRectF middle = cellRect(canvas, grid, 1, 1);
    canvas.setPen(Qt::black, 0.75);
    painter.setBrush(Qt::white);
    painter.drawRect(middle);
    canvas.write(grid.left + grid.cell, grid.top + grid.cell, grid.cell, grid.cell, centre,
                 canvas.font(9, true), kMaroon, Qt::AlignCenter);
}

void legend(Canvas &canvas, double x, double y)
{
    canvas.write(x, y, 200, 14, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Colours of the grid")),
                 canvas.font(8, true));
    y += 18;
    // These are the first kGoodAspectCount aspects of kAspects, the same ones that are coloured in
    // the list and the grid. Each gets a 13-point swatch in a 19-point row.
    for (std::size_t i = 0; i < kGoodAspectCount; ++i) {
        const Aspect aspect = kAspects[i];
        canvas.setPen(Qt::black, 0.5);
        canvas.painter().setBrush(qColour(aspectColour(aspect)));
        canvas.painter().drawRect(canvas.rect(x, y + 1, 13, 13));
        canvas.write(x + 20, y, 200, 15,
                     // The Pinyin name stays beside the translated legend.
                     canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "%1 (%2)"))
                         .arg(text(canvas.words().aspectLegend(aspect)), text(aspectName(aspect))),
                     canvas.font(8.5));
        y += 19;
    }
}

double personalDirectionsSection(Canvas &canvas, const Reading &reading, double y)
{
    y = heading(canvas, y, ResultPage::kTabTitles[1]);
    y = aspectList(canvas, reading.profile.directions, y) + 10;
    canvas.write(30, y, 162, 14, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Good Direction Map")),
                 canvas.font(8, true), Qt::black, Qt::AlignHCenter | Qt::AlignVCenter);
    // Cells of 54 points make a 162-point grid from x 30, which matches the width of the caption
    // above it.
    const GridPlacement grid{30, y + 16, 54};
    directionGrid(canvas, grid, reading.profile.goodCells, QString());
    legend(canvas, 260, grid.top + 40);
    // The grid's three rows plus 8 points.
    return grid.top + 3 * grid.cell + 8;
}

double compatibilitySection(Canvas &canvas, const Reading &reading, double y)
{
    const HouseReading &house = reading.house;
    y = heading(canvas, y, ResultPage::kTabTitles[2]);
    constexpr double kBox = 150;
    pictureBox(canvas, 0, y, kBox,
               canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Your House Trigram is:")),
               text(canvas.words().trigram(house.trigram)), pictureFile(house.trigram));
    pictureBox(canvas, kBox + 10, y, kBox,
               canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Your Trigram is:")),
               text(canvas.words().trigram(reading.profile.trigram)), pictureFile(reading.profile.trigram));
    y += 102;

    // Captions stay as source text here and are translated only when drawn, through say.
    std::vector<std::pair<const char *, QString>> rows{
        {EH_TRANSLATE_NOOP("eh::PrintedReading", "Compass Reading"), text(house.compassRange)}};
    // A facing given as a bearing also names its degrees and mountain.
    if (reading.mountain) {
        rows.emplace_back(EH_TRANSLATE_NOOP("eh::PrintedReading", "Bearing"),
                          text(reading.mountain->bearing.text() + "\u00B0"));
        rows.emplace_back(EH_TRANSLATE_NOOP("eh::PrintedReading", "Mountain"),
                          text(mountainText(reading.mountain->mountain)));
    }
    rows.emplace_back(EH_TRANSLATE_NOOP("eh::PrintedReading", "Facing Direction"),
                      text(canvas.words().direction(house.facing, DirectionForm::Hyphenated)));
    rows.emplace_back(EH_TRANSLATE_NOOP("eh::PrintedReading", "Sitting Direction"),
                      text(canvas.words().direction(house.sitting, DirectionForm::Hyphenated)));
    rows.emplace_back(EH_TRANSLATE_NOOP("eh::PrintedReading", "House Trigram Compatibility"),
                      text(canvas.words().ratingCaption(house.rating)));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The last row is always the compatibility rating, which is drawn larger, in bold and in
        // maroon.
        const bool rating = i + 1 == rows.size();
        canvas.write(0, y, 200, 16, canvas.say(rows[i].first), canvas.font(9, true));
        canvas.write(210, y, 300, 16, rows[i].second, canvas.font(rating ? 10 : 9, rating),
                     rating ? kMaroon : QColor(Qt::black));
        y += 17;
    }

    // A bearing this close to an edge may belong to the neighbouring range,
    // which would change the whole house reading.
    if (reading.mountain && reading.mountain->nearEdge()) {
        const QString warning = text(edgeWarningText(*reading.mountain, canvas.words()));
        const QFont body = canvas.font(9);
        const double height = canvas.heightOf(kDesignWidth, warning, body);
        canvas.write(0, y + 2, kDesignWidth, height + 2, warning, body, kMaroon,
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        y += height + 6;
    }
    return y + 8;
}

// "Facing Direction" and "Sitting Direction" outside the grid, beside the
// cell of their direction, and that cell's frame drawn heavy.
void houseMarkers(Canvas &canvas, const GridPlacement &grid, const HouseReading &house)
{
    // Each marker caption gets a 56 × 24-point box, wrapped to two lines if needed.
    constexpr double kWidth = 56;
    constexpr double kHeight = 24;
    const std::array<std::pair<Direction, QString>, 2> markers{
        {{house.facing, text(canvas.words().text(ResultPage::kContext, ResultPage::kFacingMarker))},
         {house.sitting, text(canvas.words().text(ResultPage::kContext, ResultPage::kSittingMarker))}}};
    for (const auto &[direction, caption] : markers) {
        const auto [column, row] = kGridPlaces[indexOf(direction)];
        canvas.setPen(Qt::black, 2.25);
        canvas.painter().setBrush(Qt::NoBrush);
        // A 2.25-point frame drawn after directionGrid, so it lies over the cell's normal
        // 0.75-point border.
        canvas.painter().drawRect(cellRect(canvas, grid, column, row));

        double centreX = grid.left + (column + 0.5) * grid.cell;
        double centreY = grid.top + (row + 0.5) * grid.cell;
        // A marker leaves the grid on the side its cell touches: for column 0 its box spans from
        // grid.left − 59 to grid.left − 3, and a middle column keeps the cell's centre. With
        // grid.left at 62 in directionMapSection, a left marker starts at x 3, inside the page.
        if (column == 0)
            centreX = grid.left - kWidth / 2.0 - 3;
        else if (column == 2)
            centreX = grid.left + 3 * grid.cell + kWidth / 2.0 + 3;
        // Row 0 puts the box from grid.top − 26 to grid.top − 2, above the grid, and row 2 puts it
        // 2 points below. A corner cell moves on both axes, which places the label diagonally
        // outside.
        if (row == 0)
            centreY = grid.top - kHeight / 2.0 - 2;
        else if (row == 2)
            centreY = grid.top + 3 * grid.cell + kHeight / 2.0 + 2;
        canvas.write(centreX - kWidth / 2.0, centreY - kHeight / 2.0, kWidth, kHeight, caption,
                     canvas.font(7.5, true), kMaroon, Qt::AlignCenter | Qt::TextWordWrap);
    }
}

double directionMapSection(Canvas &canvas, const Reading &reading, double y)
{
    const HouseReading &house = reading.house;
    y = heading(canvas, y, ResultPage::kTabTitles[3]);
    y = aspectList(canvas, house.directions, y) + 8;
    // The grid starts 44 points below y: 14 for the caption and room for a 24-point marker above
    // the top row, which ends 2 points over the grid.
    const GridPlacement grid{62, y + 44, 50};
    canvas.write(grid.left, y, 3 * grid.cell, 14,
                 canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Good Direction Map")),
                 canvas.font(8, true), Qt::black, Qt::AlignHCenter | Qt::AlignVCenter);
    directionGrid(canvas, grid, house.goodCells, text(canvas.words().trigram(house.trigram)));
    houseMarkers(canvas, grid, house);
    legend(canvas, 300, grid.top + 30);
    // 30 points below the grid leaves room for a marker under the bottom row, which reaches 26
    // points down.
    return grid.top + 3 * grid.cell + 30;
}

// A star as a disc of its colour, ringed so that the white ones show on
// white paper, with its number written on it.
void starDisc(Canvas &canvas, double x, double y, double size, int star, double points)
{
    // The swatch is read as a colour text by QColor. Its lightness picks the number's colour:
    // white on discs darker than 0.55, black on the rest.
    const std::string_view swatch = starSwatch(star);
    const QColor colour(QString::fromLatin1(swatch.data(), static_cast<qsizetype>(swatch.size())));
    canvas.setPen(QColor(60, 60, 60), 0.6);
    canvas.painter().setBrush(colour);
    canvas.painter().drawEllipse(canvas.rect(x, y, size, size));
    canvas.painter().setBrush(Qt::NoBrush);
    canvas.write(x, y, size, size, QString::number(star), canvas.font(points, true),
                 colour.lightnessF() < 0.55 ? Qt::white : Qt::black, Qt::AlignCenter);
}

// The nine palaces, north at the top as on the direction map: mountain star
// top left, water star top right, period star below them, this year's (Y)
// and this month's (M) stars at the foot.
void starsGrid(Canvas &canvas, const FlyingStarsChart &chart, double left, double top, double cell)
{
    for (std::size_t i = 0; i < kPalaceCount; ++i) {
        const Palace palace = kPalaces[i];
        const PalaceStars &stars = chart.at(palace);
        // kPalaces is laid out row by row, three to a row, so index 4 falls in column 1, row 1.
        const double x = left + static_cast<double>(i % 3) * cell;
        const double y = top + static_cast<double>(i / 3) * cell;
        canvas.setPen(kFrameGrey, 0.75);
        canvas.painter().setBrush(palace == Palace::Centre ? QColor(243, 239, 226) : QColor(Qt::white));
        canvas.painter().drawRect(canvas.rect(x, y, cell, cell));
        canvas.painter().setBrush(Qt::NoBrush);
        QString caption = text(canvas.words().palace(palace));
        const std::optional<Direction> direction = directionOf(palace);
        // A palace with no direction gives an empty optional, which never equals a direction, so
        // such a palace is never marked. Facing is checked before sitting.
        if (direction == chart.facing)
            caption = canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "%1 facing")).arg(caption);
        else if (direction == chart.sitting)
            caption = canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "%1 sitting")).arg(caption);
        canvas.write(x + 4, y + 2, cell - 8, 12, caption, canvas.font(7.5, true));
        const double big = cell * 0.27;
        starDisc(canvas, x + cell * 0.12, y + cell * 0.19, big, stars.mountain, 11);
        starDisc(canvas, x + cell * 0.88 - big, y + cell * 0.19, big, stars.water, 11);
        starDisc(canvas, x + (cell - big) / 2, y + cell * 0.42, big, stars.base, 11);
        const double small = cell * 0.18;
        const double foot = y + cell * 0.77;
        canvas.write(x + 4, foot, cell * 0.2, small, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Y")),
                     canvas.font(7), Qt::black, Qt::AlignRight | Qt::AlignVCenter);
        starDisc(canvas, x + 6 + cell * 0.2, foot, small, stars.annual, 8);
        canvas.write(x + cell * 0.5, foot, cell * 0.2, small,
                     canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "M")), canvas.font(7), Qt::black,
                     Qt::AlignRight | Qt::AlignVCenter);
        starDisc(canvas, x + cell * 0.72, foot, small, stars.monthly, 8);
    }
}

QString starsDateText(const BirthDate &date, const Wording &wording)
{
    return dateText(date.day, date.month, date.year, wording);
}

double flyingStarsSection(Canvas &canvas, const FlyingStarsChart &given, QDate printed, double y)
{
    // A chart without the stars of a date gets those of the printed one.
    const FlyingStarsChart chart
        = given.time.year != 0 ? given : chartOn(given, {printed.day(), printed.month(), printed.year()});
    y = heading(canvas, y, EH_TRANSLATE_NOOP("eh::ResultPage", "Flying Stars"));
    // Names a mountain by its index together with the direction it lies in, through the translated
    // two-part pattern.
    const auto mountain = [&canvas](int index, Direction direction) {
        return canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "%1, %2"))
            .arg(text(mountainText(index)), text(canvas.words().direction(direction)));
    };
    field(canvas, 0, y, 250, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Facing:")),
          mountain(chart.facingMountain, chart.facing));
    field(canvas, 260, y, 250, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Sitting:")),
          mountain(chart.sittingMountain, chart.sitting));
    y += 16;
    // Period 1 starts in kFirstPeriodYear and each period lasts kPeriodYears, so period n starts
    // at kFirstPeriodYear + (n − 1) × kPeriodYears and its last year is that plus kPeriodYears −
    // 1.
    const int firstYear = kFirstPeriodYear + (chart.period - 1) * kPeriodYears;
    field(canvas, 0, y, 250, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Period:")),
          canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "%1 (%2 to %3), completed %4"))
              .arg(chart.period)
              .arg(firstYear)
              .arg(firstYear + kPeriodYears - 1)
              .arg(chart.completed));
    field(canvas, 260, y, 250, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Chart type:")),
          text(canvas.words().chartType(chart.type)));
    y += 18;
    const QFont body = canvas.font(9);
    const QString meaning = text(canvas.words().chartTypeMeaning(chart.type));
    const double meaningHeight = canvas.heightOf(kDesignWidth, meaning, body);
    canvas.write(0, y, kDesignWidth, meaningHeight, meaning, body, Qt::black,
                 Qt::AlignLeft | Qt::TextWordWrap);
    y += meaningHeight + 10;

    const StarTime &time = chart.time;
    // The month's last day is the day before the next month starts. Stepping back one day number
    // lets month and year ends roll over.
    const BirthDate lastDay = astronomy::dateOfDay(astronomy::dayNumber(time.nextMonthStart) - 1);
    // The year is dated from its solar month 0 of time.year, which the text calls Lichun.
    field(canvas, 0, y, kDesignWidth, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Year:")),
          canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "%1 from Lichun, %2: centre star %3"))
              .arg(time.year)
              .arg(starsDateText(solarMonthStart(time.year, 0), canvas.words()),
                   text(canvas.words().starLabel(time.annualCentre))));
    y += 16;
    field(canvas, 0, y, kDesignWidth, canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "Month:")),
          canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "%1 to %2: centre star %3"))
              .arg(starsDateText(time.monthStart, canvas.words()), starsDateText(lastDay, canvas.words()),
                   text(canvas.words().starLabel(time.monthlyCentre))));
    y += 24;

    constexpr double kCell = 110;
    // Three 110-point cells make a 330-point grid, centred with 90 points on each side.
    const double left = (kDesignWidth - 3 * kCell) / 2;
    starsGrid(canvas, chart, left, y, kCell);
    y += 3 * kCell + 12;

    QStringList names;
    // The key names all nine stars by label and name, joined with commas into one paragraph.
    for (int star = 1; star <= 9; ++star)
        names << canvas.say(EH_TRANSLATE_NOOP("eh::PrintedReading", "%1 (%2)"))
                     .arg(text(canvas.words().starLabel(star)), text(canvas.words().starName(star)));
    const QString key
        = canvas
              .say(EH_TRANSLATE_NOOP("eh::PrintedReading",
                                     "In each palace: the mountain (sitting) star top left, the water "
                                     "(facing) star top right, the period star below them; Y this "
                                     "year's star, M this month's. The stars: %1."))
              .arg(names.join(QStringLiteral(", ")));
    const QFont small = canvas.font(8);
    const double keyHeight = canvas.heightOf(kDesignWidth, key, small);
    canvas.write(0, y, kDesignWidth, keyHeight, key, small, Qt::black, Qt::AlignLeft | Qt::TextWordWrap);
    return y + keyHeight;
}

}  // namespace

QPageSize pageSizeOf(Paper paper)
{
    // Any paper but A4 is printed on Letter.
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
}

Paper paperFor(const QProcessEnvironment &environment)
{
    // The first variable that is set and not empty decides, in the order LC_ALL, LC_PAPER, LANG.
    // LANG=en_US.UTF-8 alone gives Letter, while LC_PAPER=de_DE with that LANG gives A4. An empty
    // variable is passed over, and with none set the paper is A4.
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        if (const QString name = environment.value(QString::fromLatin1(variable)); !name.isEmpty())
            return QLocale(name).measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
    }
    return Paper::A4;
}

Paper defaultPaper()
{
    return paperFor(QProcessEnvironment::systemEnvironment());
}

QString pdfFileName(const Reading &reading)
{
    QString name = text(reading.request.name).trimmed();
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    // A name of dots alone would name a folder.
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
        name = QStringLiteral("reading");
    return name + QStringLiteral(".pdf");
}

QString reportTitle(const Reading &reading, const Wording &wording)
{
    // As on the page, where control characters draw nothing; a viewer's
    // title bar or a print queue would take them as they are.
    QString name = text(reading.request.name);
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    // The cleaned name is the pattern's only argument.
    return text(wording.format(
        kContext, EH_TRANSLATE_NOOP("eh::PrintedReading", "Eight House Feng Shui reading for %1"),
        {name.toStdString()}));
}

Status paintReport(const Reading &reading, QPagedPaintDevice &device, QDate printed, const Wording &wording,
                   RuleNotes rules)
{
    QPainter painter;
    // If the painter cannot start on the device, the function returns failure before anything is
    // drawn.
    if (!painter.begin(&device))
        return failure("The report could not be started on this device.");
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The Canvas is built after begin, since its measuring methods use the active painter.
    Canvas canvas(painter, device, wording);

    double y = header(canvas, reading);
    y = profileSection(canvas, reading, rules, y);
    personalDirectionsSection(canvas, reading, y);
    // Counted before the first footer, so each page can show the total.
    const int pages = pageCount(reading);
    footer(canvas, printed, 1, pages);

    // On failure the painter is ended before returning, as for the third page.
    if (!device.newPage()) {
        painter.end();
        return failure("The report's second page could not be started.");
    }
    y = runningHeader(canvas, reading);
    y = compatibilitySection(canvas, reading, y);
    directionMapSection(canvas, reading, y);
    footer(canvas, printed, 2, pages);

    // Only a reading with stars gets the third page, matching pageCount.
    if (reading.stars) {
        if (!device.newPage()) {
            painter.end();
            return failure("The report's third page could not be started.");
        }
        y = runningHeader(canvas, reading);
        flyingStarsSection(canvas, *reading.stars, printed, y);
        footer(canvas, printed, 3, pages);
    }

    // A device that cannot finish the output fails the whole report.
    if (!painter.end())
        return failure("The report could not be finished.");
    return Done{};
}

Result<QByteArray> reportPdf(const Reading &reading, Paper paper, QDate printed, const Wording &wording,
                             RuleNotes rules)
{
    // The PDF is built in memory first.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in this block and is destroyed before the buffer's bytes are read.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        // Margins of 15 mm on every side; the Canvas centres and, if needed, scales the design
        // within the area inside them.
        writer.setPageLayout(QPageLayout(pageSizeOf(paper), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        writer.setTitle(reportTitle(reading, wording));
        writer.setCreator(text(kProgramTitle) + QLatin1Char(' ') + text(kProgramVersion));
        const Status painted = paintReport(reading, writer, printed, wording, rules);
        if (!painted)
            return painted.error();
    }
    // An empty buffer after painting counts as a failure rather than as a valid file.
    if (buffer.data().isEmpty())
        return failure("The PDF document came out empty.");
    return buffer.data();
}

Status writeReportPdf(const Reading &reading, const QString &path, Paper paper, QDate printed,
                      const Wording &wording, RuleNotes rules, ReadOnlyFile readOnly)
{
    // The whole PDF is made before the file is touched, so when painting fails nothing is written
    // and any existing file at path stays as it was.
    const Result<QByteArray> pdf = reportPdf(reading, paper, printed, wording, rules);
    if (!pdf)
        return pdf.error();
    return writeFileAtomically(path, *pdf, readOnly);
}

}  // namespace eh

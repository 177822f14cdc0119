#include "stars_page.h"

#include <QDateEdit>
#include <QLabel>
#include <QPainter>

#include "language.h"
#include "translate_noop.h"
#include "twips.h"
#include "widgets.h"
#include "year_start.h"

namespace eh {

namespace {

// std::string and the tables' string_views alike.
QString text(std::string_view value)
{
    return QString::fromUtf8(value);
}

// The date as the schools' notes write it, in the reader's language.
QString dateText(const BirthDate &date)
{
    const Wording &words = readerWording();
    return text(words.format("eh::Schools", EH_TRANSLATE_NOOP("eh::Schools", "%1 %2 %3"),
                             {std::to_string(date.day), words.month(date.month), std::to_string(date.year),
                              std::to_string(date.month)}));
}

// A star's name as "7赤" with its number and colour held together: Chinese
// may otherwise break the line between them. A word joiner goes between a
// digit and a letter that follows it; names with a space are left alone.
QString unbrokenStarLabel(int star)
{
    const QString label = text(readerWording().starLabel(star));
    QString joined;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (i > 0 && label.at(i - 1).isDigit() && !label.at(i).isDigit() && !label.at(i).isSpace())
            joined += QChar(0x2060);
        joined += label.at(i);
    }
    return joined;
}

QString mountainWithDirection(int mountain, Direction direction)
{
    return StarsPage::tr("%1, %2").arg(text(mountainText(mountain)),
                                       text(readerWording().direction(direction)));
}

// A star as a disc of its colour with its number on it, in black or white,
// whichever reads on the colour; a dark ring keeps the white stars visible.
void drawStar(QPainter &painter, const QRectF &disc, int star, double pointSize)
{
    const QColor colour(
        QString::fromLatin1(starSwatch(star).data(), static_cast<qsizetype>(starSwatch(star).size())));
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.0));
    painter.setBrush(colour);
    painter.drawEllipse(disc);
    painter.setPen(colour.lightnessF() < 0.55 ? Qt::white : Qt::black);
    QFont font = verdana(pointSize, true);
    painter.setFont(font);
    painter.drawText(disc, Qt::AlignCenter, QString::number(star));
}

constexpr int kPalaceSize = 1650;  // twips
constexpr int kGridLeft = 240;
constexpr int kGridTop = 150;

}  // namespace

StarPalace::StarPalace(Palace palace, QWidget *parent)
    : QWidget(parent)
    , palace_(palace)
{
    setObjectName(QStringLiteral("palace_") + text(palaceShortName(palace)));
}

void StarPalace::setChart(const FlyingStarsChart &chart)
{
    stars_ = chart.at(palace_);
    caption_ = text(readerWording().palace(palace_));
    const std::optional<Direction> direction = directionOf(palace_);
    if (direction == chart.facing)
        caption_ = tr("%1 facing").arg(caption_);
    else if (direction == chart.sitting)
        caption_ = tr("%1 sitting").arg(caption_);
    const auto star = [](int number) { return text(readerWording().starLabel(number)); };
    // A chart without a date has no year's and month's stars.
    if (stars_.annual == 0)
        setAccessibleName(tr("%1: mountain star %2, water star %3, period star %4")
                              .arg(caption_, star(stars_.mountain), star(stars_.water), star(stars_.base)));
    else
        setAccessibleName(
            tr("%1: mountain star %2, water star %3, period star %4, this year %5, this month %6")
                .arg(caption_, star(stars_.mountain), star(stars_.water), star(stars_.base),
                     star(stars_.annual), star(stars_.monthly)));
    setToolTip(accessibleName());
    update();
}

void StarPalace::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.0));
    painter.setBrush(palace_ == Palace::Centre ? QColor(0xF3, 0xEF, 0xE2) : QColor(0xFB, 0xFA, 0xF5));
    painter.drawRect(box);
    if (stars_.base == 0)
        return;

    const double w = box.width();
    const double h = box.height();
    painter.setPen(Qt::black);
    painter.setFont(verdana(7, true));
    painter.drawText(QRectF(4, 2, w - 8, h * 0.16), Qt::AlignLeft | Qt::AlignVCenter, caption_);

    const double big = h * 0.27;
    drawStar(painter, QRectF(w * 0.12, h * 0.19, big, big), stars_.mountain, 10);
    drawStar(painter, QRectF(w * 0.88 - big, h * 0.19, big, big), stars_.water, 10);
    drawStar(painter, QRectF((w - big) / 2, h * 0.42, big, big), stars_.base, 10);

    if (stars_.annual == 0)
        return;
    const double small = h * 0.19;
    painter.setPen(Qt::black);
    painter.setFont(verdana(6.5));
    const double footTop = h * 0.76;
    painter.drawText(QRectF(4, footTop, w * 0.2, small), Qt::AlignRight | Qt::AlignVCenter, tr("Y"));
    drawStar(painter, QRectF(4 + w * 0.2 + 2, footTop, small, small), stars_.annual, 7.5);
    painter.setPen(Qt::black);
    painter.setFont(verdana(6.5));
    painter.drawText(QRectF(w * 0.5, footTop, w * 0.2, small), Qt::AlignRight | Qt::AlignVCenter, tr("M"));
    drawStar(painter, QRectF(w * 0.7 + 2, footTop, small, small), stars_.monthly, 7.5);
}

StarsPage::StarsPage(QWidget *parent)
    : QFrame(parent)
{
    buildLayout();
    connect(dteStars_, &QDateEdit::dateChanged, this, &StarsPage::showDate);
}

void StarsPage::buildLayout()
{
    setObjectName(QStringLiteral("fraStars"));
    setAutoFillBackground(true);
    for (std::size_t i = 0; i < kPalaceCount; ++i) {
        palaces_[i] = new StarPalace(kPalaces[i], this);
        palaces_[i]->setGeometry(twipsRect(kGridLeft + static_cast<int>(i % 3) * kPalaceSize,
                                           kGridTop + static_cast<int>(i / 3) * kPalaceSize, kPalaceSize,
                                           kPalaceSize));
    }
    const int left = kGridLeft + 3 * kPalaceSize + 240;
    const int width = 9450 - left - 180;
    const auto label = [&](const QString &name, int top, int height, bool bold) {
        auto *created = plainLabel(QString(), this);
        created->setObjectName(name);
        created->setGeometry(twipsRect(left, top, width, height));
        created->setFont(verdana(8.25, bold));
        created->setWordWrap(true);
        created->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return created;
    };
    lblStarsFacing_ = label(QStringLiteral("lblStarsFacing"), 150, 225, true);
    lblStarsSitting_ = label(QStringLiteral("lblStarsSitting"), 390, 225, true);
    lblStarsPeriod_ = label(QStringLiteral("lblStarsPeriod"), 630, 225, true);
    lblStarsType_ = label(QStringLiteral("lblStarsType"), 900, 225, true);
    lblStarsMeaning_ = label(QStringLiteral("lblStarsMeaning"), 1140, 1020, false);

    auto *dateCaption = label(QStringLiteral("lblStarsDate"), 2280, 225, true);
    dateCaption->setText(tr("Stars of the year and month of:"));
    dteStars_ = new QDateEdit(this);
    dteStars_->setObjectName(QStringLiteral("dteStars"));
    dteStars_->setGeometry(twipsRect(left, 2520, 2100, 315));
    // The date written the reader's way, with the month names of the
    // language the windows speak rather than of the system's locale.
    dteStars_->setLocale(QLocale(currentLanguage()));
    dteStars_->setDisplayFormat(
        tr("d MMMM yyyy", "date format of the stars' date, as QDate::toString takes it"));
    dteStars_->setCalendarPopup(true);
    dteStars_->setDateRange(QDate(kFirstStarsDateYear, 1, 1), QDate(kLastStarsDateYear, 12, 31));
    dteStars_->setFont(verdana());
    dteStars_->setAccessibleName(tr("Date of the year's and the month's stars"));
    dateCaption->setBuddy(dteStars_);

    lblStarsYear_ = label(QStringLiteral("lblStarsYear"), 2910, 450, false);
    lblStarsMonth_ = label(QStringLiteral("lblStarsMonth"), 3390, 450, false);
    lblStarsKey_ = label(QStringLiteral("lblStarsKey"), 3900, 1350, false);
    lblStarsKey_->setFont(verdana(7));
    QString key = tr("In each palace: the mountain (sitting) star top left, the water (facing) star top "
                     "right, the period star below them; Y this year's star, M this month's.");
    QStringList names;
    for (int star = 1; star <= 9; ++star)
        names << tr("%1 %2").arg(unbrokenStarLabel(star),
                                 QStringLiteral("(") + text(readerWording().starName(star))
                                     + QLatin1Char(')'));
    lblStarsKey_->setText(key + QLatin1Char(' ') + names.join(QStringLiteral(", ")) + QLatin1Char('.'));
}

void StarsPage::showChart(const FlyingStarsChart &natal, const QDate &on)
{
    natal_ = natal;
    lblStarsFacing_->setText(tr("Facing: %1").arg(mountainWithDirection(natal.facingMountain, natal.facing)));
    lblStarsSitting_->setText(
        tr("Sitting: %1").arg(mountainWithDirection(natal.sittingMountain, natal.sitting)));
    const int firstYear = kFirstPeriodYear + (natal.period - 1) * kPeriodYears;
    lblStarsPeriod_->setText(tr("Period %1 (%2 to %3), completed %4")
                                 .arg(natal.period)
                                 .arg(firstYear)
                                 .arg(firstYear + kPeriodYears - 1)
                                 .arg(natal.completed));
    lblStarsType_->setText(tr("Chart type: %1").arg(text(readerWording().chartType(natal.type))));
    lblStarsMeaning_->setText(text(readerWording().chartTypeMeaning(natal.type)));
    if (on.isValid() && !isStarsDate({on.day(), on.month(), on.year()})) {
        showWithoutDate(on);
        return;
    }
    const QDate date = on.isValid() ? on : dteStars_->date();
    if (dteStars_->date() == date)
        showDate(date);
    else
        dteStars_->setDate(date);  // shows it through dateChanged
}

void StarsPage::showWithoutDate(const QDate &today)
{
    // A clock far off would give the stars of a year the calendar is not
    // computed for: the natal chart alone, until the user picks a date.
    chart_ = natal_;
    for (StarPalace *palace : palaces_)
        palace->setChart(chart_);
    lblStarsYear_->setText(tr("This computer's date, %1, lies outside the years %2 to %3 for which the "
                              "year's and the month's stars are computed: choose a date above.")
                               .arg(today.toString(Qt::ISODate))
                               .arg(kFirstStarsDateYear)
                               .arg(kLastStarsDateYear));
    lblStarsMonth_->clear();
}

void StarsPage::showDate(const QDate &on)
{
    chart_ = chartOn(natal_, {on.day(), on.month(), on.year()});
    for (StarPalace *palace : palaces_)
        palace->setChart(chart_);
    const StarTime &time = chart_.time;
    lblStarsYear_->setText(
        tr("Year %1 from Lichun, %2: centre star %3")
            .arg(time.year)
            .arg(dateText(solarMonthStart(time.year, 0)), unbrokenStarLabel(time.annualCentre)));
    const BirthDate lastDay = astronomy::dateOfDay(astronomy::dayNumber(time.nextMonthStart) - 1);
    lblStarsMonth_->setText(
        tr("Month %1 to %2: centre star %3")
            .arg(dateText(time.monthStart), dateText(lastDay), unbrokenStarLabel(time.monthlyCentre)));
}

}  // namespace eh

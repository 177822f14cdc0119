#include "input_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "birth_date.h"
#include "fit_text.h"
#include "flying_stars.h"
#include "house.h"
#include "language.h"
#include "mountains.h"
#include "names.h"
#include "request.h"
#include "services.h"
#include "translate_noop.h"
#include "twips.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

namespace {
QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The decimal separator of the window's language ("," in German).
QString windowDecimalPoint()
{
    return QLocale(currentLanguage()).decimalPoint();
}

// A bearing as the window shows it: "183,5" in German.
QString shownBearing(const Bearing &bearing)
{
    return QString::fromStdString(bearing.text()).replace(QLatin1Char('.'), windowDecimalPoint());
}

// The bearing typed, in degrees, or a mountain chosen by its name, which
// stands for the bearing of its middle. The decimal separator may be the
// window language's or the system's as well as the dot.
std::optional<Bearing> typedBearing(const QString &text)
{
    QString written = text.trimmed();
    for (const QString &separator : {windowDecimalPoint(), QLocale().decimalPoint()})
        written.replace(separator, QStringLiteral("."));
    const QByteArray typed = written.toUtf8();
    const std::string_view view(typed.constData(), static_cast<std::size_t>(typed.size()));
    if (const auto tenths = parseBearingTenths(view))
        return Bearing::ofTenths(*tenths);
    if (const auto mountain = mountainNamed(view))
        return Bearing::ofTenths(*mountain * kMountainWidth);
    return std::nullopt;
}
}  // namespace

InputWindow::InputWindow(Services &services, WebLinks &links)
    : services_(services)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    buildLayout();
    setUpKeyboardAndNames(links);
    fillLists();
    fitEveryText(*this);
    // A first choice grown for a longer word pushes the second to the right,
    // keeping the layout's gap between them.
    if (const int end = optSex_[0]->geometry().right() + 1; optSex_[1]->x() < end)
        optSex_[1]->move(end + twips(135), optSex_[1]->y());
    centreOnScreen(this);

    connect(cmdProceed_, &QPushButton::clicked, this, &InputWindow::proceed);
    connect(cmdOpen_, &QPushButton::clicked, this, &InputWindow::openRequested);
    connect(cmdSettings_, &QPushButton::clicked, this, &InputWindow::settingsRequested);
    connect(txtBearing_, &QLineEdit::textEdited, this, &InputWindow::bearingEdited);
    // Choosing a range by hand leaves a bearing that no longer fits behind.
    connect(cboCompass_, &QComboBox::activated, this, [this](int index) {
        const auto bearing = typedBearing(txtBearing_->text());
        if (bearing && compassIndexForBearing(bearing->tenths()) != index)
            txtBearing_->clear();
    });
    connect(forumLink_, &LinkLabel::clicked, this, [&links] { links.openForumHome(); });
    connect(lblCobrand_, &LinkLabel::clicked, this, [&links] { links.openCoBrandPage(); });
    connect(lblFullBrand_, &LinkLabel::clicked, this, [&links] { links.openFullBrandPage(); });
}

void InputWindow::fillLists()
{
    // Each list filled in one go: item by item, every insertion is announced.
    QStringList days;
    for (int day = 1; day <= kDaysListed; ++day)
        days.append(QString::number(day));
    cboDate_->addItems(days);
    QStringList months;
    for (int month = 1; month <= static_cast<int>(kMonthCount); ++month)
        months.append(QString::fromStdString(readerWording().month(month)));
    cboMonth_->addItems(months);
    QStringList years;
    for (int year = kFirstListedYear; year <= kLastListedYear; ++year)
        years.append(QString::number(year));
    cboYear_->addItems(years);
    QStringList ranges;
    for (const House &house : kHouses)
        ranges.append(toQString(house.compassRange));
    cboCompass_->addItems(ranges);

    cboDate_->setCurrentIndex(0);
    cboMonth_->setCurrentIndex(0);
    cboYear_->setCurrentIndex(0);
    cboCompass_->setCurrentIndex(0);
    optSex_[0]->setChecked(true);
}

void InputWindow::showMessage(const QString &text, bool critical)
{
    services_.showMessage(this,
                          {programTitle(), text, critical ? MessageIcon::Critical : MessageIcon::Information,
                           MessageButtons::Ok});
}

Result<ReadingRequest> InputWindow::validateInput()
{
    const QByteArray name = txtName_->text().toUtf8();
    RequestFields fields;
    fields.name = std::string_view(name.constData(), static_cast<std::size_t>(name.size()));
    fields.born = BirthDate{cboDate_->currentIndex() + 1, cboMonth_->currentIndex() + 1,
                            cboYear_->currentText().toInt()};
    if (optSex_[0]->isChecked() || optSex_[1]->isChecked())
        fields.sex = optSex_[0]->isChecked() ? Sex::Male : Sex::Female;
    fields.compassIndex = cboCompass_->currentIndex();
    fields.rules = rules_;
    if (!txtBearing_->text().trimmed().isEmpty()) {
        fields.bearing = typedBearing(txtBearing_->text());
        if (!fields.bearing)
            fields.compassIndex = failure(
                tr("Please enter the bearing in degrees, at least 0 and below 360, with at most one "
                   "decimal, such as 183.5, or the name of one of the 24 mountains, such as Wu")
                    .toStdString(),
                InputField::Facing);
    }

    const QString completed = txtCompleted_->text().trimmed();
    if (!completed.isEmpty()) {
        bool isNumber = false;
        const int year = completed.toInt(&isNumber);
        if (!isNumber || completed.size() != 4 || !completed.front().isDigit()) {
            showMessage(tr("Please enter the year the house was completed as four digits, such as 2024"),
                        true);
            txtCompleted_->setFocus();
            return failure(
                EH_TRANSLATE_NOOP("eh::Request", "The year the house was completed is not four digits"),
                InputField::Completed);
        }
        fields.completedYear = year;
    }

    Result<ReadingRequest> request = validateRequest(fields);
    if (!request) {
        const Error &error = request.error();
        // A name or sex problem stops the user (critical); a date is a slip.
        showMessage(translatedError("eh::Request", error), error.field != InputField::BirthDate);
        if (error.field == InputField::Name)
            txtName_->setFocus();
        else if (error.field == InputField::Sex)
            cmdProceed_->setFocus();
        else if (error.field == InputField::Facing
                 && !(txtBearing_->text().isEmpty() && txtCompleted_->text().trimmed().isEmpty()))
            txtBearing_->setFocus();
        else if (error.field == InputField::Completed)
            txtCompleted_->setFocus();
    }
    return request;
}

void InputWindow::bearingEdited(const QString &text)
{
    if (const auto bearing = typedBearing(text))
        cboCompass_->setCurrentIndex(compassIndexForBearing(bearing->tenths()));
}

void InputWindow::proceed()
{
    if (const Result<ReadingRequest> request = validateInput())
        Q_EMIT readingRequested(*request);
}

void InputWindow::showOpenedValues(const ReadingRequest &request)
{
    txtName_->setText(QString::fromStdString(request.name));
    optSex_[request.sex == Sex::Male ? 0 : 1]->setChecked(true);
    // A value that is not an entry of its list leaves the list's choice as it is.
    const auto select = [](QComboBox *list, const QString &text) {
        if (const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); index >= 0)
            list->setCurrentIndex(index);
    };
    select(cboMonth_, QString::fromStdString(readerWording().month(request.born.month)));
    select(cboDate_, QString::number(request.born.day));
    select(cboYear_, QStringLiteral("%1").arg(request.countedYear, 4, 10, QLatin1Char('0')));
    if (request.compassIndex >= 0 && request.compassIndex < cboCompass_->count())
        cboCompass_->setCurrentIndex(request.compassIndex);
    txtBearing_->setText(request.bearing ? shownBearing(*request.bearing) : QString());
    txtCompleted_->setText(request.completedYear ? QString::number(*request.completedYear) : QString());
}

void InputWindow::bringOfferToFront(bool fullBrand)
{
    (fullBrand ? lblFullBrand_ : lblCobrand_)->raise();
    offerInFrontTakesFocus();
}

void InputWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closedByUser();
}

}  // namespace eh

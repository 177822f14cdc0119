#include "input_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "birth_date.h"
#include "house.h"
#include "names.h"
#include "request.h"
#include "services.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

namespace {
QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

InputWindow::InputWindow(Services &services, WebLinks &links)
    : services_(services)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    buildLayout();
    fillLists();
    centreOnScreen(this);

    connect(cmdProceed, &QPushButton::clicked, this, &InputWindow::proceed);
    connect(cmdOpen, &QPushButton::clicked, this, &InputWindow::openRequested);
    connect(Label14, &LinkLabel::clicked, this, [&links] { links.OpenForumHome(); });
    connect(lblCobrand, &LinkLabel::clicked, this, [&links] { links.OpenCoBrandPage(); });
    connect(lblFullBrand, &LinkLabel::clicked, this, [&links] { links.OpenFullBrandPage(); });
}

void InputWindow::fillLists()
{
    for (int day = 1; day <= kDaysListed; ++day)
        cboDate->addItem(QString::number(day));
    for (int month = 1; month <= static_cast<int>(kMonthCount); ++month)
        cboMonth->addItem(toQString(monthName(month)));
    for (int year = kFirstListedYear; year <= kLastListedYear; ++year)
        cboYear->addItem(QString::number(year));
    for (const House &house : kHouses)
        cboCompass->addItem(toQString(house.compassRange));

    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
    cboCompass->setCurrentIndex(0);
    optSex[0]->setChecked(true);
}

void InputWindow::showMessage(const QString &text, bool critical)
{
    services_.showMessage(this,
                          {programTitle(), text, critical ? MessageIcon::Critical : MessageIcon::Information,
                           MessageButtons::Ok});
}

Result<ReadingRequest> InputWindow::validateInput()
{
    const QByteArray name = txtName->text().toUtf8();
    RequestFields fields;
    fields.name = std::string_view(name.constData(), static_cast<std::size_t>(name.size()));
    fields.born = BirthDate{cboDate->currentIndex() + 1, cboMonth->currentIndex() + 1,
                            cboYear->currentText().toInt()};
    if (optSex[0]->isChecked() || optSex[1]->isChecked())
        fields.sex = optSex[0]->isChecked() ? Sex::Male : Sex::Female;
    fields.compassIndex = cboCompass->currentIndex();

    Result<ReadingRequest> request = validateRequest(fields);
    if (!request) {
        const Error &error = request.error();
        // A name or sex problem stops the user (critical); a date is a slip.
        showMessage(toQString(error.message), error.field != InputField::BirthDate);
        if (error.field == InputField::Name)
            txtName->setFocus();
        else if (error.field == InputField::Sex)
            cmdProceed->setFocus();
    }
    return request;
}

void InputWindow::proceed()
{
    if (const Result<ReadingRequest> request = validateInput())
        Q_EMIT readingRequested(*request);
}

void InputWindow::showOpenedValues(const ReadingRequest &request)
{
    txtName->setText(QString::fromStdString(request.name));
    optSex[request.sex == Sex::Male ? 0 : 1]->setChecked(true);
    // A value that is not an entry of its list leaves the list's choice as it is.
    const auto select = [](QComboBox *list, const QString &text) {
        if (const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); index >= 0)
            list->setCurrentIndex(index);
    };
    select(cboMonth, toQString(monthName(request.born.month)));
    select(cboDate, QString::number(request.born.day));
    select(cboYear, QStringLiteral("%1").arg(request.countedYear, 4, 10, QLatin1Char('0')));
    if (request.compassIndex >= 0 && request.compassIndex < cboCompass->count())
        cboCompass->setCurrentIndex(request.compassIndex);
}

void InputWindow::bringOfferToFront(bool fullBrand)
{
    (fullBrand ? lblFullBrand : lblCobrand)->raise();
}

void InputWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closedByUser();
}

}  // namespace eh

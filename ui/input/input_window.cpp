#include "input_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "birth_date.h"
#include "house.h"
#include "input_messages.h"
#include "kua.h"
#include "program.h"
#include "services.h"
#include "widgets.h"

namespace eh {

namespace {
QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

InputWindow::InputWindow(Program &program)
    : program_(program)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    buildLayout();
    fillLists();

    connect(cmdProceed, &QPushButton::clicked, this, &InputWindow::proceed);
    connect(cmdOpen, &QPushButton::clicked, this, [this] { program_.openReading(); });
    connect(Label14, &LinkLabel::clicked, this, [this] { program_.links().OpenForumHome(); });
    connect(lblCobrand, &LinkLabel::clicked, this, [this] { program_.links().OpenCoBrandPage(); });
    connect(lblFullBrand, &LinkLabel::clicked, this, [this] { program_.links().OpenFullBrandPage(); });
}

void InputWindow::fillLists()
{
    for (int day = 1; day <= kDaysListed; ++day)
        cboDate->addItem(QString::number(day));
    for (std::string_view month : kMonthNames)
        cboMonth->addItem(toQString(month));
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
    program_.services().showMessage(this,
                                    {QStringLiteral("Zephyr Eight House Feng Shui"), text,
                                     critical ? MessageIcon::Critical : MessageIcon::Information,
                                     MessageButtons::Ok});
}

bool InputWindow::ValidateInput()
{
    if (txtName->text().isEmpty()) {
        showMessage(toQString(kEnterYourName), true);
        txtName->setFocus();
        return false;
    }
    const int year = cboYear->currentText().toInt();
    if (const auto problem
        = CheckBirthDate(cboDate->currentIndex() + 1, cboMonth->currentIndex() + 1, year)) {
        showMessage(toQString(*problem), false);
        return false;
    }
    if (!optSex[0]->isChecked() && !optSex[1]->isChecked()) {
        showMessage(toQString(kSpecifyYourSex), true);
        cmdProceed->setFocus();
        return false;
    }
    return true;
}

void InputWindow::proceed()
{
    if (!ValidateInput())
        return;
    Reading request;
    request.name = txtName->text().trimmed().toStdString();
    request.sex = optSex[0]->isChecked() ? "Male" : "Female";
    request.day = cboDate->currentText().trimmed().toStdString();
    request.month = cboMonth->currentText().trimmed().toStdString();
    request.year = cboYear->currentText().trimmed().toStdString();
    request.compassIndex = static_cast<std::int16_t>(cboCompass->currentIndex());
    request.year = KuaYear(request.year, request.month);
    program_.requestReading(request);
}

void InputWindow::showOpenedValues(const QString &name, bool male, const QString &month, const QString &day,
                                   const QString &year, int compassIndex)
{
    txtName->setText(name);
    optSex[male ? 0 : 1]->setChecked(true);
    // A value that is not an entry of its list leaves the list's choice as it is.
    const auto select = [](QComboBox *list, const QString &text) {
        if (const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); index >= 0)
            list->setCurrentIndex(index);
    };
    select(cboMonth, month);
    select(cboDate, day);
    select(cboYear, year);
    if (compassIndex >= 0 && compassIndex < cboCompass->count())
        cboCompass->setCurrentIndex(compassIndex);
}

void InputWindow::bringOfferToFront(bool fullBrand)
{
    (fullBrand ? lblFullBrand : lblCobrand)->raise();
}

void InputWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    program_.windowClosing(this);
}

}  // namespace eh

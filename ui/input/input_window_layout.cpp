// The fixed layout of the input window, in twips (left, top, width, height);
// controls inside fraDetails and fraFullBrand are placed relative to it.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "input_window.h"
#include "offer_texts.h"
#include "twips.h"
#include "widgets.h"

namespace eh {

namespace {
QLabel *boldLabel(QWidget *parent, const QString &name, const QString &text, QRect rect)
{
    auto *label = plainLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setFont(verdana(8.25, true));
    label->setWordWrap(true);
    return label;
}
}  // namespace

void InputWindow::buildLayout()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(titleBarText());
    setFixedSize(twipsSize(7050, 5310));
    setFont(verdana());

    Label14
        = new LinkLabel(QStringLiteral("Click here to visit our Feng Shui discussion forum and share your "
                                       "experiences with other readers"),
                        this);
    place(Label14, QStringLiteral("Label14"), 1043, 0, 4965, 435);
    Label14->setFont(verdana(8.25, true));
    Label14->setAlignment(Qt::AlignCenter);
    setBackground(Label14, Qt::white);
    QFont underlined = Label14->font();
    underlined.setUnderline(true);
    Label14->setFont(underlined);

    cmdOpen = new QPushButton(QStringLiteral("&Open Previously Saved Reading"), this);
    place(cmdOpen, QStringLiteral("cmdOpen"), 2070, 600, 4845, 375);
    cmdOpen->setFont(verdana(9, true));

    boldLabel(
        this, QStringLiteral("lblLabel_5"),
        QStringLiteral("Eight House Feng Shui or Eight Mansions Feng Shui shows the good and bad directions "
                       "that are specific to a house and determines your compatibility with such a place "
                       "of living. This helps you improve your productivity and lead a better quality of "
                       "life."),
        twipsRect(240, 900, 1635, 3375))
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *fraDetails = new QGroupBox(QStringLiteral("Your Details Please"), this);
    place(fraDetails, QStringLiteral("fraDetails"), 2070, 1140, 4845, 3255);
    fraDetails->setFont(verdana(8.25, true));

    boldLabel(fraDetails, QStringLiteral("lblLabel_0"), QStringLiteral("Name"),
              twipsRect(720, 450, 555, 195));
    txtName = new QLineEdit(fraDetails);
    place(txtName, QStringLiteral("txtName"), 1560, 390, 3105, 300);

    boldLabel(fraDetails, QStringLiteral("lblLabel_1"), QStringLiteral("Birth Date"),
              twipsRect(300, 855, 975, 195));
    cboDate = new QComboBox(fraDetails);
    place(cboDate, QStringLiteral("cboDate"), 1530, 795, 645, 315);
    cboMonth = new QComboBox(fraDetails);
    place(cboMonth, QStringLiteral("cboMonth"), 2235, 795, 1305, 315);
    cboYear = new QComboBox(fraDetails);
    place(cboYear, QStringLiteral("cboYear"), 3600, 795, 1095, 315);

    boldLabel(fraDetails, QStringLiteral("lblLabel_2"), QStringLiteral("Sex"),
              twipsRect(870, 1230, 360, 195));
    optSex[0] = new QRadioButton(QStringLiteral("Male"), fraDetails);
    place(optSex[0], QStringLiteral("optSex_0"), 1560, 1230, 735, 225);
    optSex[1] = new QRadioButton(QStringLiteral("Female"), fraDetails);
    place(optSex[1], QStringLiteral("optSex_1"), 2430, 1230, 915, 225);
    sexGroup_ = new QButtonGroup(this);
    sexGroup_->addButton(optSex[0], 0);
    sexGroup_->addButton(optSex[1], 1);

    boldLabel(fraDetails, QStringLiteral("lblLabel_3"),
              QStringLiteral("Enter the Compass Range of the House"), twipsRect(180, 1560, 3780, 195));
    boldLabel(
        fraDetails, QStringLiteral("lblLabel_4"),
        QStringLiteral("(Take this reading standing with your back to the facing direction of the house)"),
        twipsRect(180, 1875, 4455, 435));
    cboCompass = new QComboBox(fraDetails);
    place(cboCompass, QStringLiteral("cboCompass"), 1560, 2310, 1695, 315);

    cmdProceed = new QPushButton(QStringLiteral("&Get My Eight House Feng Shui Reading"), fraDetails);
    place(cmdProceed, QStringLiteral("cmdProceed"), 240, 2760, 4425, 375);
    cmdProceed->setFont(verdana(8.25, true));

    for (QWidget *plain : std::initializer_list<QWidget *>{txtName, cboDate, cboMonth, cboYear, cboCompass,
                                                           optSex[0], optSex[1]})
        plain->setFont(verdana());

    auto *fraFullBrand = new QGroupBox(this);
    place(fraFullBrand, QStringLiteral("fraFullBrand"), 30, 4440, 7005, 855);
    const auto offer = [&](const QString &name, const QString &text) {
        auto *label = new LinkLabel(text, fraFullBrand);
        place(label, name, 60, 165, 6825, 615);
        label->setFont(verdana(8.25, true));
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        setBackground(label, palette().color(QPalette::Window));
        return label;
    };
    lblCobrand = offer(QStringLiteral("lblCobrand"), coBrandOfferText());
    lblFullBrand = offer(QStringLiteral("lblFullBrand"), fullBrandOfferText());

    // Tab order of the form: name, the lists, the compass, then the button.
    setTabOrder(txtName, cboDate);
    setTabOrder(cboDate, cboMonth);
    setTabOrder(cboMonth, cboYear);
    setTabOrder(cboYear, cboCompass);
    setTabOrder(cboCompass, cmdProceed);
    setTabOrder(cmdProceed, optSex[0]);
    setTabOrder(optSex[0], cmdOpen);
}

}  // namespace eh

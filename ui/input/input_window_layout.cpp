// The fixed layout of the input window, in twips (left, top, width, height);
// controls inside fraDetails and fraFullBrand are placed relative to it.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "fit_text.h"
#include "group_frame_style.h"
#include "input_window.h"
#include "language.h"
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
    setFixedSize(twipsSize(7050, 5730));
    setFont(verdana());

    forumLink_ = new LinkLabel(tr("Click here to visit our Feng Shui discussion forum and share your "
                                  "experiences with other readers"),
                               this);
    place(forumLink_, QStringLiteral("Label14"), 1043, 0, 4965, 435);
    forumLink_->setFont(verdana(8.25, true));
    forumLink_->setAlignment(Qt::AlignCenter);
    setBackground(forumLink_, Qt::white);
    QFont underlined = forumLink_->font();
    underlined.setUnderline(true);
    forumLink_->setFont(underlined);

    cmdOpen_ = new QPushButton(tr("&Open Previously Saved Reading"), this);
    place(cmdOpen_, QStringLiteral("cmdOpen"), 2070, 600, 4845, 375);
    cmdOpen_->setFont(verdana(9, true));
    cmdSettings_ = new QPushButton(tr("&Settings\u2026"), this);
    place(cmdSettings_, QStringLiteral("cmdSettings"), 240, 600, 1635, 375);
    cmdSettings_->setFont(verdana(8.25, true));

    boldLabel(this, QStringLiteral("lblLabel_5"),
              tr("Eight House Feng Shui or Eight Mansions Feng Shui shows the good and bad directions "
                 "that are specific to a house and determines your compatibility with such a place "
                 "of living. This helps you improve your productivity and lead a better quality of "
                 "life."),
              // Below the Settings… button, which sits beside Open on the top row.
              twipsRect(240, 1080, 1635, 3375))
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *fraDetails = new QGroupBox(tr("Your Details Please"), this);
    place(fraDetails, QStringLiteral("fraDetails"), 2070, 1140, 4845, 3675);
    fraDetails->setFont(verdana(8.25, true));
    useGroupFrameStyle(fraDetails);
    // The fields sit on a clear pane that carries their plain font, so that
    // they are born with it: a font change makes a list box build its drop-
    // down list at once, which costs more at start-up than the list itself.
    auto *fields = new QWidget(fraDetails);
    fields->setObjectName(QStringLiteral("fraDetailsFields"));
    fields->setGeometry(fraDetails->rect());
    fields->setFont(verdana());

    // Longer words than the English ones may take the free space left of
    // the fields, ending where the English ones end.
    setTextRoom(
        *boldLabel(fraDetails, QStringLiteral("lblLabel_0"), tr("&Name"), twipsRect(720, 450, 555, 195)),
        twipsRect(60, 450, 1215, 195), Qt::AlignRight | Qt::AlignVCenter);
    txtName_ = new QLineEdit(fields);
    place(txtName_, QStringLiteral("txtName"), 1560, 390, 3105, 300);

    setTextRoom(*boldLabel(fraDetails, QStringLiteral("lblLabel_1"), tr("&Birth Date"),
                           twipsRect(300, 855, 975, 195)),
                twipsRect(60, 855, 1440, 195), Qt::AlignRight | Qt::AlignVCenter);
    cboDate_ = new QComboBox(fields);
    place(cboDate_, QStringLiteral("cboDate"), 1530, 795, 645, 315);
    cboMonth_ = new QComboBox(fields);
    place(cboMonth_, QStringLiteral("cboMonth"), 2235, 795, 1305, 315);
    cboYear_ = new QComboBox(fields);
    place(cboYear_, QStringLiteral("cboYear"), 3600, 795, 1095, 315);

    setTextRoom(
        *boldLabel(fraDetails, QStringLiteral("lblLabel_2"), tr("Se&x"), twipsRect(870, 1230, 360, 195)),
        twipsRect(60, 1230, 1440, 195), Qt::AlignRight | Qt::AlignVCenter);
    optSex_[0] = new QRadioButton(QString::fromStdString(readerWording().sex(Sex::Male)), fields);
    place(optSex_[0], QStringLiteral("optSex_0"), 1560, 1230, 735, 225);
    optSex_[1] = new QRadioButton(QString::fromStdString(readerWording().sex(Sex::Female)), fields);
    place(optSex_[1], QStringLiteral("optSex_1"), 2430, 1230, 915, 225);
    setTextRoom(*optSex_[0], twipsRect(1560, 1230, 1300, 225));
    setTextRoom(*optSex_[1], twipsRect(2430, 1230, 1800, 225));
    sexGroup_ = new QButtonGroup(this);
    sexGroup_->addButton(optSex_[0], 0);
    sexGroup_->addButton(optSex_[1], 1);

    boldLabel(fraDetails, QStringLiteral("lblLabel_3"), tr("Enter the &Compass Range of the House"),
              twipsRect(180, 1560, 3780, 195));
    boldLabel(fraDetails, QStringLiteral("lblLabel_4"),
              tr("(Take this reading standing with your back to the facing direction of the house)"),
              twipsRect(180, 1875, 4455, 435));
    cboCompass_ = new QComboBox(fields);
    place(cboCompass_, QStringLiteral("cboCompass"), 1560, 2310, 1695, 315);
    // Beside the list, an exact bearing for those who took one; optional.
    boldLabel(fraDetails, QStringLiteral("lblBearing"), tr("o&r \u00B0"), twipsRect(3330, 2355, 495, 195));
    txtBearing_ = new QLineEdit(fields);
    place(txtBearing_, QStringLiteral("txtBearing"), 3840, 2310, 825, 315);
    // In the decimal form of the window's language, which the field takes.
    txtBearing_->setPlaceholderText(
        QStringLiteral("183.5").replace(QLatin1Char('.'), QLocale(currentLanguage()).decimalPoint()));
    txtBearing_->setToolTip(tr("The bearing of the facing direction in degrees, such as 183.5, or the "
                               "facing mountain's name, such as Wu"));
    // Under the bearing, the year the house was completed, for its Flying
    // Stars chart; optional, and only with a bearing.
    QLabel *completedLabel = boldLabel(fraDetails, QStringLiteral("lblCompleted"), tr("Co&mpleted (year)"),
                                       twipsRect(1560, 2775, 2205, 195));
    completedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextRoom(*completedLabel, twipsRect(180, 2775, 3585, 195), Qt::AlignRight | Qt::AlignVCenter);
    txtCompleted_ = new QLineEdit(fields);
    place(txtCompleted_, QStringLiteral("txtCompleted"), 3840, 2730, 825, 315);
    txtCompleted_->setPlaceholderText(QStringLiteral("2024"));
    txtCompleted_->setMaxLength(4);
    txtCompleted_->setToolTip(
        tr("The year the house was completed, 1864 to 2043, for its Flying Stars chart; needs the bearing"));
    completedLabel->setBuddy(txtCompleted_);

    cmdProceed_ = new QPushButton(tr("&Get My Eight House Feng Shui Reading"), fraDetails);
    place(cmdProceed_, QStringLiteral("cmdProceed"), 240, 3180, 4425, 375);
    cmdProceed_->setFont(verdana(8.25, true));

    auto *fraFullBrand = new QGroupBox(this);
    place(fraFullBrand, QStringLiteral("fraFullBrand"), 30, 4860, 7005, 855);
    useGroupFrameStyle(fraFullBrand);
    const auto offer = [&](const QString &name, const QString &text) {
        auto *label = new LinkLabel(text, fraFullBrand);
        place(label, name, 60, 165, 6825, 615);
        label->setFont(verdana(8.25, true));
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        // Filled, to cover the offer behind it, in the window's own colour.
        label->setAutoFillBackground(true);
        return label;
    };
    lblCobrand_ = offer(QStringLiteral("lblCobrand"), coBrandOfferText());
    lblFullBrand_ = offer(QStringLiteral("lblFullBrand"), fullBrandOfferText());

    // Tab order of the form: name, the lists, the compass, then the button.
    setTabOrder(txtName_, cboDate_);
    setTabOrder(cboDate_, cboMonth_);
    setTabOrder(cboMonth_, cboYear_);
    setTabOrder(cboYear_, cboCompass_);
    setTabOrder(cboCompass_, txtBearing_);
    setTabOrder(txtBearing_, txtCompleted_);
    setTabOrder(txtCompleted_, cmdProceed_);
    setTabOrder(cmdProceed_, optSex_[0]);
    setTabOrder(optSex_[0], cmdOpen_);
}

}  // namespace eh

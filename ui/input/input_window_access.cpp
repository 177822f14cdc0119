// The input window for the keyboard and for screen readers: each label is
// the buddy of its field, the standard keys, the Tab order of the links, and
// names for what a label alone does not name.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "input_window.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

void InputWindow::setUpKeyboardAndNames(const WebLinks &links)
{
    const auto label = [this](const char *name) { return findChild<QLabel *>(QLatin1StringView(name)); };
    label("lblLabel_0")->setBuddy(txtName_);
    label("lblLabel_1")->setBuddy(cboDate_);
    label("lblLabel_3")->setBuddy(cboCompass_);
    label("lblBearing")->setBuddy(txtBearing_);
    // The sex's access key goes to the chosen button, as Tab does.
    QLabel *sex = label("lblLabel_2");
    sex->setBuddy(optSex_[0]);
    connect(sexGroup_, &QButtonGroup::idToggled, sex, [this, sex](int id, bool checked) {
        if (checked)
            sex->setBuddy(optSex_[static_cast<std::size_t>(id)]);
    });

    // A list's name is its entry on some platforms; its description says
    // what it is for everywhere.
    const auto list = [](QComboBox *box, const QString &purpose) {
        box->setAccessibleName(purpose);
        box->setAccessibleDescription(purpose);
    };
    txtName_->setAccessibleName(tr("Name"));
    list(cboDate_, tr("Day of birth"));
    list(cboMonth_, tr("Month of birth"));
    list(cboYear_, tr("Year of birth"));
    list(cboCompass_, tr("Compass range of the house"));
    cboCompass_->setAccessibleDescription(
        tr("Compass range of the house: take this reading standing with your back to the facing direction of "
           "the house"));
    txtBearing_->setAccessibleName(tr("Bearing in degrees"));
    txtBearing_->setAccessibleDescription(txtBearing_->toolTip());
    txtCompleted_->setAccessibleName(tr("Year the house was completed"));
    txtCompleted_->setAccessibleDescription(txtCompleted_->toolTip());
    optSex_[0]->setAccessibleDescription(tr("Sex"));
    optSex_[1]->setAccessibleDescription(tr("Sex"));
    const auto link = [](QWidget *widget, const QUrl &url) {
        widget->setAccessibleDescription(tr("Opens %1 in your web browser").arg(url.toString()));
    };
    link(forumLink_, links.forumHomeUrl());
    link(lblCobrand_, links.coBrandPageUrl());
    link(lblFullBrand_, links.fullBrandPageUrl());

    // Ctrl+O opens a reading as the Open button does; Ctrl+Q takes the
    // close box's road to the exit window.
    auto *open = new QAction(this);
    open->setObjectName(QStringLiteral("actOpen"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, cmdOpen_, &QPushButton::click);
    addAction(open);
    auto *quit = new QAction(this);
    quit->setObjectName(QStringLiteral("actQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);

    // The form first, then the links and the other buttons in the order
    // they stand; the offer that lies behind the other cannot be seen, so
    // Tab passes it by.
    setTabOrder(optSex_[0], forumLink_);
    setTabOrder(forumLink_, cmdOpen_);
    setTabOrder(cmdOpen_, cmdSettings_);
    setTabOrder(cmdSettings_, lblCobrand_);
    setTabOrder(lblCobrand_, lblFullBrand_);
    offerInFrontTakesFocus();
}

void InputWindow::offerInFrontTakesFocus()
{
    // The later sibling is painted over the earlier one.
    const QObjectList &stack = lblCobrand_->parentWidget()->children();
    const bool fullBrandOnTop = stack.indexOf(lblFullBrand_) > stack.indexOf(lblCobrand_);
    lblFullBrand_->setFocusPolicy(fullBrandOnTop ? Qt::TabFocus : Qt::NoFocus);
    lblCobrand_->setFocusPolicy(fullBrandOnTop ? Qt::NoFocus : Qt::TabFocus);
}

}  // namespace eh

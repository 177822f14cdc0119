// The exit window for the keyboard and for screen readers.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "exit_window.h"
#include "svg_picture.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

void ExitWindow::setUpKeyboardAndNames()
{
    // Ctrl+Q takes the close box's road: the program ends.
    auto *quit = new QAction(this);
    quit->setObjectName(QStringLiteral("actQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);

    // The boxes have no labels: what each is for is its placeholder.
    txtName_->setAccessibleName(placeholder::name());
    txtEmail_->setAccessibleName(placeholder::email());
    txtFriendName_->setAccessibleName(placeholder::friendName());
    txtFriendEmail_->setAccessibleName(placeholder::friendEmail());
    txtMessage_->setAccessibleName(placeholder::message());
    picture_->setAccessibleName(programTitle());
    forumBox_->setAccessibleDescription(
        tr("Opens %1 in your web browser").arg(links_.forumHomeUrl().toString()));
    lblGoToHome_->setAccessibleDescription(
        tr("Opens %1 in your web browser").arg(links_.softwareCatalogueUrl().toString()));
    cmdClose_->setAccessibleDescription(tr("Leaves the program"));
    cmdSubmit_->setAccessibleDescription(
        tr("Opens the referral page with the form's fields in your web browser"));
}

}  // namespace eh

#include "exit_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

#include "fit_text.h"
#include "services.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

namespace {

// Focus that leaves because the user switched windows or a message box came
// up does not count as leaving a box.
bool movedBetweenControls(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

ExitWindow::ExitWindow(Services &services, WebLinks &links)
    : services_(services)
    , links_(links)
    , tellAFriend_(links)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    buildLayout();
    setUpKeyboardAndNames();
    connectControls();

    services_.seedRandom();
    const double draw = std::floor(services_.random() * 4.0);
    appealIndex_ = std::clamp(static_cast<int>(draw), 0, 3);
    appealLabel_->setText(appeal(appealIndex_));
    fitEveryText(*this);

    centreOnScreen(this);
}

QString ExitWindow::appeal(int index)
{
    static const std::array<const char *, 4> appeals{
        QT_TRANSLATE_NOOP("eh::ExitWindow",
                          "Thank you for using this free program! Please visit our discussion forum "
                          "regularly and take part: "
                          "it helps us keep programs like this one up to date and make new ones."),
        QT_TRANSLATE_NOOP("eh::ExitWindow",
                          "Enjoyed your reading? Drop in at our discussion forum often and join the talk. An "
                          "active forum is "
                          "what lets us look after free programs like this and build new ones."),
        QT_TRANSLATE_NOOP("eh::ExitWindow",
                          "Free software lives on its users. Come to our discussion forum regularly, ask and "
                          "answer questions, "
                          "and you help us keep this program going and create more like it."),
        QT_TRANSLATE_NOOP("eh::ExitWindow",
                          "Help us help you: be a regular at our discussion forum and share what you know. "
                          "Taking part keeps "
                          "programs like this one maintained and brings new ones to life."),
    };
    return tr(appeals.at(static_cast<std::size_t>(index)));
}

void ExitWindow::connectControls()
{
    connect(cmdClose_, &QPushButton::clicked, this, &ExitWindow::exitRequested);
    connect(forumBox_, &QCheckBox::clicked, this, &ExitWindow::forumBoxClicked);
    connect(lblGoToHome_, &LinkLabel::clicked, this, [this] { links_.openSoftwareCatalogue(); });
    connect(cmdSubmit_, &QPushButton::clicked, this, &ExitWindow::submit);
    for (QWidget *box :
         std::initializer_list<QWidget *>{txtName_, txtEmail_, txtFriendEmail_, txtFriendName_, txtMessage_})
        box->installEventFilter(this);
}

void ExitWindow::showTopmost()
{
    // Changing window flags re-creates a shown window, so only set them
    // when they are missing.
    if (!windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
}

QString ExitWindow::messageText() const
{
    // The form sends line breaks as CR LF, the way a text box holds them.
    QString text = txtMessage_->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void ExitWindow::setMessageText(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtMessage_->setPlainText(plain);
}

QString ExitWindow::boxText(const QObject *box) const
{
    if (box == txtMessage_)
        return messageText();
    return static_cast<const QLineEdit *>(box)->text();
}

void ExitWindow::setBoxText(QObject *box, const QString &text)
{
    if (box == txtMessage_)
        setMessageText(text);
    else
        static_cast<QLineEdit *>(box)->setText(text);
}

QString ExitWindow::placeholderOf(const QObject *box) const
{
    if (box == txtName_)
        return placeholder::name();
    if (box == txtEmail_)
        return placeholder::email();
    if (box == txtMessage_)
        return placeholder::message();
    if (box == txtFriendName_)
        return placeholder::friendName();
    if (box == txtFriendEmail_)
        return placeholder::friendEmail();
    return {};
}

bool ExitWindow::isAddressBox(const QObject *box) const
{
    return box == txtEmail_ || box == txtFriendEmail_;
}

bool ExitWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QString placeholderText = placeholderOf(watched);
    if (placeholderText.isEmpty())
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
        // Whatever brings the focus: a click into the inactive window gives
        // it when the window becomes active, and what is typed next must
        // not be added to the placeholder.
        if (trimSpaces(boxText(watched)) == placeholderText)
            setBoxText(watched, {});
        break;
    case QEvent::FocusOut:
        if (movedBetweenControls(event) && trimSpaces(boxText(watched)).isEmpty())
            setBoxText(watched, placeholderText);
        break;
    case QEvent::KeyPress:
        // Only typed spaces are refused; pasted text goes in as it is.
        if (isAddressBox(watched) && static_cast<QKeyEvent *>(event)->text() == QStringLiteral(" ")) {
            services_.showMessage(this,
                                  {programTitle(), tr("Email Address Cannot Contain Space"),
                                   MessageIcon::Critical, MessageButtons::Ok});
            static_cast<QWidget *>(watched)->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ExitWindow::forumBoxClicked()
{
    // The box is a link, not a setting: it never stays ticked.
    if (!forumBox_->isChecked())
        return;
    forumBox_->setChecked(false);
    links_.openForumHome();
}

void ExitWindow::submit()
{
    tellAFriend_.submit(this,
                        {trimSpaces(txtName_->text()), trimSpaces(txtEmail_->text()),
                         trimSpaces(messageText()), trimSpaces(txtFriendName_->text()),
                         trimSpaces(txtFriendEmail_->text())});
}

void ExitWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closedByUser();
}

}  // namespace eh

// The fixed layout of the exit window, in twips (left, top, width, height)
// relative to each control's container.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "exit_window.h"
#include "readable_colour.h"
#include "svg_picture.h"
#include "twips.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kDarkBlue(0, 0, 192);
const QColor kYellow(255, 255, 0);

// A navy frame with white caption and text. Only the frame's own roles are
// set, so that the boxes and buttons inside keep their usual colours.
QGroupBox *navyFrame(QWidget *parent, const QString &name, const QString &caption, QFont font)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setFont(font);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, kNavy);
    palette.setColor(QPalette::WindowText, Qt::white);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    return frame;
}

QLineEdit *textBox(QWidget *frame, const QString &name, const QString &text)
{
    auto *box = new QLineEdit(text, frame);
    box->setObjectName(name);
    box->setFont(verdana());
    return box;
}

// The big title: MS Sans Serif where it exists, else a plain sans serif.
QFont titleFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(18);
    return font;
}

}  // namespace

void ExitWindow::buildLayout()
{
    setObjectName(QStringLiteral("frmExit"));
    setWindowTitle(titleBarText());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(twipsSize(11115, 4725));
    setFont(verdana());
    setBackground(this, Qt::white);
    // Black text with the white, whatever the desktop's colours; buttons
    // keep theirs.
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Text, Qt::black);
    setPalette(black);

    cmdClose_ = new QPushButton(tr("E&xit"), this);
    place(cmdClose_, QStringLiteral("cmdClose"), 6000, 2760, 1245, 375);

    forumBox_ = new QCheckBox(tr("Visit our discussion forum at %1").arg(links_.sites().mainHost), this);
    place(forumBox_, QStringLiteral("Check1"), 30, 2040, 7185, 555);
    forumBox_->setFont(verdana(8.25, true));
    forumBox_->setCursor(Qt::PointingHandCursor);
    setTextColour(forumBox_, kDarkBlue);

    picture_ = new SvgPicture(this);
    place(picture_, QStringLiteral("Picture1"), 360, 120, 480, 480);
    picture_->setSource(QStringLiteral(":/icon/eighthouse.svg"));

    titleLabel_ = plainLabel(titleBarText(), this);
    // 5760 x 510 rather than 5070 x 435: without MS Sans Serif the title is
    // set in a wider face; it still ends well left of Frame6.
    place(titleLabel_, QStringLiteral("Label1"), 1080, 240, 5760, 510);
    titleLabel_->setFont(titleFont());
    // Whatever font stands in, the title must not be cut off: shrink it
    // until it fits its place.
    for (QFont font = titleLabel_->font(); font.pointSizeF() > 9
         && QFontMetrics(font).horizontalAdvance(titleLabel_->text()) > titleLabel_->width();) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        titleLabel_->setFont(font);
    }

    appealLabel_ = plainLabel(QString(), this);
    place(appealLabel_, QStringLiteral("Label2"), 120, 840, 6975, 1095);
    appealLabel_->setFont(verdana(9.75, true));
    appealLabel_->setWordWrap(true);
    appealLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    referralFrame_ = navyFrame(this, QStringLiteral("Frame2"), tr("Refer A Friend"), verdana(9.75, true));
    place(referralFrame_, QStringLiteral("Frame2"), 120, 3240, 7065, 1455);
    txtName_ = textBox(referralFrame_, QStringLiteral("txtName"), placeholder::name());
    place(txtName_, QStringLiteral("txtName"), 85, 360, 3375, 285);
    cmdSubmit_ = new QPushButton(tr("Refer A Friend &Now"), referralFrame_);
    place(cmdSubmit_, QStringLiteral("cmdSubmit"), 1920, 1080, 3375, 285);
    cmdSubmit_->setFont(verdana(8.25, true));
    txtEmail_ = textBox(referralFrame_, QStringLiteral("txtEmail"), placeholder::email());
    place(txtEmail_, QStringLiteral("txtEmail"), 3600, 360, 3375, 285);
    txtFriendEmail_ = textBox(referralFrame_, QStringLiteral("txtFriendEmail"), placeholder::friendEmail());
    place(txtFriendEmail_, QStringLiteral("txtFriendEmail"), 3600, 720, 3375, 285);
    txtFriendName_ = textBox(referralFrame_, QStringLiteral("txtFriendName"), placeholder::friendName());
    place(txtFriendName_, QStringLiteral("txtFriendName"), 85, 720, 3375, 285);
    // Below the frame's visible area: reached only with the Tab key.
    txtMessage_ = new QPlainTextEdit(referralFrame_);
    place(txtMessage_, QStringLiteral("txtMessage"), 4800, 3600, 1815, 495);
    txtMessage_->setFont(verdana());
    txtMessage_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage_->setTabChangesFocus(true);
    setMessageText(placeholder::message() + QStringLiteral("\r\n"));

    programsFrame_
        = navyFrame(this, QStringLiteral("Frame6"), tr("Get Our Other Free Programs"), verdana(8.25, true));
    place(programsFrame_, QStringLiteral("Frame6"), 7320, 120, 3735, 4575);
    programsLabel_ = plainLabel(tr("Zephyr makes a whole family of free programs for everyday life: "
                                   "Feng Shui readings, astrology and numerology charts, calendars and "
                                   "handy desktop tools.\n\nEach one is small, easy to use and free to "
                                   "download. Find the one that helps you next in our software "
                                   "catalogue."),
                                programsFrame_);
    place(programsLabel_, QStringLiteral("Label3"), 120, 360, 3495, 3855);
    programsLabel_->setFont(verdana(9));
    programsLabel_->setWordWrap(true);
    programsLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblGoToHome_ = new LinkLabel(tr("Browse our software catalogue"), programsFrame_);
    place(lblGoToHome_, QStringLiteral("lblGoToHome"), 75, 4250, 3585, 210);
    QFont linkFont = verdana(8.25, true);
    linkFont.setUnderline(true);
    lblGoToHome_->setFont(linkFont);
    lblGoToHome_->setWordWrap(false);
    lblGoToHome_->setAlignment(Qt::AlignCenter);
    setDesignTextColour(lblGoToHome_, kYellow);

    setTabOrder(cmdClose_, forumBox_);
    setTabOrder(forumBox_, txtName_);
    setTabOrder(txtName_, cmdSubmit_);
    setTabOrder(cmdSubmit_, txtEmail_);
    setTabOrder(txtEmail_, txtFriendEmail_);
    setTabOrder(txtFriendEmail_, txtFriendName_);
    setTabOrder(txtFriendName_, txtMessage_);
}

}  // namespace eh

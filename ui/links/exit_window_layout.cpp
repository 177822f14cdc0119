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

    cmdClose = new QPushButton(QStringLiteral("E&xit"), this);
    place(cmdClose, QStringLiteral("cmdClose"), 6000, 2760, 1245, 375);

    Check1 = new QCheckBox(QStringLiteral("Visit our discussion forum at ") + links_.sites().mainHost, this);
    place(Check1, QStringLiteral("Check1"), 30, 2040, 7185, 555);
    Check1->setFont(verdana(8.25, true));
    Check1->setCursor(Qt::PointingHandCursor);
    setTextColour(Check1, kDarkBlue);

    Picture1 = new SvgPicture(this);
    place(Picture1, QStringLiteral("Picture1"), 360, 120, 480, 480);
    Picture1->setSource(QStringLiteral(":/icon/eighthouse.svg"));

    Label1 = plainLabel(titleBarText(), this);
    // 5760 x 510 rather than 5070 x 435: without MS Sans Serif the title is
    // set in a wider face; it still ends well left of Frame6.
    place(Label1, QStringLiteral("Label1"), 1080, 240, 5760, 510);
    Label1->setFont(titleFont());
    // Whatever font stands in, the title must not be cut off: shrink it
    // until it fits its place.
    for (QFont font = Label1->font();
         font.pointSizeF() > 9 && QFontMetrics(font).horizontalAdvance(Label1->text()) > Label1->width();) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        Label1->setFont(font);
    }

    Label2 = plainLabel(QString(), this);
    place(Label2, QStringLiteral("Label2"), 120, 840, 6975, 1095);
    Label2->setFont(verdana(9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame2 = navyFrame(this, QStringLiteral("Frame2"), QStringLiteral("Refer A Friend"), verdana(9.75, true));
    place(Frame2, QStringLiteral("Frame2"), 120, 3240, 7065, 1455);
    txtName = textBox(Frame2, QStringLiteral("txtName"), placeholder::name());
    place(txtName, QStringLiteral("txtName"), 85, 360, 3375, 285);
    cmdSubmit = new QPushButton(QStringLiteral("Refer A Friend &Now"), Frame2);
    place(cmdSubmit, QStringLiteral("cmdSubmit"), 1920, 1080, 3375, 285);
    cmdSubmit->setFont(verdana(8.25, true));
    txtEmail = textBox(Frame2, QStringLiteral("txtEmail"), placeholder::email());
    place(txtEmail, QStringLiteral("txtEmail"), 3600, 360, 3375, 285);
    txtFriendEmail = textBox(Frame2, QStringLiteral("txtFriendEmail"), placeholder::friendEmail());
    place(txtFriendEmail, QStringLiteral("txtFriendEmail"), 3600, 720, 3375, 285);
    txtFriendName = textBox(Frame2, QStringLiteral("txtFriendName"), placeholder::friendName());
    place(txtFriendName, QStringLiteral("txtFriendName"), 85, 720, 3375, 285);
    // Below the frame's visible area: reached only with the Tab key.
    txtMessage = new QPlainTextEdit(Frame2);
    place(txtMessage, QStringLiteral("txtMessage"), 4800, 3600, 1815, 495);
    txtMessage->setFont(verdana());
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    setMessageText(placeholder::message() + QStringLiteral("\r\n"));

    Frame6 = navyFrame(this, QStringLiteral("Frame6"), QStringLiteral("Get Our Other Free Programs"),
                       verdana(8.25, true));
    place(Frame6, QStringLiteral("Frame6"), 7320, 120, 3735, 4575);
    Label3 = plainLabel(QStringLiteral("Zephyr makes a whole family of free programs for everyday life: "
                                       "Feng Shui readings, astrology and numerology charts, calendars and "
                                       "handy desktop tools.\n\nEach one is small, easy to use and free to "
                                       "download. Find the one that helps you next in our software "
                                       "catalogue."),
                        Frame6);
    place(Label3, QStringLiteral("Label3"), 120, 360, 3495, 3855);
    Label3->setFont(verdana(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblGoToHome = new LinkLabel(QStringLiteral("Browse our software catalogue"), Frame6);
    place(lblGoToHome, QStringLiteral("lblGoToHome"), 75, 4250, 3585, 210);
    QFont linkFont = verdana(8.25, true);
    linkFont.setUnderline(true);
    lblGoToHome->setFont(linkFont);
    lblGoToHome->setWordWrap(false);
    lblGoToHome->setAlignment(Qt::AlignCenter);
    setTextColour(lblGoToHome, kYellow);

    setTabOrder(cmdClose, Check1);
    setTabOrder(Check1, txtName);
    setTabOrder(txtName, cmdSubmit);
    setTabOrder(cmdSubmit, txtEmail);
    setTabOrder(txtEmail, txtFriendEmail);
    setTabOrder(txtFriendEmail, txtFriendName);
    setTabOrder(txtFriendName, txtMessage);
}

}  // namespace eh

// The fixed layout of the about box, in twips (left, top, width, height).
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "about_box.h"
#include "readable_colour.h"
#include "svg_picture.h"
#include "twips.h"
#include "widgets.h"

namespace eh {

namespace {

QLabel *label(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
              int height)
{
    auto *result = plainLabel(text, parent);
    place(result, name, left, top, width, height);
    result->setWordWrap(true);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return result;
}

LinkLabel *link(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                int height)
{
    auto *result = new LinkLabel(text, parent);
    place(result, name, left, top, width, height);
    result->setWordWrap(false);
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return result;
}

}  // namespace

void AboutBox::buildLayout(const QString &mainHost)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(titleBarText());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(5640, 3660));
    setFont(verdana());

    picIcon_ = new SvgPicture(this);
    place(picIcon_, QStringLiteral("picIcon"), 120, 150, 480, 480);
    picIcon_->setSource(QStringLiteral(":/icon/eighthouse.svg"));

    // 3870 wide rather than 3360: Verdana's stand-in is wider and would cut off "v1.0".
    titleLabel_ = label(this, QStringLiteral("Label2"), titleBarText(), 780, 390, 3870, 240);
    titleLabel_->setFont(verdana(9.75, true));
    titleLabel_->setWordWrap(false);
    setBackground(titleLabel_, QColor(255, 192, 192));
    setTextColour(titleLabel_, Qt::black);

    aboutLabel_ = label(this, QStringLiteral("Label1"),
                        tr("Eight House Feng Shui or Eight Mansions Feng Shui helps determine your "
                           "compatibility with your home. It analyzes your favorable and unfavorable "
                           "directions that are specific to your development and prosperity in life."),
                        120, 720, 5385, 975);
    setBackground(aboutLabel_, QColor(255, 255, 128));
    setTextColour(aboutLabel_, Qt::black);

    lblHomePage_ = link(this, QStringLiteral("lblHomePage"), tr("Click here to visit %1").arg(mainHost), 1455,
                        1695, 4050, 195);

    // 585 high rather than 555, so that the descenders of the third line show.
    offerLabel_ = label(this, QStringLiteral("Label3"),
                        tr("Home Business Opportunity. Start your own Internet business and make money "
                           "online. Get this software fully branded for your website."),
                        120, 2160, 5385, 585);
    offerLabel_->setFont(verdana(8.25, true));
    setDesignTextColour(offerLabel_, QColor(192, 64, 0));

    lblCoBrand_
        = link(this, QStringLiteral("lblCoBrand"), tr("Click here for more details"), 3210, 2715, 2295, 195);

    // The rule runs from -60 to 6090 twips, past both edges of the box.
    line_ = new QFrame(this);
    place(line_, QStringLiteral("Line2"), -60, 3135, 6150, 30);
    line_->setFrameShape(QFrame::HLine);
    line_->setFrameShadow(QFrame::Sunken);

    cmdOk_ = new QPushButton(tr("OK"), this);
    place(cmdOk_, QStringLiteral("cmdOK"), 4245, 3240, 1260, 345);
    cmdOk_->setDefault(true);
}

}  // namespace eh

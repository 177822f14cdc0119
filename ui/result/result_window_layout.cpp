// The fixed layout of the result window, in twips (left, top, width, height)
// relative to each control's container.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include "fit_text.h"
#include "language.h"
#include "offer_texts.h"
#include "readable_colour.h"
#include "result_page.h"
#include "result_window.h"
#include "svg_picture.h"
#include "twips.h"
#include "widgets.h"

namespace eh {

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kSilver(192, 192, 192);

struct Style {
    double points = 8.25;
    bool bold = false;
    Qt::Alignment align = Qt::AlignCenter;
    // None: the text follows the desktop's palette.
    QColor colour = QColor();
    bool wrap = false;
};

QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect rect, const Style &style = {})
{
    auto *result = plainLabel(text, parent);
    result->setObjectName(name);
    result->setGeometry(rect);
    result->setFont(verdana(style.points, style.bold));
    result->setAlignment(style.align);
    result->setWordWrap(style.wrap);
    if (style.colour.isValid())
        setDesignTextColour(result, style.colour);
    return result;
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, QRect rect,
                 double points = 8.25)
{
    auto *result = new QGroupBox(caption, parent);
    result->setObjectName(name);
    result->setGeometry(rect);
    result->setFont(verdana(points, true));
    return result;
}

SvgPicture *picture(QWidget *parent, const QString &name, QRect rect)
{
    auto *result = new SvgPicture(parent);
    result->setObjectName(name);
    result->setGeometry(rect);
    return result;
}

QString indexed(const char *name, int index)
{
    return QLatin1StringView(name) + QLatin1Char('_') + QString::number(index);
}

QString text(std::string_view value)
{
    return QString::fromUtf8(value);
}

// A black picture box holding a direction map.
QFrame *mapBox(QWidget *parent, const QString &name, QRect rect)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    setBackground(box, Qt::black);
    return box;
}

// One 495 x 495 square of a direction grid or legend.
QLabel *cell(QWidget *parent, const QString &name, const QString &caption, int left, int top,
             const QColor &colour = Qt::white)
{
    QLabel *square = label(parent, name, caption, twipsRect(left, top, 495, 495), {.colour = Qt::black});
    setBackground(square, colour);
    return square;
}

void legend(QWidget *box, const char *prefix, const std::array<QPoint, 4> &squares,
            const std::array<QPoint, 4> &captions)
{
    for (int i = 0; i < 4; ++i) {
        const Aspect aspect = kAspects[static_cast<std::size_t>(i)];
        const Rgb colour = aspectColour(aspect);
        cell(box, indexed(prefix, i), QString(), squares[i].x(), squares[i].y(),
             QColor(colour.red, colour.green, colour.blue));
        label(box, indexed(prefix, i) + QStringLiteral("_caption"),
              text(readerWording().aspectLegend(aspect)),
              twipsRect(captions[i].x(), captions[i].y(), 1400, 255),
              {.bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter, .colour = Qt::white});
    }
}

// Captions and colours of the grid cells come from the page model.
// Column and row of each grid element: 0 NW, 1 N, 2 NE, 3 W, 4 E, 5 SW, 6 S, 7 SE, 8 centre.
constexpr std::array<std::pair<int, int>, 9> kGridCells{
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {1, 1}}};

}  // namespace

void ResultWindow::buildLayout()
{
    setObjectName(QStringLiteral("frmFengShuiEightHouseResult"));
    setWindowTitle(titleBarText());
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsSize(9450, 6870));
    client->setFont(verdana());
    setCentralWidget(client);

    forumLink_ = new LinkLabel(tr("Visit our Feng Shui discussion forum: share your reading and ask "
                                  "questions"),
                               client);
    place(forumLink_, QStringLiteral("Label14"), 60, 0, 9330, 195);
    forumLink_->setAlignment(Qt::AlignCenter);
    forumLink_->setWordWrap(false);

    tabs_ = new QTabBar(client);
    place(tabs_, QStringLiteral("TS"), 0, 300, 9450, 300);
    tabs_->setFont(verdana(8.25, true));
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    tabs_->setUsesScrollButtons(false);
    // The four captions must fit the window's width side by side.
    tabs_->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 5px; margin-right: 1px; border: 1px solid #9a9a9a; border-bottom: none;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: #dcdcdc; color: black; }"
        "QTabBar::tab:selected { background: palette(window); color: palette(window-text); }"));
    for (const char *caption : ResultPage::kTabTitles)
        tabs_->addTab(text(readerWording().text(ResultPage::kContext, caption)));
    fitTabs();

    for (int i = 0; i < 4; ++i) {
        fraResult_[i] = new QFrame(client);
        place(fraResult_[i], indexed("fraResult", i), 0, 600, 9450, 5350);
        fraResult_[i]->setAutoFillBackground(true);
    }
    buildPersonalTrigramPage(fraResult_[0]);
    buildPersonalDirectionsPage(fraResult_[1]);
    buildCompatibilityPage(fraResult_[2]);
    buildDirectionMapPage(fraResult_[3]);

    auto *fraFullBrand = new QGroupBox(client);
    place(fraFullBrand, QStringLiteral("fraFullBrand"), 0, 5955, 7065, 855);
    const auto offer = [&](const QString &name, const QString &caption) {
        auto *link = new LinkLabel(caption, fraFullBrand);
        place(link, name, 60, 165, 6915, 615);
        link->setAlignment(Qt::AlignCenter);
        setBackground(link, Qt::white);
        return link;
    };
    lblCobrand_ = offer(QStringLiteral("lblCobrand"), coBrandOfferText());
    lblFullBrand_ = offer(QStringLiteral("lblFullBrand"), fullBrandOfferText());

    cmdPrint_ = new QPushButton(tr("&Save"), client);
    place(cmdPrint_, QStringLiteral("cmdPrint"), 7125, 5955, 2200, 400);
    cmdPrint_->setFont(verdana(8.25, true));
    cmdBack_ = new QPushButton(tr("&Back"), client);
    place(cmdBack_, QStringLiteral("cmdBack"), 7125, 6420, 1050, 345);
    cmdExit_ = new QPushButton(tr("E&xit"), client);
    place(cmdExit_, QStringLiteral("cmdExit"), 8275, 6420, 1050, 345);
    setTabOrder(cmdBack_, cmdExit_);
    setTabOrder(cmdExit_, cmdPrint_);

    buildMenus();
}

void ResultWindow::buildPersonalTrigramPage(QFrame *page)
{
    label(page, QStringLiteral("Label32"),
          tr("Kua or Gua Number calculated according to the Eight Mansions School of Feng Shui helps "
             "one attain prosperity and everlasting success. It is calculated on basis of your birth "
             "and gender details."),
          twipsRect(60, 120, 9135, 585), {.bold = true, .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true});

    QGroupBox *frame3 = frame(page, QStringLiteral("Frame3"), tr("Your Kua Number is: "),
                              twipsRect(60, 750, 3495, 1400), 9.75);
    lblFengShuiKuaNo_ = label(frame3, QStringLiteral("lblFengShuiKuaNo"), QString(),
                              twipsRect(1550, 450, 405, 675), {.points = 27.75, .bold = true});

    QGroupBox *frame6
        = frame(page, QStringLiteral("Frame6"), tr("Your Color Is:"), twipsRect(3707, 750, 2775, 1400));
    lblFengShuiColour_
        = label(frame6, QStringLiteral("lblFengShuiColour"), QString(), twipsRect(240, 600, 1125, 270),
                {.points = 11.25, .bold = true, .colour = kMaroon});
    imgColour_ = picture(frame6, QStringLiteral("imgColour"), twipsRect(1560, 240, 1005, 1005));
    // A longer name may take the frame's free space left of the picture.
    setTextRoom(*lblFengShuiColour_, twipsRect(60, 600, 1485, 270));

    QGroupBox *frame7
        = frame(page, QStringLiteral("Frame7"), tr("Your Trigram is: "), twipsRect(6635, 750, 2775, 1400));
    lblFengShuiTrigram_
        = label(frame7, QStringLiteral("lblFengShuiTrigram"), QString(), twipsRect(240, 600, 1125, 270),
                {.points = 11.25, .bold = true, .colour = kMaroon});
    imgTrigram_ = picture(frame7, QStringLiteral("imgTrigram"), twipsRect(1560, 240, 1005, 1005));
    setTextRoom(*lblFengShuiTrigram_, twipsRect(60, 600, 1485, 270));

    QGroupBox *frame4
        = frame(page, QStringLiteral("Frame4"), tr("Your Element is: "), twipsRect(60, 2160, 9350, 3135));
    imgElement_ = picture(frame4, QStringLiteral("imgElement"), twipsRect(120, 240, 1005, 1005));
    lblFengShuiElement_
        = label(frame4, QStringLiteral("lblFengShuiElement"), QString(), twipsRect(1200, 240, 1695, 375),
                {.points = 12, .bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter, .colour = kBlue});
    lblElementDesc_
        = label(frame4, QStringLiteral("lblElementDesc"), QString(), twipsRect(120, 1320, 8895, 1755),
                {.align = Qt::AlignLeft | Qt::AlignTop, .wrap = true});
    // The salutation sits in the free space of the element frame, where it
    // can be seen; the frame would otherwise cover it.
    lblName_
        = label(frame4, QStringLiteral("lblName"), QString(), twipsRect(3000, 300, 3600, 300),
                {.points = 9.75, .bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter, .colour = kMaroon});

    auto *frame2 = new QFrame(frame4);
    place(frame2, QStringLiteral("Frame2"), 6720, 120, 2295, 1095);
    // The words around the group may take the frame's width.
    setTextRoom(*label(frame2, QStringLiteral("Label15"), tr("Your are a"), twipsRect(690, 120, 900, 195),
                       {.colour = kBlue}),
                twipsRect(60, 120, 2175, 195));
    lblFengShuiGroup_
        = label(frame2, QStringLiteral("lblFengShuiGroup"), QString(), twipsRect(240, 360, 1800, 270),
                {.points = 11.25, .bold = true, .colour = kMaroon});
    setTextRoom(*label(frame2, QStringLiteral("Label33"), tr("Group Person"), twipsRect(555, 720, 1170, 195),
                       {.colour = kBlue}),
                twipsRect(60, 720, 2175, 195));
}

void ResultWindow::buildPersonalDirectionsPage(QFrame *page)
{
    label(page, QStringLiteral("Label30_0"),
          tr("The first four Auspicious Directions are good for prosperity and should be used while you "
             "work, sit or sleep. The last four Inauspicious Directions should be avoided while you "
             "work, sit or sleep as it may create problems in your life and may be used as "
             "storerooms, and bathrooms."),
          twipsRect(120, 240, 9225, 780),
          {.bold = true, .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true});

    constexpr std::array<const char *, 8> kCaptionNames{"Label4",  "Label2",  "Label6", "Label7",
                                                        "Label11", "Label12", "Label5", "Label8"};
    for (int k = 0; k < 8; ++k) {
        const int top = 1200 + 360 * k;
        label(page, QLatin1StringView(kCaptionNames[k]), text(readerWording().aspectCaption(kAspects[k])),
              twipsRect(120, top, 4860, 255), {.bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter});
        lblDirection_[9 + k]
            = label(page, indexed("lblDirection", 9 + k), QString(), twipsRect(5040, top, 1800, 255),
                    {.align = Qt::AlignLeft | Qt::AlignVCenter});
    }

    QFrame *map = mapBox(page, QStringLiteral("Picture1"), twipsRect(7110, 960, 2235, 4200));
    label(map, QStringLiteral("Label20"), tr("Good Direction Map"), twipsRect(120, 0, 1695, 255),
          {.align = Qt::AlignLeft | Qt::AlignVCenter, .colour = kSilver});
    for (int i = 0; i < 9; ++i) {
        const auto [column, row] = kGridCells[i];
        lblDirection_[i]
            = cell(map, indexed("lblDirection", i), QString(), 120 + 480 * column, 240 + 495 * row);
    }
    legend(map, "Picture1_legend",
           {QPoint(120, 1800), QPoint(120, 2400), QPoint(120, 3000), QPoint(120, 3600)},
           {QPoint(720, 1920), QPoint(720, 2520), QPoint(720, 3120), QPoint(720, 3720)});
}

void ResultWindow::buildCompatibilityPage(QFrame *page)
{
    const Style trigramStyle{.points = 11.25, .bold = true};
    QGroupBox *frame5 = frame(page, QStringLiteral("Frame5"), tr("Your House Trigram is:"),
                              twipsRect(240, 240, 2775, 1400));
    lblResultHouse_[0] = label(frame5, indexed("lblResult_House", 0), QString(),
                               twipsRect(225, 607, 1125, 270), trigramStyle);
    imgTrigramHouse_ = picture(frame5, QStringLiteral("imgTrigram_House"), twipsRect(1560, 240, 1005, 1005));

    QGroupBox *frame1
        = frame(page, QStringLiteral("Frame1"), tr("Your Trigram is: "), twipsRect(3360, 240, 2775, 1400));
    lblResultHouse_[13] = label(frame1, indexed("lblResult_House", 13), QString(),
                                twipsRect(225, 607, 1155, 270), trigramStyle);
    imgTrigram2_ = picture(frame1, QStringLiteral("imgTrigram2"), twipsRect(1560, 240, 1005, 1005));

    QGroupBox *frame8
        = frame(page, QStringLiteral("Frame8"), tr("Compatibility"), twipsRect(240, 1800, 8775, 1815));
    const std::array<QString, 4> captions{tr("Compass Reading"), tr("Facing Direction"),
                                          tr("Sitting Direction"), tr("House Trigram Compatibility")};
    for (int row = 0; row < 4; ++row) {
        const int top = 360 + 360 * row;
        lblLabels_[row]
            = label(frame8, indexed("lblLabels", row), captions[row], twipsRect(120, top, 3120, 255),
                    {.bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter});
        lblResultHouse_[1 + row] = label(
            frame8, indexed("lblResult_House", 1 + row), QString(), twipsRect(3360, top, 5280, 255),
            {.points = row == 3 ? 9.0 : 8.25, .bold = row == 3, .align = Qt::AlignLeft | Qt::AlignVCenter});
    }
}

void ResultWindow::buildDirectionMapPage(QFrame *page)
{
    for (int k = 0; k < 8; ++k) {
        lblLabels_[4 + k]
            = label(page, indexed("lblLabels", 4 + k), text(readerWording().aspectCaption(kAspects[k])),
                    twipsRect(120, 360 + 600 * k, 5040, 255),
                    {.bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter});
        lblResultHouse_[5 + k]
            = label(page, indexed("lblResult_House", 5 + k), QString(),
                    twipsRect(120, 600 + 600 * k, 1800, 255), {.align = Qt::AlignLeft | Qt::AlignVCenter});
    }

    QFrame *map = mapBox(page, QStringLiteral("Picture2"), twipsRect(5280, 360, 4000, 4000));
    label(map, QStringLiteral("Label21"), tr("Good Direction Map"), twipsRect(120, 0, 1695, 255),
          {.align = Qt::AlignLeft | Qt::AlignVCenter, .colour = kSilver});
    for (int i = 0; i < 9; ++i) {
        const auto [column, row] = kGridCells[i];
        lblDirectionHouse_[i]
            = cell(map, indexed("lblDirection_House", i), QString(), 1320 + 480 * column, 720 + 495 * row);
    }
    // Markers around the grid, each on the side its design-time caption names.
    constexpr std::array<std::pair<int, int>, 8> kMarkers{{{1657, 2205},
                                                           {465, 1710},
                                                           {465, 1215},
                                                           {465, 720},
                                                           {1657, 240},
                                                           {2835, 720},
                                                           {2835, 1215},
                                                           {2835, 1710}}};
    for (int i = 0; i < 8; ++i) {
        lblDirectionFacingSitting_[i] = label(map, indexed("lblDirection_Facing_Sitting", i), QString(),
                                              twipsRect(kMarkers[i].first, kMarkers[i].second, 780, 435),
                                              {.colour = Qt::white, .wrap = true});
    }
    legend(map, "Picture2_legend",
           {QPoint(120, 2760), QPoint(120, 3360), QPoint(1920, 2760), QPoint(1920, 3360)},
           {QPoint(720, 2880), QPoint(720, 3480), QPoint(2520, 2880), QPoint(2520, 3480)});
}

void ResultWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    mnuFile_ = bar->addMenu(tr("&File"));
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    const auto item = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1StringView(name));
        return action;
    };
    mnuPrint_ = item(mnuFile_, "mnuPrint", tr("&Save"));
    mnuPrintReading_ = item(mnuFile_, "mnuPrintReading", tr("&Print\u2026"));
    mnuPrintReading_->setShortcut(QKeySequence::Print);
    mnuPrintPreview_ = item(mnuFile_, "mnuPrintPreview", tr("Print Pre&view\u2026"));
    mnuExportPdf_ = item(mnuFile_, "mnuExportPdf", tr("&Export as PDF\u2026"));
    mnuExportPdf_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    mnuBack_ = item(mnuFile_, "mnuBack", tr("&Back"));
    mnuSettings_ = item(mnuFile_, "mnuSettings", tr("Se&ttings\u2026"));
    mnuFile_->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    mnuExit_ = item(mnuFile_, "mnuExit", tr("E&xit"));
    buildRecentMenu();

    mnuHelp_ = bar->addMenu(tr("&Help"));
    mnuHelp_->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline_ = item(mnuHelp_, "mnuOnline", tr("&Online Help"));
    mnuVisit_ = item(mnuHelp_, "mnuVisit", tr("&Visit Us Online"));
    mnuHelp_->addSeparator()->setObjectName(QStringLiteral("mnuHelpSep1"));
    mnuUpdate_ = item(mnuHelp_, "mnuUpdate", tr("Check for Software &Update"));
    mnuHelp_->addSeparator()->setObjectName(QStringLiteral("mnuHelpSep2"));
    mnuAbout_ = item(mnuHelp_, "mnuAbout", tr("&About Software"));

    // A top-level entry that acts by itself, without a drop-down.
    mnuDonate_ = bar->addAction(tr("&Donate"));
    mnuDonate_->setObjectName(QStringLiteral("mnuDonate"));
}

}  // namespace eh

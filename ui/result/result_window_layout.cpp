// The fixed layout of the result window, in twips (left, top, width, height)
// relative to each control's container. Every control of the four pages is
// one row of one table: its name, container, rectangle, style, fixed text,
// the field of the page model it shows, and what it says to a screen
// reader. Adding a label is adding a row (and its field or text).
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include <array>
#include <optional>
#include <span>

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

QString text(std::string_view value)
{
    return QString::fromUtf8(value);
}

QString shownAspectCaption(Aspect aspect)
{
    return text(readerWording().aspectCaption(aspect));
}

QString shownAspectLegend(Aspect aspect)
{
    return text(readerWording().aspectLegend(aspect));
}

constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kMiddleLeft = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

enum class ResultWindow::Kind {
    GroupBox,  // a frame with a caption
    Panel,  // a frame without one
    Map,  // the black box of a direction map
    Label,
    Cell,  // a 495 x 495 square of a direction grid
    Legend,  // a square in an aspect's colour
    Picture,
    Note,  // a label made only once the page shows it
};

struct ResultWindow::ControlRow {
    Kind kind;
    const char *name;
    // The container's name: a page (fraResult_N) or a frame above.
    const char *parent;
    std::array<int, 4> twips;
    Style style{};
    QString (*caption)() = nullptr;
    const LabelState *(*shows)(const ResultPage &) = nullptr;
    const std::string *(*picture)(const ResultPage &) = nullptr;
    Aspect aspect = Aspect::ShengChi;  // of a legend square
    // The room a longer translated text may take.
    std::optional<QRect> room = std::nullopt;
    // What the control is, for a screen reader, where its text does not say.
    QString (*what)() = nullptr;
};

std::span<const ResultWindow::ControlRow> ResultWindow::pageControls()
{
    static const auto houseAspect = [](Aspect aspect) {
        return tr("The house's %1 (%2) direction")
            .arg(text(readerWording().aspectMeaning(aspect)), QString::fromUtf8(aspectName(aspect)));
    };
    // clang-format off
    static const ControlRow kRows[] = {
        {.kind = Kind::Label, .name = "Label32", .parent = "fraResult_0", .twips = {60, 120, 9135, 585}, .style = {.bold = true, .align = kTopLeft, .wrap = true}, .caption = [] { return tr("Kua or Gua Number calculated according to the Eight Mansions School of Feng Shui helps "
                          "one attain prosperity and everlasting success. It is calculated on basis of your birth "
                          "and gender details."); }},
        {.kind = Kind::GroupBox, .name = "Frame3", .parent = "fraResult_0", .twips = {60, 750, 3495, 1400}, .style = {.points = 9.75, .bold = true}, .caption = [] { return tr("Your Kua Number is: "); }},
        {.kind = Kind::Label, .name = "lblFengShuiKuaNo", .parent = "Frame3", .twips = {1550, 450, 405, 675}, .style = {.points = 27.75, .bold = true}, .shows = [](const ResultPage &p) { return &p.lblFengShuiKuaNo; }, .what = [] { return tr("Your Kua number"); }},
        {.kind = Kind::GroupBox, .name = "Frame6", .parent = "fraResult_0", .twips = {3707, 750, 2775, 1400}, .style = {.bold = true}, .caption = [] { return tr("Your Color Is:"); }},
        {.kind = Kind::Label, .name = "lblFengShuiColour", .parent = "Frame6", .twips = {240, 600, 1125, 270}, .style = {.points = 11.25, .bold = true, .colour = kMaroon}, .shows = [](const ResultPage &p) { return &p.lblFengShuiColour; }, .room = QRect(60, 600, 1485, 270), .what = [] { return tr("Your colour"); }},
        {.kind = Kind::Picture, .name = "imgColour", .parent = "Frame6", .twips = {1560, 240, 1005, 1005}, .picture = [](const ResultPage &p) { return &p.imgColour; }},
        {.kind = Kind::GroupBox, .name = "Frame7", .parent = "fraResult_0", .twips = {6635, 750, 2775, 1400}, .style = {.bold = true}, .caption = [] { return tr("Your Trigram is: "); }},
        {.kind = Kind::Label, .name = "lblFengShuiTrigram", .parent = "Frame7", .twips = {240, 600, 1125, 270}, .style = {.points = 11.25, .bold = true, .colour = kMaroon}, .shows = [](const ResultPage &p) { return &p.lblFengShuiTrigram; }, .room = QRect(60, 600, 1485, 270), .what = [] { return tr("Your trigram"); }},
        {.kind = Kind::Picture, .name = "imgTrigram", .parent = "Frame7", .twips = {1560, 240, 1005, 1005}, .picture = [](const ResultPage &p) { return &p.imgTrigram; }},
        {.kind = Kind::GroupBox, .name = "Frame4", .parent = "fraResult_0", .twips = {60, 2160, 9350, 3135}, .style = {.bold = true}, .caption = [] { return tr("Your Element is: "); }},
        {.kind = Kind::Picture, .name = "imgElement", .parent = "Frame4", .twips = {120, 240, 1005, 1005}, .picture = [](const ResultPage &p) { return &p.imgElement; }},
        {.kind = Kind::Label, .name = "lblFengShuiElement", .parent = "Frame4", .twips = {1200, 240, 1695, 375}, .style = {.points = 12, .bold = true, .align = kMiddleLeft, .colour = kBlue}, .shows = [](const ResultPage &p) { return &p.lblFengShuiElement; }, .what = [] { return tr("Your element"); }},
        {.kind = Kind::Label, .name = "lblElementDesc", .parent = "Frame4", .twips = {120, 1320, 8895, 1755}, .style = {.align = kTopLeft, .wrap = true}, .shows = [](const ResultPage &p) { return &p.lblElementDesc; }, .what = [] { return tr("What your element says about you"); }},
        // The salutation sits in the free space of the element frame, where it can be seen.
        {.kind = Kind::Label, .name = "lblName", .parent = "Frame4", .twips = {3000, 300, 3600, 300}, .style = {.points = 9.75, .bold = true, .align = kMiddleLeft, .colour = kMaroon}, .shows = [](const ResultPage &p) { return &p.lblName; }, .what = [] { return tr("The reading is for"); }},
        {.kind = Kind::Panel, .name = "Frame2", .parent = "Frame4", .twips = {6720, 120, 2295, 1095}},
        {.kind = Kind::Label, .name = "Label15", .parent = "Frame2", .twips = {690, 120, 900, 195}, .style = {.colour = kBlue}, .caption = [] { return tr("Your are a"); }, .room = QRect(60, 120, 2175, 195)},
        {.kind = Kind::Label, .name = "lblFengShuiGroup", .parent = "Frame2", .twips = {240, 360, 1800, 270}, .style = {.points = 11.25, .bold = true, .colour = kMaroon}, .shows = [](const ResultPage &p) { return &p.lblFengShuiGroup; }, .what = [] { return tr("Your group"); }},
        {.kind = Kind::Label, .name = "Label33", .parent = "Frame2", .twips = {555, 720, 1170, 195}, .style = {.colour = kBlue}, .caption = [] { return tr("Group Person"); }, .room = QRect(60, 720, 2175, 195)},
        // Made for a reading under other rules only, between the element's name and its text.
        {.kind = Kind::Note, .name = "lblCountedYear", .parent = "Frame4", .twips = {1200, 640, 5400, 640}, .style = {.bold = true, .align = kTopLeft, .wrap = true}, .shows = [](const ResultPage &p) { return &p.schoolNotes; }},
        {.kind = Kind::Label, .name = "Label30_0", .parent = "fraResult_1", .twips = {120, 240, 9225, 780}, .style = {.bold = true, .align = kTopLeft, .wrap = true}, .caption = [] { return tr("The first four Auspicious Directions are good for prosperity and should be used while you "
                          "work, sit or sleep. The last four Inauspicious Directions should be avoided while you "
                          "work, sit or sleep as it may create problems in your life and may be used as "
                          "storerooms, and bathrooms."); }},
        {.kind = Kind::Label, .name = "Label4", .parent = "fraResult_1", .twips = {120, 1200, 4860, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::ShengChi); }},
        {.kind = Kind::Label, .name = "lblDirection_9", .parent = "fraResult_1", .twips = {5040, 1200, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.personalDirections[0]; }, .what = [] { return shownAspectCaption(Aspect::ShengChi); }},
        {.kind = Kind::Label, .name = "Label2", .parent = "fraResult_1", .twips = {120, 1560, 4860, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::TienYi); }},
        {.kind = Kind::Label, .name = "lblDirection_10", .parent = "fraResult_1", .twips = {5040, 1560, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.personalDirections[1]; }, .what = [] { return shownAspectCaption(Aspect::TienYi); }},
        {.kind = Kind::Label, .name = "Label6", .parent = "fraResult_1", .twips = {120, 1920, 4860, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::NienYin); }},
        {.kind = Kind::Label, .name = "lblDirection_11", .parent = "fraResult_1", .twips = {5040, 1920, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.personalDirections[2]; }, .what = [] { return shownAspectCaption(Aspect::NienYin); }},
        {.kind = Kind::Label, .name = "Label7", .parent = "fraResult_1", .twips = {120, 2280, 4860, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::FuWei); }},
        {.kind = Kind::Label, .name = "lblDirection_12", .parent = "fraResult_1", .twips = {5040, 2280, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.personalDirections[3]; }, .what = [] { return shownAspectCaption(Aspect::FuWei); }},
        {.kind = Kind::Label, .name = "Label11", .parent = "fraResult_1", .twips = {120, 2640, 4860, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::HoHai); }},
        {.kind = Kind::Label, .name = "lblDirection_13", .parent = "fraResult_1", .twips = {5040, 2640, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.personalDirections[4]; }, .what = [] { return shownAspectCaption(Aspect::HoHai); }},
        {.kind = Kind::Label, .name = "Label12", .parent = "fraResult_1", .twips = {120, 3000, 4860, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::WuGwei); }},
        {.kind = Kind::Label, .name = "lblDirection_14", .parent = "fraResult_1", .twips = {5040, 3000, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.personalDirections[5]; }, .what = [] { return shownAspectCaption(Aspect::WuGwei); }},
        {.kind = Kind::Label, .name = "Label5", .parent = "fraResult_1", .twips = {120, 3360, 4860, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::LiuSha); }},
        {.kind = Kind::Label, .name = "lblDirection_15", .parent = "fraResult_1", .twips = {5040, 3360, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.personalDirections[6]; }, .what = [] { return shownAspectCaption(Aspect::LiuSha); }},
        {.kind = Kind::Label, .name = "Label8", .parent = "fraResult_1", .twips = {120, 3720, 4860, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::ChuehMing); }},
        {.kind = Kind::Label, .name = "lblDirection_16", .parent = "fraResult_1", .twips = {5040, 3720, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.personalDirections[7]; }, .what = [] { return shownAspectCaption(Aspect::ChuehMing); }},
        {.kind = Kind::Map, .name = "Picture1", .parent = "fraResult_1", .twips = {7110, 960, 2235, 4200}},
        {.kind = Kind::Label, .name = "Label20", .parent = "Picture1", .twips = {120, 0, 1695, 255}, .style = {.align = kMiddleLeft, .colour = kSilver}, .caption = [] { return tr("Good Direction Map"); }},
        {.kind = Kind::Cell, .name = "lblDirection_0", .parent = "Picture1", .twips = {120, 240, 495, 495}, .shows = [](const ResultPage &p) { return &p.personalGrid.at(Direction::NorthWest); }},
        {.kind = Kind::Cell, .name = "lblDirection_1", .parent = "Picture1", .twips = {600, 240, 495, 495}, .shows = [](const ResultPage &p) { return &p.personalGrid.at(Direction::North); }},
        {.kind = Kind::Cell, .name = "lblDirection_2", .parent = "Picture1", .twips = {1080, 240, 495, 495}, .shows = [](const ResultPage &p) { return &p.personalGrid.at(Direction::NorthEast); }},
        {.kind = Kind::Cell, .name = "lblDirection_3", .parent = "Picture1", .twips = {120, 735, 495, 495}, .shows = [](const ResultPage &p) { return &p.personalGrid.at(Direction::West); }},
        {.kind = Kind::Cell, .name = "lblDirection_4", .parent = "Picture1", .twips = {1080, 735, 495, 495}, .shows = [](const ResultPage &p) { return &p.personalGrid.at(Direction::East); }},
        {.kind = Kind::Cell, .name = "lblDirection_5", .parent = "Picture1", .twips = {120, 1230, 495, 495}, .shows = [](const ResultPage &p) { return &p.personalGrid.at(Direction::SouthWest); }},
        {.kind = Kind::Cell, .name = "lblDirection_6", .parent = "Picture1", .twips = {600, 1230, 495, 495}, .shows = [](const ResultPage &p) { return &p.personalGrid.at(Direction::South); }},
        {.kind = Kind::Cell, .name = "lblDirection_7", .parent = "Picture1", .twips = {1080, 1230, 495, 495}, .shows = [](const ResultPage &p) { return &p.personalGrid.at(Direction::SouthEast); }},
        {.kind = Kind::Cell, .name = "lblDirection_8", .parent = "Picture1", .twips = {600, 735, 495, 495}, .shows = [](const ResultPage &p) { return &p.personalGrid.centre; }},
        {.kind = Kind::Legend, .name = "Picture1_legend_0", .parent = "Picture1", .twips = {120, 1800, 495, 495}, .aspect = Aspect::ShengChi},
        {.kind = Kind::Label, .name = "Picture1_legend_0_caption", .parent = "Picture1", .twips = {720, 1920, 1400, 255}, .style = {.bold = true, .align = kMiddleLeft, .colour = Qt::white}, .caption = [] { return shownAspectLegend(Aspect::ShengChi); }},
        {.kind = Kind::Legend, .name = "Picture1_legend_1", .parent = "Picture1", .twips = {120, 2400, 495, 495}, .aspect = Aspect::TienYi},
        {.kind = Kind::Label, .name = "Picture1_legend_1_caption", .parent = "Picture1", .twips = {720, 2520, 1400, 255}, .style = {.bold = true, .align = kMiddleLeft, .colour = Qt::white}, .caption = [] { return shownAspectLegend(Aspect::TienYi); }},
        {.kind = Kind::Legend, .name = "Picture1_legend_2", .parent = "Picture1", .twips = {120, 3000, 495, 495}, .aspect = Aspect::NienYin},
        {.kind = Kind::Label, .name = "Picture1_legend_2_caption", .parent = "Picture1", .twips = {720, 3120, 1400, 255}, .style = {.bold = true, .align = kMiddleLeft, .colour = Qt::white}, .caption = [] { return shownAspectLegend(Aspect::NienYin); }},
        {.kind = Kind::Legend, .name = "Picture1_legend_3", .parent = "Picture1", .twips = {120, 3600, 495, 495}, .aspect = Aspect::FuWei},
        {.kind = Kind::Label, .name = "Picture1_legend_3_caption", .parent = "Picture1", .twips = {720, 3720, 1400, 255}, .style = {.bold = true, .align = kMiddleLeft, .colour = Qt::white}, .caption = [] { return shownAspectLegend(Aspect::FuWei); }},
        {.kind = Kind::GroupBox, .name = "Frame5", .parent = "fraResult_2", .twips = {240, 240, 2775, 1400}, .style = {.bold = true}, .caption = [] { return tr("Your House Trigram is:"); }},
        {.kind = Kind::Label, .name = "lblResult_House_0", .parent = "Frame5", .twips = {225, 607, 1125, 270}, .style = {.points = 11.25, .bold = true}, .shows = [](const ResultPage &p) { return &p.houseTrigram; }, .what = [] { return tr("Your house trigram"); }},
        {.kind = Kind::Picture, .name = "imgTrigram_House", .parent = "Frame5", .twips = {1560, 240, 1005, 1005}, .picture = [](const ResultPage &p) { return &p.imgTrigramHouse; }},
        {.kind = Kind::GroupBox, .name = "Frame1", .parent = "fraResult_2", .twips = {3360, 240, 2775, 1400}, .style = {.bold = true}, .caption = [] { return tr("Your Trigram is: "); }},
        {.kind = Kind::Label, .name = "lblResult_House_13", .parent = "Frame1", .twips = {225, 607, 1155, 270}, .style = {.points = 11.25, .bold = true}, .shows = [](const ResultPage &p) { return &p.personTrigram; }, .what = [] { return tr("Your trigram"); }},
        {.kind = Kind::Picture, .name = "imgTrigram2", .parent = "Frame1", .twips = {1560, 240, 1005, 1005}, .picture = [](const ResultPage &p) { return &p.imgTrigram2; }},
        {.kind = Kind::GroupBox, .name = "Frame8", .parent = "fraResult_2", .twips = {240, 1800, 8775, 1815}, .style = {.bold = true}, .caption = [] { return tr("Compatibility"); }},
        {.kind = Kind::Label, .name = "lblLabels_0", .parent = "Frame8", .twips = {120, 360, 3120, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return tr("Compass Reading"); }},
        {.kind = Kind::Label, .name = "lblResult_House_1", .parent = "Frame8", .twips = {3360, 360, 5280, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.compassRange; }, .what = [] { return tr("Compass reading"); }},
        {.kind = Kind::Label, .name = "lblLabels_1", .parent = "Frame8", .twips = {120, 720, 3120, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return tr("Facing Direction"); }},
        {.kind = Kind::Label, .name = "lblResult_House_2", .parent = "Frame8", .twips = {3360, 720, 5280, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.facing; }, .what = [] { return tr("Facing direction"); }},
        {.kind = Kind::Label, .name = "lblLabels_2", .parent = "Frame8", .twips = {120, 1080, 3120, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return tr("Sitting Direction"); }},
        {.kind = Kind::Label, .name = "lblResult_House_3", .parent = "Frame8", .twips = {3360, 1080, 5280, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.sitting; }, .what = [] { return tr("Sitting direction"); }},
        {.kind = Kind::Label, .name = "lblLabels_3", .parent = "Frame8", .twips = {120, 1440, 3120, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return tr("House Trigram Compatibility"); }},
        {.kind = Kind::Label, .name = "lblResult_House_4", .parent = "Frame8", .twips = {3360, 1440, 5280, 255}, .style = {.points = 9.0, .bold = true, .align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.rating; }, .what = [] { return tr("House trigram compatibility"); }},
        // Made for a reading with a bearing only, below the house's frame.
        {.kind = Kind::Note, .name = "lblMountain", .parent = "fraResult_2", .twips = {240, 3700, 4900, 1500}, .style = {.bold = true, .align = kTopLeft, .wrap = true}, .shows = [](const ResultPage &p) { return &p.mountainNote; }},
        {.kind = Kind::Label, .name = "lblLabels_4", .parent = "fraResult_3", .twips = {120, 360, 5040, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::ShengChi); }},
        {.kind = Kind::Label, .name = "lblResult_House_5", .parent = "fraResult_3", .twips = {120, 600, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.houseDirections[0]; }, .what = [] { return houseAspect(Aspect::ShengChi); }},
        {.kind = Kind::Label, .name = "lblLabels_5", .parent = "fraResult_3", .twips = {120, 960, 5040, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::TienYi); }},
        {.kind = Kind::Label, .name = "lblResult_House_6", .parent = "fraResult_3", .twips = {120, 1200, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.houseDirections[1]; }, .what = [] { return houseAspect(Aspect::TienYi); }},
        {.kind = Kind::Label, .name = "lblLabels_6", .parent = "fraResult_3", .twips = {120, 1560, 5040, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::NienYin); }},
        {.kind = Kind::Label, .name = "lblResult_House_7", .parent = "fraResult_3", .twips = {120, 1800, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.houseDirections[2]; }, .what = [] { return houseAspect(Aspect::NienYin); }},
        {.kind = Kind::Label, .name = "lblLabels_7", .parent = "fraResult_3", .twips = {120, 2160, 5040, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::FuWei); }},
        {.kind = Kind::Label, .name = "lblResult_House_8", .parent = "fraResult_3", .twips = {120, 2400, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.houseDirections[3]; }, .what = [] { return houseAspect(Aspect::FuWei); }},
        {.kind = Kind::Label, .name = "lblLabels_8", .parent = "fraResult_3", .twips = {120, 2760, 5040, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::HoHai); }},
        {.kind = Kind::Label, .name = "lblResult_House_9", .parent = "fraResult_3", .twips = {120, 3000, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.houseDirections[4]; }, .what = [] { return houseAspect(Aspect::HoHai); }},
        {.kind = Kind::Label, .name = "lblLabels_9", .parent = "fraResult_3", .twips = {120, 3360, 5040, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::WuGwei); }},
        {.kind = Kind::Label, .name = "lblResult_House_10", .parent = "fraResult_3", .twips = {120, 3600, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.houseDirections[5]; }, .what = [] { return houseAspect(Aspect::WuGwei); }},
        {.kind = Kind::Label, .name = "lblLabels_10", .parent = "fraResult_3", .twips = {120, 3960, 5040, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::LiuSha); }},
        {.kind = Kind::Label, .name = "lblResult_House_11", .parent = "fraResult_3", .twips = {120, 4200, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.houseDirections[6]; }, .what = [] { return houseAspect(Aspect::LiuSha); }},
        {.kind = Kind::Label, .name = "lblLabels_11", .parent = "fraResult_3", .twips = {120, 4560, 5040, 255}, .style = {.bold = true, .align = kMiddleLeft}, .caption = [] { return shownAspectCaption(Aspect::ChuehMing); }},
        {.kind = Kind::Label, .name = "lblResult_House_12", .parent = "fraResult_3", .twips = {120, 4800, 1800, 255}, .style = {.align = kMiddleLeft}, .shows = [](const ResultPage &p) { return &p.houseDirections[7]; }, .what = [] { return houseAspect(Aspect::ChuehMing); }},
        {.kind = Kind::Map, .name = "Picture2", .parent = "fraResult_3", .twips = {5280, 360, 4000, 4000}},
        {.kind = Kind::Label, .name = "Label21", .parent = "Picture2", .twips = {120, 0, 1695, 255}, .style = {.align = kMiddleLeft, .colour = kSilver}, .caption = [] { return tr("Good Direction Map"); }},
        {.kind = Kind::Cell, .name = "lblDirection_House_0", .parent = "Picture2", .twips = {1320, 720, 495, 495}, .shows = [](const ResultPage &p) { return &p.houseGrid.at(Direction::NorthWest); }},
        {.kind = Kind::Cell, .name = "lblDirection_House_1", .parent = "Picture2", .twips = {1800, 720, 495, 495}, .shows = [](const ResultPage &p) { return &p.houseGrid.at(Direction::North); }},
        {.kind = Kind::Cell, .name = "lblDirection_House_2", .parent = "Picture2", .twips = {2280, 720, 495, 495}, .shows = [](const ResultPage &p) { return &p.houseGrid.at(Direction::NorthEast); }},
        {.kind = Kind::Cell, .name = "lblDirection_House_3", .parent = "Picture2", .twips = {1320, 1215, 495, 495}, .shows = [](const ResultPage &p) { return &p.houseGrid.at(Direction::West); }},
        {.kind = Kind::Cell, .name = "lblDirection_House_4", .parent = "Picture2", .twips = {2280, 1215, 495, 495}, .shows = [](const ResultPage &p) { return &p.houseGrid.at(Direction::East); }},
        {.kind = Kind::Cell, .name = "lblDirection_House_5", .parent = "Picture2", .twips = {1320, 1710, 495, 495}, .shows = [](const ResultPage &p) { return &p.houseGrid.at(Direction::SouthWest); }},
        {.kind = Kind::Cell, .name = "lblDirection_House_6", .parent = "Picture2", .twips = {1800, 1710, 495, 495}, .shows = [](const ResultPage &p) { return &p.houseGrid.at(Direction::South); }},
        {.kind = Kind::Cell, .name = "lblDirection_House_7", .parent = "Picture2", .twips = {2280, 1710, 495, 495}, .shows = [](const ResultPage &p) { return &p.houseGrid.at(Direction::SouthEast); }},
        {.kind = Kind::Cell, .name = "lblDirection_House_8", .parent = "Picture2", .twips = {1800, 1215, 495, 495}, .shows = [](const ResultPage &p) { return &p.houseGrid.centre; }},
        {.kind = Kind::Label, .name = "lblDirection_Facing_Sitting_0", .parent = "Picture2", .twips = {1657, 2205, 780, 435}, .style = {.colour = Qt::white, .wrap = true}, .shows = [](const ResultPage &p) { return &p.markers[indexOf(Direction::South)]; }},
        {.kind = Kind::Label, .name = "lblDirection_Facing_Sitting_1", .parent = "Picture2", .twips = {465, 1710, 780, 435}, .style = {.colour = Qt::white, .wrap = true}, .shows = [](const ResultPage &p) { return &p.markers[indexOf(Direction::SouthWest)]; }},
        {.kind = Kind::Label, .name = "lblDirection_Facing_Sitting_2", .parent = "Picture2", .twips = {465, 1215, 780, 435}, .style = {.colour = Qt::white, .wrap = true}, .shows = [](const ResultPage &p) { return &p.markers[indexOf(Direction::West)]; }},
        {.kind = Kind::Label, .name = "lblDirection_Facing_Sitting_3", .parent = "Picture2", .twips = {465, 720, 780, 435}, .style = {.colour = Qt::white, .wrap = true}, .shows = [](const ResultPage &p) { return &p.markers[indexOf(Direction::NorthWest)]; }},
        {.kind = Kind::Label, .name = "lblDirection_Facing_Sitting_4", .parent = "Picture2", .twips = {1657, 240, 780, 435}, .style = {.colour = Qt::white, .wrap = true}, .shows = [](const ResultPage &p) { return &p.markers[indexOf(Direction::North)]; }},
        {.kind = Kind::Label, .name = "lblDirection_Facing_Sitting_5", .parent = "Picture2", .twips = {2835, 720, 780, 435}, .style = {.colour = Qt::white, .wrap = true}, .shows = [](const ResultPage &p) { return &p.markers[indexOf(Direction::NorthEast)]; }},
        {.kind = Kind::Label, .name = "lblDirection_Facing_Sitting_6", .parent = "Picture2", .twips = {2835, 1215, 780, 435}, .style = {.colour = Qt::white, .wrap = true}, .shows = [](const ResultPage &p) { return &p.markers[indexOf(Direction::East)]; }},
        {.kind = Kind::Label, .name = "lblDirection_Facing_Sitting_7", .parent = "Picture2", .twips = {2835, 1710, 780, 435}, .style = {.colour = Qt::white, .wrap = true}, .shows = [](const ResultPage &p) { return &p.markers[indexOf(Direction::SouthEast)]; }},
        {.kind = Kind::Legend, .name = "Picture2_legend_0", .parent = "Picture2", .twips = {120, 2760, 495, 495}, .aspect = Aspect::ShengChi},
        {.kind = Kind::Label, .name = "Picture2_legend_0_caption", .parent = "Picture2", .twips = {720, 2880, 1400, 255}, .style = {.bold = true, .align = kMiddleLeft, .colour = Qt::white}, .caption = [] { return shownAspectLegend(Aspect::ShengChi); }},
        {.kind = Kind::Legend, .name = "Picture2_legend_1", .parent = "Picture2", .twips = {120, 3360, 495, 495}, .aspect = Aspect::TienYi},
        {.kind = Kind::Label, .name = "Picture2_legend_1_caption", .parent = "Picture2", .twips = {720, 3480, 1400, 255}, .style = {.bold = true, .align = kMiddleLeft, .colour = Qt::white}, .caption = [] { return shownAspectLegend(Aspect::TienYi); }},
        {.kind = Kind::Legend, .name = "Picture2_legend_2", .parent = "Picture2", .twips = {1920, 2760, 495, 495}, .aspect = Aspect::NienYin},
        {.kind = Kind::Label, .name = "Picture2_legend_2_caption", .parent = "Picture2", .twips = {2520, 2880, 1400, 255}, .style = {.bold = true, .align = kMiddleLeft, .colour = Qt::white}, .caption = [] { return shownAspectLegend(Aspect::NienYin); }},
        {.kind = Kind::Legend, .name = "Picture2_legend_3", .parent = "Picture2", .twips = {1920, 3360, 495, 495}, .aspect = Aspect::FuWei},
        {.kind = Kind::Label, .name = "Picture2_legend_3_caption", .parent = "Picture2", .twips = {2520, 3480, 1400, 255}, .style = {.bold = true, .align = kMiddleLeft, .colour = Qt::white}, .caption = [] { return shownAspectLegend(Aspect::FuWei); }},
    };
    // clang-format on
    return kRows;
}

QWidget *ResultWindow::makeControl(const ControlRow &row, QWidget *parent)
{
    const auto [left, top, width, height] = row.twips;
    const QRect rect = twipsRect(left, top, width, height);
    const QString name = QLatin1StringView(row.name);
    const QString caption = row.caption ? row.caption() : QString();
    QWidget *made = nullptr;
    switch (row.kind) {
    case Kind::GroupBox: {
        auto *box = new QGroupBox(caption, parent);
        box->setFont(verdana(row.style.points, true));
        made = box;
        break;
    }
    case Kind::Panel:
        made = new QFrame(parent);
        break;
    case Kind::Map:
        made = new QFrame(parent);
        setBackground(made, Qt::black);
        break;
    case Kind::Picture:
        made = new SvgPicture(parent);
        break;
    case Kind::Cell:
    case Kind::Legend: {
        QLabel *square = label(parent, name, caption, rect, {.colour = Qt::black});
        const Rgb colour = row.kind == Kind::Legend ? aspectColour(row.aspect) : colours::kWhite;
        setBackground(square, QColor(colour.red, colour.green, colour.blue));
        made = square;
        break;
    }
    case Kind::Label:
    case Kind::Note:
        made = label(parent, name, caption, rect, row.style);
        break;
    }
    made->setObjectName(name);
    made->setGeometry(rect);
    if (row.room)
        setTextRoom(*made, twipsRect(row.room->x(), row.room->y(), row.room->width(), row.room->height()));
    if (row.what)
        made->setAccessibleDescription(row.what());
    return made;
}

void ResultWindow::buildPages()
{
    QHash<QLatin1StringView, QWidget *> containers;
    for (std::size_t i = 0; i < fraResult_.size(); ++i)
        containers.insert(QLatin1StringView(kPageNames[i]), fraResult_[i]);
    for (const ControlRow &row : pageControls()) {
        QWidget *parent = containers.value(QLatin1StringView(row.parent));
        Q_ASSERT(parent);
        QWidget *made = row.kind == Kind::Note ? nullptr : makeControl(row, parent);
        if (made)
            containers.insert(QLatin1StringView(row.name), made);
        if (row.shows || row.picture)
            shown_.push_back({&row, made});
    }
}

QLabel *ResultWindow::labelShowing(const LabelState &field) const
{
    for (const ShownControl &control : shown_)
        if (control.row->shows && control.row->shows(page_) == &field)
            return static_cast<QLabel *>(control.widget);
    return nullptr;
}

SvgPicture *ResultWindow::pictureShowing(const std::string &field) const
{
    for (const ShownControl &control : shown_)
        if (control.row->picture && control.row->picture(page_) == &field)
            return static_cast<SvgPicture *>(control.widget);
    return nullptr;
}

void ResultWindow::render()
{
    for (ShownControl &control : shown_) {
        const ControlRow &row = *control.row;
        if (row.picture) {
            const std::string &file = *row.picture(page_);
            static_cast<SvgPicture *>(control.widget)
                ->setSource(file.empty() ? QString() : QStringLiteral(":/pictures/") + text(file));
            continue;
        }
        const LabelState &state = *row.shows(page_);
        if (!control.widget) {
            if (!state.visible)
                continue;
            control.widget = makeControl(row, findChild<QWidget *>(QLatin1StringView(row.parent)));
        }
        auto *shownLabel = static_cast<QLabel *>(control.widget);
        shownLabel->setText(text(state.caption));
        shownLabel->setVisible(state.visible);
        if (row.kind == Kind::Cell)
            setBackground(shownLabel,
                          QColor(state.background.red, state.background.green, state.background.blue));
    }
    tabs_->setCurrentIndex(page_.selectedTab);
    bringPageToFront(page_.selectedTab);
}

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

    for (std::size_t i = 0; i < fraResult_.size(); ++i) {
        fraResult_[i] = new QFrame(client);
        place(fraResult_[i], QLatin1StringView(kPageNames[i]), 0, 600, 9450, 5350);
        fraResult_[i]->setAutoFillBackground(true);
    }
    buildPages();
    lblName_ = labelShowing(page_.lblName);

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

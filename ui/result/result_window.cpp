#include "result_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabBar>

#include "svg_picture.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

void showLabel(QLabel *label, const LabelState &state)
{
    label->setText(text(state.caption));
    label->setVisible(state.visible);
}

// Grid cells also carry the colour the calculation chose.
void showCell(QLabel *label, const LabelState &state)
{
    showLabel(label, state);
    setBackground(label, QColor(state.background.red, state.background.green, state.background.blue));
}

void showPicture(SvgPicture *picture, const std::string &file)
{
    picture->setSource(file.empty() ? QString() : QStringLiteral(":/pictures/") + text(file));
}

}  // namespace

ResultWindow::ResultWindow(WebLinks &links)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    // Fixed border, minimise but no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    buildLayout();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connectCommands(links);
    render();
    // The fixed size comes from the layout: settle it before centring.
    layout()->activate();
    centreOnScreen(this);
}

void ResultWindow::showReading(const Reading &reading)
{
    page_ = renderResultPage(reading);
    render();
}

void ResultWindow::render()
{
    showLabel(lblName, page_.lblName);
    showLabel(lblFengShuiKuaNo, page_.lblFengShuiKuaNo);
    showLabel(lblFengShuiTrigram, page_.lblFengShuiTrigram);
    showLabel(lblFengShuiColour, page_.lblFengShuiColour);
    showLabel(lblFengShuiElement, page_.lblFengShuiElement);
    showLabel(lblFengShuiGroup, page_.lblFengShuiGroup);
    showLabel(lblElementDesc, page_.lblElementDesc);
    for (std::size_t i = 0; i < lblDirection.size(); ++i)
        i < 9 ? showCell(lblDirection[i], page_.lblDirection[i])
              : showLabel(lblDirection[i], page_.lblDirection[i]);
    for (std::size_t i = 0; i < lblResult_House.size(); ++i)
        showLabel(lblResult_House[i], page_.lblResult_House[i]);
    for (std::size_t i = 0; i < lblDirection_House.size(); ++i)
        showCell(lblDirection_House[i], page_.lblDirection_House[i]);
    for (std::size_t i = 0; i < lblDirection_Facing_Sitting.size(); ++i)
        showLabel(lblDirection_Facing_Sitting[i], page_.lblDirection_Facing_Sitting[i]);

    showPicture(imgTrigram, page_.imgTrigram);
    showPicture(imgColour, page_.imgColour);
    showPicture(imgElement, page_.imgElement);
    showPicture(imgTrigram2, page_.imgTrigram2);
    showPicture(imgTrigram_House, page_.imgTrigram_House);

    TS->setCurrentIndex(page_.selectedTab);
    bringPageToFront(page_.selectedTab);
}

void ResultWindow::bringPageToFront(int index)
{
    fraResult[static_cast<std::size_t>(index)]->raise();
}

int ResultWindow::frontPage() const
{
    // The page frame painted last is the one in front.
    const QObjectList &siblings = centralWidget()->children();
    for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
        for (std::size_t i = 0; i < fraResult.size(); ++i) {
            if (*it == fraResult[i])
                return static_cast<int>(i);
        }
    }
    return -1;
}

void ResultWindow::connectCommands(WebLinks &links)
{
    // Every click on a tab, the selected one included, brings its page to the front.
    connect(TS, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0)
            return;
        page_.selectedTab = index;
        bringPageToFront(index);
    });
    connect(TS, &QTabBar::currentChanged, this, [this](int index) {
        if (index < 0)
            return;
        page_.selectedTab = index;
        bringPageToFront(index);
    });

    connect(cmdPrint, &QPushButton::clicked, this, &ResultWindow::saveRequested);
    connect(cmdBack, &QPushButton::clicked, this, &ResultWindow::backRequested);
    connect(cmdExit, &QPushButton::clicked, this, &ResultWindow::exitRequested);
    // Menu items that share a button's action run that button's handler.
    connect(mnuPrint, &QAction::triggered, cmdPrint, &QPushButton::click);
    connect(mnuBack, &QAction::triggered, cmdBack, &QPushButton::click);
    connect(mnuExit, &QAction::triggered, cmdExit, &QPushButton::click);

    connect(mnuOnline, &QAction::triggered, this, [&links] { links.OpenOnlineHelp(); });
    connect(mnuVisit, &QAction::triggered, this, [&links] { links.OpenForumHome(); });
    connect(mnuUpdate, &QAction::triggered, this, [&links] { links.OpenUpdatePage(); });
    connect(mnuDonate, &QAction::triggered, this, [&links] { links.OpenDonatePage(); });
    connect(mnuAbout, &QAction::triggered, this, &ResultWindow::aboutRequested);
    connect(Label14, &LinkLabel::clicked, this, [&links] { links.OpenForumHome(); });
    connect(lblCobrand, &LinkLabel::clicked, this, [&links] { links.OpenCoBrandPage(); });
    connect(lblFullBrand, &LinkLabel::clicked, this, [&links] { links.OpenFullBrandPage(); });
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closedByUser();
}

}  // namespace eh

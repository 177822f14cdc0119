#pragma once

#include <QMainWindow>

#include <array>

#include "result_page.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;

namespace eh {

class LinkLabel;
class SvgPicture;
class WebLinks;

// frmFengShuiEightHouseResult: one reading on four tabbed pages. Shows and
// asks only: what the user asks for goes out as a signal.
class ResultWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ResultWindow(WebLinks &links);

    // Shows a reading, first tab in front.
    void showReading(const Reading &reading);
    const ResultPage &page() const { return page_; }

    // The page frame now in front.
    int frontPage() const;

    // Controls, named as in the layout.
    QTabBar *TS = nullptr;
    std::array<QFrame *, 4> fraResult{};
    LinkLabel *Label14 = nullptr;
    LinkLabel *lblCobrand = nullptr;
    LinkLabel *lblFullBrand = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdExit = nullptr;

    QLabel *lblName = nullptr;
    QLabel *lblFengShuiKuaNo = nullptr;
    QLabel *lblFengShuiTrigram = nullptr;
    QLabel *lblFengShuiColour = nullptr;
    QLabel *lblFengShuiElement = nullptr;
    QLabel *lblFengShuiGroup = nullptr;
    QLabel *lblElementDesc = nullptr;
    SvgPicture *imgTrigram = nullptr;
    SvgPicture *imgColour = nullptr;
    SvgPicture *imgElement = nullptr;
    SvgPicture *imgTrigram2 = nullptr;
    SvgPicture *imgTrigram_House = nullptr;
    std::array<QLabel *, 17> lblDirection{};
    std::array<QLabel *, 14> lblResult_House{};
    std::array<QLabel *, 12> lblLabels{};
    std::array<QLabel *, 9> lblDirection_House{};
    std::array<QLabel *, 8> lblDirection_Facing_Sitting{};

    QMenu *mnuFile = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuBack = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuDonate = nullptr;

Q_SIGNALS:
    void saveRequested();
    void backRequested();
    void exitRequested();
    void aboutRequested();
    // The user closed the window with its close box.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void render();
    void buildLayout();
    void buildPersonalTrigramPage(QFrame *page);
    void buildPersonalDirectionsPage(QFrame *page);
    void buildCompatibilityPage(QFrame *page);
    void buildDirectionMapPage(QFrame *page);
    void buildMenus();
    void connectCommands(WebLinks &links);
    void bringPageToFront(int index);

    ResultPage page_;
};

}  // namespace eh

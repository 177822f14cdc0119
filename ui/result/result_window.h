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
class Program;
class SvgPicture;

// frmFengShuiEightHouseResult: one reading on four tabbed pages.
class ResultWindow : public QMainWindow {
    Q_OBJECT
public:
    // Creating the window is its load step: salutation and first tab.
    ResultWindow(Program &program, const Reading &reading);

    // The variable content that the calculation writes.
    ResultPage &page() { return page_; }
    const ResultPage &page() const { return page_; }
    // Shows the page model on the widgets.
    void render();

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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void buildPersonalTrigramPage(QFrame *page);
    void buildPersonalDirectionsPage(QFrame *page);
    void buildCompatibilityPage(QFrame *page);
    void buildDirectionMapPage(QFrame *page);
    void buildMenus();
    void connectCommands();
    void bringPageToFront(int index);

    Program &program_;
    ResultPage page_;
};

}  // namespace eh

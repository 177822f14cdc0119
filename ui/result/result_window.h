#pragma once

#include <QDate>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "result_page.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;

namespace eh {

class LinkLabel;
class StarsPage;
class SvgPicture;
class WebLinks;

// frmFengShuiEightHouseResult: one reading on four tabbed pages. Shows and
// asks only: what the user asks for goes out as a signal.
class ResultWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ResultWindow(WebLinks &links);

    // Shows a reading, first tab in front; a reading with a Flying Stars
    // chart gets a fifth tab with the stars of `today`.
    void showReading(const Reading &reading, const QDate &today = QDate());
    // The Flying Stars page, while the reading has a chart.
    const StarsPage *starsPage() const { return starsPage_; }
    const ResultPage &page() const { return page_; }

    // The page frame now in front.
    int frontPage() const;

    // The files of File > Open Recent, newest first.
    void setRecentFiles(const QStringList &files);

Q_SIGNALS:
    void saveRequested();
    // File > Print…, Print Preview… and Export as PDF…
    void printRequested();
    void printPreviewRequested();
    void exportPdfRequested();
    void backRequested();
    void exitRequested();
    void aboutRequested();
    // File > Settings: the schools' choices.
    void settingsRequested();
    // The user closed the window with its close box.
    void closedByUser();
    // File > Open Recent: a file, or Clear Menu.
    void recentFileChosen(const QString &path);
    void clearRecentFilesRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void render();
    void buildLayout();
    // The four pages' controls, one row each (result_window_layout.cpp).
    enum class Kind;
    struct ControlRow;
    static std::span<const ControlRow> pageControls();
    static QWidget *makeControl(const ControlRow &row, QWidget *parent);
    void buildPages();
    // The control that shows a field of page_.
    QLabel *labelShowing(const LabelState &field) const;
    SvgPicture *pictureShowing(const std::string &field) const;
    void buildMenus();
    void buildRecentMenu();
    void connectCommands(WebLinks &links);
    void bringPageToFront(int index);
    // Shrinks the tabs' font until their captions fit side by side.
    void fitTabs();
    void fitSalutation(const ReadingRequest &request);
    // Names and descriptions for screen readers, keys and the Tab order.
    void setUpKeyboardAndNames(const WebLinks &links);
    // What the pictures show and the grid cells mean; none: no reading yet.
    void describeReading(const Reading *reading);
    static QString cellDescription(Direction direction, const DirectionSet &directions);
    void showStars(const Reading &reading, const QDate &today);

    ResultPage page_;

    // Controls; each keeps its layout name as its object name.
    QTabBar *tabs_ = nullptr;
    std::array<QFrame *, 4> fraResult_{};
    LinkLabel *forumLink_ = nullptr;
    LinkLabel *lblCobrand_ = nullptr;
    LinkLabel *lblFullBrand_ = nullptr;
    QPushButton *cmdPrint_ = nullptr;
    QPushButton *cmdBack_ = nullptr;
    QPushButton *cmdExit_ = nullptr;
    static constexpr std::array<const char *, 4> kPageNames{"fraResult_0", "fraResult_1", "fraResult_2",
                                                            "fraResult_3"};
    // The controls that show a field of the page model, in layout order; a
    // note is made only once it shows (null until then), so that a default
    // reading's window is what it always was.
    struct ShownControl {
        const ControlRow *row;
        QWidget *widget;
    };
    std::vector<ShownControl> shown_;
    QLabel *lblName_ = nullptr;
    QMenu *mnuFile_ = nullptr;
    QMenu *mnuHelp_ = nullptr;
    QAction *mnuPrint_ = nullptr;
    QAction *mnuPrintReading_ = nullptr;
    QAction *mnuPrintPreview_ = nullptr;
    QAction *mnuExportPdf_ = nullptr;
    QAction *mnuBack_ = nullptr;
    QAction *mnuExit_ = nullptr;
    QAction *mnuOnline_ = nullptr;
    QAction *mnuVisit_ = nullptr;
    QAction *mnuUpdate_ = nullptr;
    QAction *mnuAbout_ = nullptr;
    QAction *mnuDonate_ = nullptr;
    QAction *mnuSettings_ = nullptr;
    QMenu *mnuRecent_ = nullptr;
    // The fifth page, made only for a reading with a Flying Stars chart.
    StarsPage *starsPage_ = nullptr;
};

}  // namespace eh

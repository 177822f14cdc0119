#include "result_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabBar>

#include "fit_text.h"
#include "language.h"
#include "stars_page.h"
#include "svg_picture.h"
#include "twips.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

ResultWindow::ResultWindow(WebLinks &links)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    // Fixed border, minimise but no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    buildLayout();
    setUpKeyboardAndNames(links);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connectCommands(links);
    render();
    // Texts are fitted once they are the reading's (showReading): fitting
    // the placeholders first would measure every caption twice.
    // The fixed size comes from the layout: settle it before centring.
    layout()->activate();
    centreOnScreen(this);
}

void ResultWindow::showReading(const Reading &reading, const QDate &today)
{
    // Taking the fifth tab away moves the tab bar's choice; the new page
    // model's tab decides after.
    showStars(reading, today);
    page_ = renderResultPage(reading, readerWording());
    render();
    describeReading(&reading);
    // The names of another language may be longer than the English ones.
    fitEveryText(*this);
    fitSalutation(reading.request);
    fitTabs();
}

void ResultWindow::fitSalutation(const ReadingRequest &request)
{
    // A long name may take a smaller type, but no smaller than stays easy
    // to read; beyond that it is shortened.
    constexpr double kSmallestPoints = 8.0;
    if (QFont font = lblName_->font(); font.pointSizeF() < kSmallestPoints) {
        font.setPointSizeF(kSmallestPoints);
        lblName_->setFont(font);
    }
    const QString full = lblName_->text();
    if (showsWholeText(*lblName_)) {
        lblName_->setToolTip(QString());
        lblName_->setAccessibleName(QString());
        return;
    }
    // The name is shortened, not the words around it, which come after it
    // in Chinese: by whole words where a first word fits, else by letters.
    const QString ellipsis(QChar(0x2026));
    const QFontMetrics metrics = lblName_->fontMetrics();
    const int room = lblName_->contentsRect().width();
    const auto salutationWith = [&](const QString &name) {
        return QString::fromStdString(readerWording().salutation(request.sex, name.toStdString()));
    };
    const auto fits = [&](const QString &text) { return metrics.horizontalAdvance(text) <= room; };
    // The longest of the shortened forms 1 to `most` that fits, found by
    // halving: a name may have thousands of letters.
    const auto longestFitting = [&](qsizetype most, const auto &shortened) {
        QString best;
        for (qsizetype low = 1, high = most; low <= high;) {
            const qsizetype middle = low + (high - low) / 2;
            if (QString candidate = shortened(middle); fits(candidate)) {
                best = std::move(candidate);
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return best;
    };
    const QString name = QString::fromStdString(request.name);
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString shown = longestFitting(words.size() - 1, [&](qsizetype count) {
        return salutationWith(words.first(count).join(QLatin1Char(' ')) + ellipsis);
    });
    if (shown.isEmpty()) {
        shown = longestFitting(name.size() - 1, [&](qsizetype length) {
            // Never half a character.
            if (name.at(length).isLowSurrogate())
                --length;
            return salutationWith(name.left(length).trimmed() + ellipsis);
        });
    }
    lblName_->setText(shown.isEmpty() ? salutationWith(ellipsis) : shown);
    // The whole salutation for the pointer and for screen readers.
    lblName_->setToolTip(full);
    lblName_->setAccessibleName(full);
}

void ResultWindow::fitTabs()
{
    // Longer captions of another language take a smaller font.
    for (QFont font = tabs_->font(); tabs_->sizeHint().width() > tabs_->width() && font.pointSizeF() > 6;) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        tabs_->setFont(font);
    }
}

void ResultWindow::showStars(const Reading &reading, const QDate &today)
{
    constexpr int kStarsTab = 4;
    if (!reading.stars) {
        if (starsPage_) {
            tabs_->removeTab(kStarsTab);
            tabs_->setFont(verdana(8.25, true));
            delete starsPage_;
            starsPage_ = nullptr;
        }
        return;
    }
    if (!starsPage_) {
        starsPage_ = new StarsPage(fraResult_[0]->parentWidget());
        starsPage_->setGeometry(fraResult_[0]->geometry());
        // Behind the page in front until its tab is chosen.
        starsPage_->lower();
        tabs_->addTab(tr("Flying Stars"));
        // Five captions fit the window's width side by side in a smaller type.
        tabs_->setFont(verdana(7, true));
    }
    starsPage_->showChart(*reading.stars, today);
}

void ResultWindow::bringPageToFront(int index)
{
    if (static_cast<std::size_t>(index) < fraResult_.size())
        fraResult_[static_cast<std::size_t>(index)]->raise();
    else if (starsPage_)
        starsPage_->raise();
}

int ResultWindow::frontPage() const
{
    // The page frame painted last is the one in front.
    const QObjectList &siblings = centralWidget()->children();
    for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
        for (std::size_t i = 0; i < fraResult_.size(); ++i) {
            if (*it == fraResult_[i])
                return static_cast<int>(i);
        }
        if (starsPage_ && *it == starsPage_)
            return static_cast<int>(fraResult_.size());
    }
    return -1;
}

void ResultWindow::connectCommands(WebLinks &links)
{
    // Every click on a tab, the selected one included, brings its page to the front.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0)
            return;
        page_.selectedTab = index;
        bringPageToFront(index);
    });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (index < 0)
            return;
        page_.selectedTab = index;
        bringPageToFront(index);
    });

    connect(cmdPrint_, &QPushButton::clicked, this, &ResultWindow::saveRequested);
    connect(cmdBack_, &QPushButton::clicked, this, &ResultWindow::backRequested);
    connect(cmdExit_, &QPushButton::clicked, this, &ResultWindow::exitRequested);
    // Menu items that share a button's action run that button's handler.
    connect(mnuPrint_, &QAction::triggered, cmdPrint_, &QPushButton::click);
    connect(mnuBack_, &QAction::triggered, cmdBack_, &QPushButton::click);
    connect(mnuPrintReading_, &QAction::triggered, this, &ResultWindow::printRequested);
    connect(mnuPrintPreview_, &QAction::triggered, this, &ResultWindow::printPreviewRequested);
    connect(mnuExportPdf_, &QAction::triggered, this, &ResultWindow::exportPdfRequested);
    connect(mnuExit_, &QAction::triggered, cmdExit_, &QPushButton::click);

    connect(mnuOnline_, &QAction::triggered, this, [&links] { links.openOnlineHelp(); });
    connect(mnuVisit_, &QAction::triggered, this, [&links] { links.openForumHome(); });
    connect(mnuUpdate_, &QAction::triggered, this, [&links] { links.openUpdatePage(); });
    connect(mnuDonate_, &QAction::triggered, this, [&links] { links.openDonatePage(); });
    connect(mnuAbout_, &QAction::triggered, this, &ResultWindow::aboutRequested);
    connect(mnuSettings_, &QAction::triggered, this, &ResultWindow::settingsRequested);
    connect(forumLink_, &LinkLabel::clicked, this, [&links] { links.openForumHome(); });
    connect(lblCobrand_, &LinkLabel::clicked, this, [&links] { links.openCoBrandPage(); });
    connect(lblFullBrand_, &LinkLabel::clicked, this, [&links] { links.openFullBrandPage(); });
}

void ResultWindow::changeEvent(QEvent *event)
{
    // The tab bar's style sheet marks the client area as styled, and Qt
    // then no longer hands it a new desktop palette: hand it on here, so
    // that the pages turn dark with the desktop.
    if (event->type() == QEvent::PaletteChange && centralWidget()) {
        centralWidget()->setPalette(QPalette());
        tabs_->setPalette(QPalette());
    }
    QMainWindow::changeEvent(event);
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closedByUser();
}

}  // namespace eh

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
#include "mountains.h"
#include "rule_notes.h"
#include "stars_page.h"
#include "svg_picture.h"
#include "twips.h"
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
    showSchoolNotes(reading);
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

void ResultWindow::showSchoolNotes(const Reading &reading)
{
    const SchoolRules &rules = reading.request.rules;
    QString yearNote;
    if (rules.yearStart != YearStart::March)
        yearNote = QString::fromStdString(countedYearText(reading.request, readerWording()));
    if (rules.kua5 != Kua5Rule::Kun)
        yearNote += (yearNote.isEmpty() ? QString() : QStringLiteral("\n"))
            + QString::fromStdString(kua5RuleText(rules.kua5, readerWording()));
    if (!yearNote.isEmpty() && !lblCountedYear_) {
        // In the element frame, between the element's name and its text.
        QWidget *frame = lblFengShuiElement_->parentWidget();
        lblCountedYear_ = new QLabel(frame);
        lblCountedYear_->setObjectName(QStringLiteral("lblCountedYear"));
        lblCountedYear_->setGeometry(twipsRect(1200, 640, 5400, 640));
        lblCountedYear_->setWordWrap(true);
        lblCountedYear_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblCountedYear_->setFont(verdana(8.25, true));
    }
    if (lblCountedYear_) {
        lblCountedYear_->setText(yearNote);
        lblCountedYear_->setVisible(!yearNote.isEmpty());
    }

    QString mountainNote;
    if (reading.mountain) {
        mountainNote = tr("Bearing %1\u00B0, mountain %2.")
                           .arg(QString::fromStdString(reading.mountain->bearing.text()),
                                QString::fromStdString(mountainText(reading.mountain->mountain)));
        if (reading.mountain->nearEdge())
            mountainNote += QLatin1Char(' ')
                + QString::fromStdString(edgeWarningText(*reading.mountain, readerWording()));
    }
    if (!mountainNote.isEmpty() && !lblMountain_) {
        // Below the house's frame on the compatibility page.
        lblMountain_ = new QLabel(fraResult_[2]);
        lblMountain_->setObjectName(QStringLiteral("lblMountain"));
        lblMountain_->setGeometry(twipsRect(240, 3700, 4900, 1500));
        lblMountain_->setWordWrap(true);
        lblMountain_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblMountain_->setFont(verdana(8.25, true));
    }
    if (lblMountain_) {
        lblMountain_->setText(mountainNote);
        lblMountain_->setVisible(!mountainNote.isEmpty());
    }
}

void ResultWindow::render()
{
    showLabel(lblName_, page_.lblName);
    showLabel(lblFengShuiKuaNo_, page_.lblFengShuiKuaNo);
    showLabel(lblFengShuiTrigram_, page_.lblFengShuiTrigram);
    showLabel(lblFengShuiColour_, page_.lblFengShuiColour);
    showLabel(lblFengShuiElement_, page_.lblFengShuiElement);
    showLabel(lblFengShuiGroup_, page_.lblFengShuiGroup);
    showLabel(lblElementDesc_, page_.lblElementDesc);
    for (std::size_t i = 0; i < lblDirection_.size(); ++i)
        i < 9 ? showCell(lblDirection_[i], page_.lblDirection[i])
              : showLabel(lblDirection_[i], page_.lblDirection[i]);
    for (std::size_t i = 0; i < lblResultHouse_.size(); ++i)
        showLabel(lblResultHouse_[i], page_.lblResultHouse[i]);
    for (std::size_t i = 0; i < lblDirectionHouse_.size(); ++i)
        showCell(lblDirectionHouse_[i], page_.lblDirectionHouse[i]);
    for (std::size_t i = 0; i < lblDirectionFacingSitting_.size(); ++i)
        showLabel(lblDirectionFacingSitting_[i], page_.lblDirectionFacingSitting[i]);

    showPicture(imgTrigram_, page_.imgTrigram);
    showPicture(imgColour_, page_.imgColour);
    showPicture(imgElement_, page_.imgElement);
    showPicture(imgTrigram2_, page_.imgTrigram2);
    showPicture(imgTrigramHouse_, page_.imgTrigramHouse);

    tabs_->setCurrentIndex(page_.selectedTab);
    bringPageToFront(page_.selectedTab);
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

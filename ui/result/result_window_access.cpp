// What the result window tells a screen reader, and the words behind the
// colours of its direction grids.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include "language.h"
#include "result_window.h"
#include "svg_picture.h"
#include "web_links.h"
#include "widgets.h"

namespace eh {

namespace {

// A name in the reader's language.
QString inWords(const std::string &value)
{
    return QString::fromStdString(value);
}

// The aspect a direction has in a set, if any.
std::optional<Aspect> aspectAt(const DirectionSet &directions, Direction direction)
{
    for (const Aspect aspect : kAspects)
        if (directions[indexOf(aspect)] == direction)
            return aspect;
    return std::nullopt;
}

void tell(QWidget *widget, const QString &description)
{
    widget->setAccessibleDescription(description);
    widget->setToolTip(description);
}

}  // namespace

QString ResultWindow::cellDescription(Direction direction, const DirectionSet &directions)
{
    const QString where = inWords(readerWording().direction(direction));
    const std::optional<Aspect> aspect = aspectAt(directions, direction);
    if (!aspect)
        return where;
    //: A direction grid's cell: direction, what it brings, the aspect's name.
    return tr("%1: %2 (%3)")
        .arg(where, inWords(readerWording().aspectMeaning(*aspect)), QString::fromUtf8(aspectName(*aspect)));
}

void ResultWindow::setUpKeyboardAndNames(const WebLinks &links)
{
    // The standard keys, where the window has the command.
    mnuPrint_->setShortcut(QKeySequence::Save);
    mnuExit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuOnline_->setShortcut(QKeySequence::HelpContents);

    // Ctrl+Tab and Ctrl+Page Down go to the next tab, Ctrl+Shift+Tab and
    // Ctrl+Page Up to the one before, round at the ends, as in any tabbed
    // Qt window; the tab bar alone does not do this.
    const auto tabKeys = [this](const QString &name, const QList<QKeySequence> &keys, int step) {
        auto *action = new QAction(this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, step] {
            if (const int count = tabs_->count(); count > 0)
                tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
        });
    };
    tabKeys(QStringLiteral("actNextTab"),
            {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    tabKeys(QStringLiteral("actPreviousTab"),
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
            -1);

    // The links come after the buttons; the offer behind the other one
    // cannot be seen, so Tab passes it by.
    setTabOrder(cmdPrint_, forumLink_);
    setTabOrder(forumLink_, lblFullBrand_);
    lblCobrand_->setFocusPolicy(Qt::NoFocus);
    // The window opens with the focus on the tabs, as it did before the
    // links took the focus.
    tabs_->setFocus();

    const auto link = [](QWidget *label, const QUrl &url) {
        label->setAccessibleDescription(tr("Opens %1 in your web browser").arg(url.toString()));
    };
    link(forumLink_, links.forumHomeUrl());
    link(lblCobrand_, links.coBrandPageUrl());
    link(lblFullBrand_, links.fullBrandPageUrl());

    cmdPrint_->setAccessibleDescription(tr("Saves the reading to a file"));
    cmdBack_->setAccessibleDescription(tr("Back to the input window for a new reading"));
    cmdExit_->setAccessibleDescription(tr("Leaves the program"));

    describeReading(nullptr);
}

void ResultWindow::describeReading(const Reading *reading)
{
    // Pictures are named by what they show.
    const auto picture = [](SvgPicture *image, const QString &kind, const QString &value) {
        image->setAccessibleName(value.isEmpty() ? kind : tr("%1 %2").arg(kind, value));
    };
    const bool shown = reading != nullptr;
    picture(pictureShowing(page_.imgTrigram), tr("Trigram"),
            shown ? inWords(readerWording().trigram(reading->profile.trigram)) : QString());
    picture(pictureShowing(page_.imgTrigram2), tr("Trigram"),
            shown ? inWords(readerWording().trigram(reading->profile.trigram)) : QString());
    picture(pictureShowing(page_.imgColour), tr("Colour"),
            shown ? inWords(readerWording().colour(reading->profile.colour)) : QString());
    picture(pictureShowing(page_.imgElement), tr("Element"),
            shown ? inWords(readerWording().element(reading->profile.element)) : QString());
    picture(pictureShowing(page_.imgTrigramHouse), tr("House trigram"),
            shown ? inWords(readerWording().trigram(reading->house.trigram)) : QString());

    // Each grid cell says in words what its colour shows.
    for (std::size_t i = 0; i < kDirectionCount; ++i) {
        const Direction direction = kDirections[i];
        tell(labelShowing(page_.personalGrid.at(direction)),
             shown ? cellDescription(direction, reading->profile.directions)
                   : inWords(readerWording().direction(direction)));
        tell(labelShowing(page_.houseGrid.at(direction)),
             shown ? cellDescription(direction, reading->house.directions)
                   : inWords(readerWording().direction(direction)));
    }
    // The personal grid's centre shows nothing; it is still a cell.
    QLabel *centre = labelShowing(page_.personalGrid.centre);
    centre->setAccessibleName(tr("Centre"));
    tell(centre, tr("Centre"));
    tell(labelShowing(page_.houseGrid.centre),
         shown ? tr("House trigram %1").arg(inWords(readerWording().trigram(reading->house.trigram)))
               : tr("Centre"));
}

}  // namespace eh

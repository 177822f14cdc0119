#include "widgets.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QStyleOptionFocusRect>

#include "program_info.h"
#include "readable_colour.h"
#include "twips.h"

namespace eh {

namespace {

// A link label as a screen reader sees it: a link named by its text, with
// the press action that follows it.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel *link)
        : QAccessibleWidget(link, QAccessible::Link)
    { }

    QString text(QAccessible::Text t) const override
    {
        const auto *link = static_cast<const LinkLabel *>(widget());
        if (t == QAccessible::Name && link->accessibleName().isEmpty())
            return link->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<LinkLabel *>(widget())->activate();
    }
};

QAccessibleInterface *accessibleLink(const QString &className, QObject *object)
{
    if (className == QLatin1StringView("eh::LinkLabel"))
        return new AccessibleLink(static_cast<LinkLabel *>(object));
    return nullptr;
}

}  // namespace

QString programTitle()
{
    return QLatin1StringView(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size()));
}

QString titleBarText()
{
    return QLatin1StringView(kWindowTitle.data(), static_cast<qsizetype>(kWindowTitle.size()));
}

namespace {

// Whether the machine has Verdana itself. QFontDatabase::hasFamily would also
// ask fontconfig for an alias of the name, one more slow search at start-up;
// an alias would end at the same font as the fallback below anyway.
bool verdanaInstalled()
{
    const QString verdana = QStringLiteral("Verdana");
    const QStringList installed = QFontDatabase::families();
    return std::any_of(installed.cbegin(), installed.cend(), [&](const QString &family) {
        // A family that several foundries make is listed as "Family [Foundry]".
        return family.compare(verdana, Qt::CaseInsensitive) == 0
            || family.startsWith(verdana + QStringLiteral(" ["), Qt::CaseInsensitive);
    });
}

}  // namespace

QFont verdana(double pointSize, bool bold)
{
    // Asking for a family the machine lacks makes every new font go through
    // fontconfig's fallback search, which is slow; so ask for Verdana only
    // where it is installed.
    static const QStringList families = verdanaInstalled()
        ? QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}
        : QStringList{QStringLiteral("DejaVu Sans")};
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void centreOnScreen(QWidget *window, const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void place(QWidget *widget, const QString &name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(twipsRect(left, top, width, height));
}

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    static const bool registered = [] {
        QAccessible::installFactory(accessibleLink);
        return true;
    }();
    Q_UNUSED(registered);
    setText(text);
    // The link is the whole label, not an anchor inside its text.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setDesignTextColour(this, QColor(0, 0, 255));
    setWordWrap(true);
    // A screen reader that listens already may have asked about the label
    // while it was still being made, and been told it is a plain label.
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(this);
        known && known->role() != QAccessible::Link)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            Q_EMIT clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *)
{
    // Drawn as a plain label draws its text: a label that takes the focus
    // would lay its text out through a text document instead, one pixel
    // higher.
    QPainter painter(this);
    drawFrame(&painter);
    int flags = static_cast<int>(alignment()) | Qt::TextForceLeftToRight;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
    // The keyboard's place must show; without the focus the link looks as always.
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = backgroundBehind(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

}  // namespace eh

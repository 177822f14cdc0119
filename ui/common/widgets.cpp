#include "widgets.h"

#include <algorithm>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>

#include "program_info.h"
#include "twips.h"

namespace eh {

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
    : QLabel(text, parent)
{
    // The link is the whole label, not an anchor inside its text.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setTextColour(this, QColor(0, 0, 255));
    setWordWrap(true);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

}  // namespace eh

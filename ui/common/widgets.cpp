#include "widgets.h"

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

QFont verdana(double pointSize, bool bold)
{
    // Asking for a family the machine lacks makes every new font go through
    // fontconfig's fallback search, which is slow; so ask for Verdana only
    // where it is installed.
    static const QStringList families = QFontDatabase::hasFamily(QStringLiteral("Verdana"))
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

#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

class QScreen;
class QWidget;

namespace eh {

// The program's name for message boxes, and the title of its windows.
QString programTitle();
QString titleBarText();

// Verdana where it exists; DejaVu Sans has nearly the same metrics and
// serves on Linux.
QFont verdana(double pointSize = 8.25, bool bold = false);

// Puts a window's middle on the middle of the screen's free area (without
// the task bar). Its size must be final; the frame is not known yet, so the
// window is off by at most the frame's width.
void centreOnScreen(QWidget *window, const QScreen *screen = nullptr);

// Sets a widget's object name, geometry (in twips) and parent in one go.
void place(QWidget *widget, const QString &name, int left, int top, int width, int height);

// A label that shows its text as it is, never as markup: names come from the
// user or from a file, and "<u>" in one must appear as typed.
QLabel *plainLabel(const QString &text, QWidget *parent);

// A fixed text colour, for a text on a fixed background of its own.
void setTextColour(QWidget *widget, const QColor &colour);
void setBackground(QWidget *widget, const QColor &colour);

// A label that acts like a web link: hand cursor, blue text, clicked().
// Tab reaches it and Enter or Space follows it, and a screen reader knows it
// as a link it can follow.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent);

    // Follows the link, as a click does.
    void activate() { Q_EMIT clicked(); }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace eh

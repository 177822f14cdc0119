#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

class QWidget;

namespace eh {

// The program's name for message boxes, and the title of its windows.
QString programTitle();
QString titleBarText();

// Verdana where it exists; DejaVu Sans has nearly the same metrics and
// serves on Linux.
QFont verdana(double pointSize = 8.25, bool bold = false);

// Sets a widget's object name, geometry (in twips) and parent in one go.
void place(QWidget *widget, const QString &name, int left, int top, int width, int height);

void setTextColour(QWidget *widget, const QColor &colour);
void setBackground(QWidget *widget, const QColor &colour);

// A label that acts like a web link: hand cursor, blue text, clicked().
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

}  // namespace eh

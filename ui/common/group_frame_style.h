#pragma once

#include <QProxyStyle>

class QGroupBox;
class QPainter;
class QRectF;

namespace eh {

// Fusion draws a group box's frame from a PNG resource, and the first PNG
// a program reads makes Qt open every image-format plugin it has installed,
// which costs more at start-up than the rest of the input window. This style
// paints the same faint rounded outline with the painter instead; every
// other style is left to draw its own frame.
class GroupFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    GroupFrameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};

// The frame itself: a faint rounded outline over an all but clear fill,
// `frame` being the outline's centre line.
void paintGroupFrame(QPainter *painter, const QRectF &frame);

// Gives a group box the painted frame; the style is shared and lives as long
// as the application.
void useGroupFrameStyle(QGroupBox *box);

}  // namespace eh

#include "group_frame_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace eh {

namespace {

// Fusion's space above a group box frame.
constexpr int kGroupBoxTopMargin = 3;

// Qt's raster engine hands a fill of about a hundred spans or more to its
// thread pool, and the first such fill starts the pool's threads, which at
// start-up costs more than the whole window's frames. So the frame is painted
// in bands of this many rows, each too small to be shared out.
constexpr int kRowsPerBand = 16;

// Rows at the top and bottom of the frame that its rounded corners reach.
constexpr int kCornerRows = 4;

const QColor kOutline(0x75, 0x75, 0x75, 0x32);
const QColor kFill(0, 0, 0, 0x03);

bool isFusion(const QStyle *style)
{
    return style && style->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
}

}  // namespace

GroupFrameStyle::GroupFrameStyle()
    : QProxyStyle(QApplication::style()->name())
{ }

void GroupFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element != PE_FrameGroupBox || !isFusion(baseStyle())) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Where Fusion puts the frame: below the title, if there is one.
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const bool untitled = box && !box->isCheckable() && box->title().isEmpty();
    const int topMargin = untitled
        ? kGroupBoxTopMargin
        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kGroupBoxTopMargin;
    // A one-pixel outline at a fifth of full strength with 2-pixel corners,
    // over an all but clear fill: Fusion's own frame picture, drawn.
    const QRectF frame = QRectF(option->rect.adjusted(2, topMargin + 2, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
    paintGroupFrame(painter, frame);
}

void paintGroupFrame(QPainter *painter, const QRectF &frame)
{
    const QRect bounds = frame.toAlignedRect().adjusted(-1, -1, 1, 1);
    for (int bandTop = bounds.top(); bandTop <= bounds.bottom(); bandTop += kRowsPerBand) {
        const QRect band(bounds.left(), bandTop, bounds.width(), kRowsPerBand);
        const bool topCorners = band.top() < bounds.top() + kCornerRows;
        const bool bottomCorners = band.bottom() > bounds.bottom() - kCornerRows;
        // Only the band's own rows are rasterised: where the frame goes on
        // past the band, the shape drawn reaches a few rows beyond it, so
        // that its ends fall in the clipped-off rows.
        const qreal top = topCorners ? frame.top() : band.top() - kCornerRows;
        const qreal bottom = bottomCorners ? frame.bottom() : band.bottom() + 1 + kCornerRows;
        const QRectF piece(frame.left(), top, frame.width(), bottom - top);
        painter->save();
        painter->setClipRect(band, Qt::IntersectClip);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(kOutline);
        painter->setBrush(kFill);
        if (topCorners || bottomCorners)
            painter->drawRoundedRect(piece, 2, 2);
        else
            painter->drawRect(piece);  // between the corners the sides are straight
        painter->restore();
    }
}

void useGroupFrameStyle(QGroupBox *box)
{
    // Parented to the application, so that it outlives every window.
    static QPointer<GroupFrameStyle> shared;
    if (!shared) {
        shared = new GroupFrameStyle;
        shared->setParent(QCoreApplication::instance());
    }
    box->setStyle(shared);
}

}  // namespace eh

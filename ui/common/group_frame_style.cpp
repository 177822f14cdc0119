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
    const int topMargin = untitled ? kGroupBoxTopMargin
                                   : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height())
            + kGroupBoxTopMargin;
    // A one-pixel outline at a fifth of full strength with 2-pixel corners,
    // over an all but clear fill: Fusion's own frame picture, drawn.
    const QRectF frame = QRectF(option->rect.adjusted(2, topMargin + 2, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QColor(0x75, 0x75, 0x75, 0x32));
    painter->setBrush(QColor(0, 0, 0, 0x03));
    painter->drawRoundedRect(frame, 2, 2);
    painter->restore();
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

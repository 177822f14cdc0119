#include "svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace eh {

SvgPicture::SvgPicture(QWidget *parent)
    : QWidget(parent)
{ }

void SvgPicture::setSource(const QString &resourcePath)
{
    source_ = resourcePath;
    update();
}

bool SvgPicture::hasPicture() const
{
    return !source_.isEmpty() && QSvgRenderer(source_).isValid();
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    if (source_.isEmpty())
        return;
    QSvgRenderer renderer(source_);
    if (!renderer.isValid())
        return;
    // Fit the picture into the control without distorting it.
    QSizeF size = renderer.defaultSize();
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2.0, (height() - size.height()) / 2.0, size.width(),
                        size.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
}

}  // namespace eh

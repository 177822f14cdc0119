#include "svg_picture.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QSvgRenderer>

namespace eh {

namespace {

// A screen reader knows the picture as a graphic, named by what it shows.
QAccessibleInterface *accessiblePicture(const QString &className, QObject *object)
{
    if (className == QLatin1StringView("eh::SvgPicture"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

SvgPicture::SvgPicture(QWidget *parent)
    : QWidget(parent)
{
    static const bool registered = [] {
        QAccessible::installFactory(accessiblePicture);
        return true;
    }();
    Q_UNUSED(registered);
}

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

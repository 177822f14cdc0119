#include "svg_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace eh {

namespace {

class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString resourcePath)
        : resourcePath_(std::move(resourcePath))
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        if (size.isEmpty())
            return drawn;
        {
            QPainter painter(&drawn);
            QSvgRenderer(resourcePath_).render(&painter, QRectF(QPointF(0, 0), size));
        }
        // Greyed and other states as the style draws them for any icon.
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        return drawn;
    }

    QIconEngine *clone() const override { return new SvgIconEngine(resourcePath_); }

    QString key() const override { return QStringLiteral("eh-svg"); }

    bool isNull() override { return !QSvgRenderer(resourcePath_).isValid(); }

private:
    QString resourcePath_;
};

}  // namespace

QIcon svgIcon(const QString &resourcePath)
{
    return QIcon(new SvgIconEngine(resourcePath));  // the icon owns its engine
}

}  // namespace eh

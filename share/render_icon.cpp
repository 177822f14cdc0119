// Renders an SVG icon into the PNG sizes of the hicolor icon theme, so the
// build ships one drawing and every size is made from it:
//
//   eh_render_icon SOURCE.svg OUTPUT-ROOT CONTEXT NAME SIZE...
//
// writes OUTPUT-ROOT/<SIZE>x<SIZE>/CONTEXT/NAME.png for each SIZE.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "eh_render_icon: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 6)
        return fail(QStringLiteral("usage: eh_render_icon SOURCE.svg OUTPUT-ROOT CONTEXT NAME SIZE..."));
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString root = QString::fromLocal8Bit(argv[2]);
    const QString context = QString::fromLocal8Bit(argv[3]);
    const QString name = QString::fromLocal8Bit(argv[4]);

    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read the SVG file ") + source);

    for (int i = 5; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size <= 0 || size > 1024)
            return fail(QStringLiteral("bad size ") + QString::fromLocal8Bit(argv[i]));

        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }

        const QString folder = QStringLiteral("%1/%2x%2/%3").arg(root).arg(size).arg(context);
        if (!QDir().mkpath(folder))
            return fail(QStringLiteral("cannot make the folder ") + folder);
        const QString target = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!image.save(target, "PNG"))
            return fail(QStringLiteral("cannot write ") + target);
    }
    return 0;
}

// The program's icon is drawn through QSvgRenderer: the same picture as the
// drawing at every size, and no icon engine plugin loaded for it.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "svg_icon.h"

namespace {

const QString kIcon = QStringLiteral(":/icon/eighthouse.svg");

QImage drawnDirectly(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(kIcon).render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

bool pluginLoaded(const char *part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part);
}

}  // namespace

class SvgIconTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void icon_isTheDrawingAtEverySize_data()
    {
        QTest::addColumn<int>("side");
        for (const int side : {16, 32, 48, 256})
            QTest::addRow("%d px", side) << side;
    }
    void icon_isTheDrawingAtEverySize()
    {
        QFETCH(int, side);
        const QIcon icon = eh::svgIcon(kIcon);
        QVERIFY(!icon.isNull());
        const QImage shown
            = icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), QSize(side, side));
        QCOMPARE(shown, drawnDirectly(QSize(side, side)));
        QVERIFY(shown != QImage(shown.size(), shown.format()));  // not blank
    }

    void disabledIcon_isGreyedNotTheSame()
    {
        const QIcon icon = eh::svgIcon(kIcon);
        const QImage normal = icon.pixmap(QSize(32, 32), QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
        QCOMPARE(disabled.size(), normal.size());
        QVERIFY(disabled != normal);
    }

    void missingDrawing_givesANullIcon() { QVERIFY(eh::svgIcon(QStringLiteral(":/no/such.svg")).isNull()); }

    // Last: by now every icon above has been drawn.
    void noIconEnginePluginIsLoaded() { QVERIFY(!pluginLoaded("iconengines")); }
};

QTEST_MAIN(SvgIconTest)
#include "svg_icon_test.moc"

// The group box frame is painted in bands so that no fill is big enough for
// Qt to share it out among threads; the bands must add up to exactly the
// picture that one antialiased rounded rectangle gives.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QRegion>
#include <QTest>

#include "group_frame_style.h"

namespace {

QImage background(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xef, 0xef, 0xef));
    return image;
}

void paintInOnePiece(QPainter *painter, const QRectF &frame)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QColor(0x75, 0x75, 0x75, 0x32));
    painter->setBrush(QColor(0, 0, 0, 0x03));
    painter->drawRoundedRect(frame, 2, 2);
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

}  // namespace

class GroupFrameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // First: once Qt's painting threads exist, nothing shows that they were started.
    void aTallFrameStartsNoPaintingThreads();
    void bandsPaintTheSamePixelsAsOneRoundedRectangle_data();
    void bandsPaintTheSamePixelsAsOneRoundedRectangle();
};

void GroupFrameTest::aTallFrameStartsNoPaintingThreads()
{
    QImage image = background(QSize(400, 700));
    const int before = threadCount();
    QPainter painter(&image);
    eh::paintGroupFrame(&painter, QRectF(2.5, 20.5, 390, 670));
    painter.end();
    QCOMPARE(threadCount(), before);
}

void GroupFrameTest::bandsPaintTheSamePixelsAsOneRoundedRectangle_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QRegion>("clip");
    QTest::newRow("tall box") << QRect(2, 20, 300, 250) << QPoint() << QRegion();
    QTest::newRow("one band and a bit") << QRect(2, 5, 120, 21) << QPoint() << QRegion();
    QTest::newRow("shorter than the corners") << QRect(2, 5, 60, 6) << QPoint() << QRegion();
    QTest::newRow("rows not a multiple of the band") << QRect(2, 3, 200, 97) << QPoint() << QRegion();
    QTest::newRow("painter moved to a child widget") << QRect(2, 17, 180, 140) << QPoint(13, 29) << QRegion();
    QRegion aroundChildren(QRect(0, 0, 340, 300));
    aroundChildren -= QRect(40, 60, 100, 25);
    aroundChildren -= QRect(150, 60, 80, 25);
    aroundChildren -= QRect(0, 120, 120, 40);
    QTest::newRow("clipped around child widgets") << QRect(2, 20, 300, 250) << QPoint() << aroundChildren;
}

void GroupFrameTest::bandsPaintTheSamePixelsAsOneRoundedRectangle()
{
    QFETCH(QRect, box);
    QFETCH(QPoint, offset);
    QFETCH(QRegion, clip);
    const QRectF frame = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);

    QImage banded = background(QSize(340, 320));
    QImage reference = banded.copy();
    for (QImage *image : {&banded, &reference}) {
        QPainter painter(image);
        painter.translate(offset);
        if (!clip.isEmpty())
            painter.setClipRegion(clip);
        if (image == &banded)
            eh::paintGroupFrame(&painter, frame);
        else
            paintInOnePiece(&painter, frame);
    }
    QVERIFY(banded != background(banded.size()));  // something was painted
    for (int y = 0; y < banded.height(); ++y) {
        for (int x = 0; x < banded.width(); ++x) {
            if (banded.pixel(x, y) != reference.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs: %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(banded.pixel(x, y), 8, 16)
                                     .arg(reference.pixel(x, y), 8, 16)));
        }
    }
}

QTEST_MAIN(GroupFrameTest)
#include "group_frame_test.moc"

// Tests of twips geometry: the conversion at 96 DPI, the exact read-back of the twips rectangle
// and the overhang of thick outlines.
#include <QtTest>

#include "controls/line.h"
#include "controls/shape.h"
#include "controls/twips.h"

class TstTwips : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void toPixels_data();
    void toPixels();
    void readsBackExactly_data();
    void readsBackExactly();
    void movesKeepTheSize_data();
    void movesKeepTheSize();
    void shapeOutlineOverhangs_data();
    void shapeOutlineOverhangs();
    void lineWidthOverhangs_data();
    void lineWidthOverhangs();

private:
    QWidget parent_;
};

void TstTwips::initTestCase() {
    // Every figure below is for the standard logical DPI; a scaled screen keeps it and raises
    // the device pixel ratio instead.
    QCOMPARE(parent_.logicalDpiX(), 96);
}

void TstTwips::toPixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("one inch") << 1440 << 96;
    QTest::newRow("cell") << 615 << 41;
    QTest::newRow("board width") << 6015 << 401;
    QTest::newRow("window width") << 9615 << 641;
    QTest::newRow("just under half a pixel rounds down") << 7 << 0;
    QTest::newRow("just over half a pixel rounds up") << 8 << 1;
    QTest::newRow("negative") << -15 << -1;
}

void TstTwips::toPixels() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(controls::twipsToPixels(twips, &parent_), pixels);
}

// The twips rectangle reads back as it was set, even where pixels cannot hold it exactly.
void TstTwips::readsBackExactly_data() {
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("whole pixels") << QRect(120, 720, 615, 615) << QRect(8, 48, 41, 41);
    QTest::newRow("fractions of a pixel") << QRect(7, 1001, 22, 8) << QRect(0, 67, 1, 1);
    QTest::newRow("at the origin") << QRect(0, 0, 495, 495) << QRect(0, 0, 33, 33);
    QTest::newRow("empty") << QRect(300, 300, 0, 0) << QRect(20, 20, 0, 0);
}

void TstTwips::readsBackExactly() {
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    QWidget control(&parent_);
    controls::setTwipsGeometry(&control, twips.x(), twips.y(), twips.width(), twips.height());
    QCOMPARE(controls::twipsGeometry(&control), twips);
    QCOMPARE(control.geometry(), pixels);
}

void TstTwips::movesKeepTheSize_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("parked at the origin") << 0 << 0 << QRect(0, 0, 255, 375) << QRect(0, 0, 17, 25);
    QTest::newRow("moved right and down")
        << 6840 << 720 << QRect(6840, 720, 255, 375) << QRect(456, 48, 17, 25);
    QTest::newRow("moved by less than a pixel")
        << 1207 << 1807 << QRect(1207, 1807, 255, 375) << QRect(80, 120, 17, 25);
}

// Setting Top and then Left moves the control; its size stays.
void TstTwips::movesKeepTheSize() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    QWidget control(&parent_);
    controls::setTwipsGeometry(&control, 1200, 1800, 255, 375);
    controls::setTwipsTop(&control, top);
    controls::setTwipsLeft(&control, left);
    QCOMPARE(controls::twipsGeometry(&control), twips);
    QCOMPARE(control.geometry(), pixels);
}

// A thick outline is drawn centred on the shape's edge: the widget grows by half the width on
// every side so that the outer half is not cut off, and the twips rectangle stays as set.
void TstTwips::shapeOutlineOverhangs_data() {
    QTest::addColumn<int>("outline");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("1 pixel") << 1 << QRect(8, 48, 401, 161);
    QTest::newRow("2 pixels") << 2 << QRect(7, 47, 403, 163);
    QTest::newRow("10 pixels") << 10 << QRect(3, 43, 411, 171);
}

void TstTwips::shapeOutlineOverhangs() {
    QFETCH(int, outline);
    QFETCH(QRect, pixels);
    controls::Shape shape(controls::Shape::Kind::Rectangle, &parent_);
    controls::setTwipsGeometry(&shape, 120, 720, 6015, 2415);
    shape.setBorder(0x000000C0, outline);
    QCOMPARE(controls::twipsGeometry(&shape), QRect(120, 720, 6015, 2415));
    QCOMPARE(shape.geometry(), pixels);
    // Moving keeps the overhang; a thinner outline gives it back.
    controls::setTwipsLeft(&shape, 135);
    QCOMPARE(shape.geometry(), pixels.translated(1, 0));
    shape.setBorder(0x000000C0, 1);
    QCOMPARE(shape.geometry(), QRect(9, 48, 401, 161));
}

// A line's widget is the box between its ends, grown by half the pen width (rounded up).
void TstTwips::lineWidthOverhangs_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("vertical, 10 pixels")
        << QPoint(120, 3120) << QPoint(120, 4320) << 10 << QRect(3, 203, 10, 90);
    QTest::newRow("vertical, 5 pixels")
        << QPoint(7440, 0) << QPoint(7440, 6720) << 5 << QRect(493, -3, 6, 454);
    QTest::newRow("drawn right to left")
        << QPoint(9600, 6720) << QPoint(6120, 6720) << 10 << QRect(403, 443, 242, 10);
    QTest::newRow("horizontal, 2 pixels")
        << QPoint(7440, 600) << QPoint(9600, 600) << 2 << QRect(495, 39, 146, 2);
}

void TstTwips::lineWidthOverhangs() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, width);
    QFETCH(QRect, pixels);
    controls::Line line(&parent_);
    line.setEnds(from.x(), from.y(), to.x(), to.y());
    line.setPen(0x000000C0, width);
    QCOMPARE(line.start(), from);
    QCOMPARE(line.end(), to);
    QCOMPARE(line.geometry(), pixels);
}

QTEST_MAIN(TstTwips)
#include "tst_twips.moc"

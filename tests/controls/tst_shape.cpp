// Tests of the shape: rectangle and circle, transparent or coloured inside, and an outline that
// straddles the shape's edge.
#include <QtTest>
#include <optional>

#include "controls/shape.h"
#include "controls/twips.h"
#include "imageprobe.h"

using controls::OleColor;
using controls::Shape;
using testsupport::countOf;
using testsupport::grabImage;
using testsupport::pixelAt;

Q_DECLARE_METATYPE(std::optional<OleColor>)

using namespace testsupport::pixels;

class TstShape : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void inside_data();
    void inside();
    void thickOutlineStraddlesTheEdge();

private:
    std::unique_ptr<QWidget> window_;  // navy, 100 x 100 pixels
};

void TstShape::init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(100, 100);
    QPalette navy = window_->palette();
    navy.setColor(QPalette::Window, kNavy);
    window_->setPalette(navy);
    window_->setAutoFillBackground(true);
}

void TstShape::cleanup() {
    window_.reset();
}

// A ball is a white disc over a blue back colour that never shows; a frame is see-through.
void TstShape::inside_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<std::optional<OleColor>>("back");
    QTest::addColumn<std::optional<OleColor>>("fill");
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<QColor>("corner");  // just inside the bounding box's top left corner
    const int circle = int(Shape::Kind::Circle);
    const int rectangle = int(Shape::Kind::Rectangle);
    const std::optional<OleColor> none;
    QTest::newRow("ball: fill over back colour")
        << circle << std::optional<OleColor>(0x00FF0000) << std::optional<OleColor>(0x00FFFFFF)
        << QColor(255, 255, 255) << kNavy;
    QTest::newRow("circle, back colour only")
        << circle << std::optional<OleColor>(0x00FF0000) << none << QColor(0, 0, 255) << kNavy;
    QTest::newRow("transparent circle") << circle << none << none << kNavy << kNavy;
    QTest::newRow("transparent rectangle") << rectangle << none << none << kNavy << QColor(0, 0, 0);
    QTest::newRow("filled rectangle") << rectangle << none << std::optional<OleColor>(0x0000FFFF)
                                      << QColor(255, 255, 0) << QColor(0, 0, 0);
}

void TstShape::inside() {
    QFETCH(int, kind);
    QFETCH(std::optional<OleColor>, back);
    QFETCH(std::optional<OleColor>, fill);
    QFETCH(QColor, centre);
    QFETCH(QColor, corner);
    auto* shape = new Shape(static_cast<Shape::Kind>(kind), window_.get());
    controls::setTwipsGeometry(shape, 150, 150, 495, 495);  // 33 pixels at 10, 10
    shape->setBackColor(back);
    shape->setFillColor(fill);
    const QImage image = grabImage(window_.get());
    QCOMPARE(pixelAt(image, QPoint(26, 26)), centre);
    QCOMPARE(pixelAt(image, QPoint(10, 10)), corner);
    if (back && fill) {
        QCOMPARE(countOf(image, controls::toQColor(*back)), 0);
    }
}

// A 10-pixel outline is centred on the edge: 5 pixels of it lie outside the shape's rectangle
// and 5 inside, and the rectangle's twips stay as set.
void TstShape::thickOutlineStraddlesTheEdge() {
    auto* frame = new Shape(Shape::Kind::Rectangle, window_.get());
    controls::setTwipsGeometry(frame, 300, 300, 900, 900);  // 60 pixels at 20, 20
    frame->setBorder(0x000000C0, 10);
    QCOMPARE(frame->borderWidth(), 10);
    QCOMPARE(frame->borderColor(), OleColor{0x000000C0});
    QCOMPARE(controls::twipsGeometry(frame), QRect(300, 300, 900, 900));
    const QImage image = grabImage(window_.get());
    // The rectangle covers pixels 20 to 79; its outline 15 to 24 and 75 to 84, across each side.
    const int middle = 50;
    struct Probe {
        int at;
        QColor expected;
    };
    const Probe across[] = {{14, kNavy}, {15, kDarkRed}, {24, kDarkRed}, {25, kNavy}, {50, kNavy},
                            {74, kNavy}, {75, kDarkRed}, {84, kDarkRed}, {85, kNavy}};
    for (const Probe& probe : across) {
        QCOMPARE(pixelAt(image, QPoint(probe.at, middle)), probe.expected);
        QCOMPARE(pixelAt(image, QPoint(middle, probe.at)), probe.expected);
    }
}

QTEST_MAIN(TstShape)
#include "tst_shape.moc"

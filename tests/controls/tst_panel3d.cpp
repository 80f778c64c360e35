// Tests of the 3-D panel: its settings, how its bevels, shadow and text relief look, and its
// click.
#include <QtTest>
#include <functional>
#include <optional>

#include "controls/panel3d.h"
#include "imageprobe.h"

using controls::Panel3D;
using testsupport::grabImage;
using testsupport::pixelAt;

using Setter = std::function<void(Panel3D&)>;
using Check = std::function<bool(const Panel3D&)>;
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Check)

namespace {

using testsupport::pixels::kGreen;
const QColor kHighlight(255, 255, 255);

// A board cell as the layout makes it, 41 pixels square, black "8" on green, raised; its caption
// flat.
void makeCell(Panel3D& panel) {
    panel.resize(41, 41);
    panel.setCaption(QStringLiteral("8"));
    panel.setForeColor(0x00000000);
    panel.setBackColor(0x0000FF00);
    panel.setBevelOuter(2);
    panel.setBevelInner(0);
    panel.setTextRelief(0);
    panel.setShadowStyle(1);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(13.5);
    font.setBold(true);
    panel.setFont(font);
}

// Where the relief's shadow lies from its highlight: compared with the same caption drawn flat,
// the centre of the pixels that got darker less the centre of those that got lighter, each
// weighted by how much it changed. Null when nothing changed.
std::optional<QPointF> reliefOffset(Panel3D& panel, qint16 relief) {
    panel.setTextRelief(0);
    const QImage flat = grabImage(&panel);
    panel.setTextRelief(relief);
    const QImage image = grabImage(&panel);
    QPointF lighter;
    QPointF darker;
    double lighterWeight = 0;
    double darkerWeight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int change = qGray(image.pixel(x, y)) - qGray(flat.pixel(x, y));
            if (change > 0) {
                lighter += QPointF(x, y) * change;
                lighterWeight += change;
            } else if (change < 0) {
                darker -= QPointF(x, y) * change;
                darkerWeight -= change;
            }
        }
    }
    if (lighterWeight == 0 || darkerWeight == 0) {
        return std::nullopt;
    }
    return darker / darkerWeight - lighter / lighterWeight;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

}  // namespace

class TstPanel3D : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settingsRoundTripAndRepaint_data();
    void settingsRoundTripAndRepaint();
    void outerBevelReads_data();
    void outerBevelReads();
    void innerBevelSitsInsideTheOuter();
    void looksAreDistinct_data();
    void looksAreDistinct();
    void textReliefDirection_data();
    void textReliefDirection();
    void heavyReliefIsDeeper_data();
    void heavyReliefIsDeeper();
    void reportsClicks_data();
    void reportsClicks();
};

void TstPanel3D::settingsRoundTripAndRepaint_data() {
    QTest::addColumn<Setter>("set");
    QTest::addColumn<Check>("check");
    QTest::newRow("caption") << Setter([](Panel3D& p) { p.setCaption(QStringLiteral("42")); })
                             << Check([](const Panel3D& p) { return p.caption() == "42"; });
    QTest::newRow("BackColor") << Setter([](Panel3D& p) {
        p.setBackColor(0x00000FFF);
    }) << Check([](const Panel3D& p) { return p.BackColor() == 0x00000FFF; });
    QTest::newRow("ForeColor") << Setter([](Panel3D& p) {
        p.setForeColor(0x00000C0C);
    }) << Check([](const Panel3D& p) { return p.ForeColor() == 0x00000C0C; });
    QTest::newRow("BevelOuter") << Setter([](Panel3D& p) { p.setBevelOuter(1); })
                                << Check([](const Panel3D& p) { return p.BevelOuter() == 1; });
    QTest::newRow("BevelInner") << Setter([](Panel3D& p) { p.setBevelInner(2); })
                                << Check([](const Panel3D& p) { return p.BevelInner() == 2; });
    QTest::newRow("TextRelief") << Setter([](Panel3D& p) { p.setTextRelief(4); })
                                << Check([](const Panel3D& p) { return p.TextRelief() == 4; });
    QTest::newRow("ShadowStyle") << Setter([](Panel3D& p) { p.setShadowStyle(0); })
                                 << Check([](const Panel3D& p) { return p.ShadowStyle() == 0; });
}

// Each setting reads back as written, and writing it repaints the shown panel.
void TstPanel3D::settingsRoundTripAndRepaint() {
    QFETCH(Setter, set);
    QFETCH(Check, check);
    Panel3D panel;
    makeCell(panel);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();  // the first paint is behind us
    const QImage before = grabImage(&panel);
    PaintCounter counter;
    panel.installEventFilter(&counter);
    set(panel);
    QVERIFY(check(panel));
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(grabImage(&panel) != before);
}

// Raised is lit from the top left, inset is its mirror image, and no bevel shows the face to the
// edge. The second style setting picks the shadow's colour: 1 black, 0 dark grey.
void TstPanel3D::outerBevelReads_data() {
    QTest::addColumn<qint16>("bevel");
    QTest::addColumn<qint16>("shadowStyle");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("bottomRight");
    const QColor black(0, 0, 0);
    const QColor grey(96, 96, 96);
    QTest::newRow("raised, black shadow") << qint16{2} << qint16{1} << kHighlight << black;
    QTest::newRow("inset, black shadow") << qint16{1} << qint16{1} << black << kHighlight;
    QTest::newRow("raised, grey shadow") << qint16{2} << qint16{0} << kHighlight << grey;
    QTest::newRow("inset, grey shadow") << qint16{1} << qint16{0} << grey << kHighlight;
    QTest::newRow("none") << qint16{0} << qint16{1} << kGreen << kGreen;
}

void TstPanel3D::outerBevelReads() {
    QFETCH(qint16, bevel);
    QFETCH(qint16, shadowStyle);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);
    Panel3D panel;
    makeCell(panel);
    panel.setCaption(QString());
    panel.setBevelOuter(bevel);
    panel.setShadowStyle(shadowStyle);
    const QImage image = grabImage(&panel);
    // Mid-points of the four edges, on the outermost ring of pixels.
    QCOMPARE(pixelAt(image, QPoint(20, 0)), topLeft);
    QCOMPARE(pixelAt(image, QPoint(0, 20)), topLeft);
    QCOMPARE(pixelAt(image, QPoint(20, 40)), bottomRight);
    QCOMPARE(pixelAt(image, QPoint(40, 20)), bottomRight);
    QCOMPARE(pixelAt(image, QPoint(20, 20)), kGreen);
}

// An inner bevel is drawn inside the outer one, with a gap of face colour between them.
void TstPanel3D::innerBevelSitsInsideTheOuter() {
    Panel3D panel;
    makeCell(panel);
    panel.setCaption(QString());
    panel.setBevelInner(1);
    const QImage withInner = grabImage(&panel);
    panel.setBevelInner(0);
    const QImage without = grabImage(&panel);
    QVERIFY(withInner != without);
    QCOMPARE(pixelAt(withInner, QPoint(20, 0)), pixelAt(without, QPoint(20, 0)));
    QCOMPARE(pixelAt(withInner, QPoint(20, 20)), kGreen);
}

// The looks that the board writes must stay apart on screen: every pair of bevel or relief
// settings below paints a different picture.
void TstPanel3D::looksAreDistinct_data() {
    QTest::addColumn<qint16>("bevelA");
    QTest::addColumn<qint16>("reliefA");
    QTest::addColumn<qint16>("bevelB");
    QTest::addColumn<qint16>("reliefB");
    const qint16 bevels[] = {0, 1, 2};
    for (qint16 a : bevels) {
        for (qint16 b : bevels) {
            if (a < b) {
                QTest::addRow("bevel %d vs %d", a, b) << a << qint16{0} << b << qint16{0};
            }
        }
    }
    const qint16 reliefs[] = {0, 1, 2, 4};
    for (qint16 a : reliefs) {
        for (qint16 b : reliefs) {
            if (a < b) {
                QTest::addRow("relief %d vs %d", a, b) << qint16{0} << a << qint16{0} << b;
            }
        }
    }
}

void TstPanel3D::looksAreDistinct() {
    QFETCH(qint16, bevelA);
    QFETCH(qint16, reliefA);
    QFETCH(qint16, bevelB);
    QFETCH(qint16, reliefB);
    Panel3D panel;
    makeCell(panel);
    panel.setBevelOuter(bevelA);
    panel.setTextRelief(reliefA);
    const QImage a = grabImage(&panel);
    panel.setBevelOuter(bevelB);
    panel.setTextRelief(reliefB);
    QVERIFY(grabImage(&panel) != a);
}

// Raised text (1 light, 2 heavy) carries its highlight above and left of its shadow, inset text
// (3 light, 4 heavy) the reverse; flat text (0) has neither.
void TstPanel3D::textReliefDirection_data() {
    QTest::addColumn<qint16>("relief");
    QTest::addColumn<int>("direction");  // +1 shadow below right of the highlight, -1 above left
    QTest::newRow("0 flat") << qint16{0} << 0;
    QTest::newRow("1 raised light") << qint16{1} << 1;
    QTest::newRow("2 raised heavy") << qint16{2} << 1;
    QTest::newRow("3 inset light") << qint16{3} << -1;
    QTest::newRow("4 inset heavy") << qint16{4} << -1;
}

void TstPanel3D::textReliefDirection() {
    QFETCH(qint16, relief);
    QFETCH(int, direction);
    Panel3D panel;
    makeCell(panel);
    panel.setBevelOuter(0);  // keeps the bevel's highlight out of the picture
    const std::optional<QPointF> offset = reliefOffset(panel, relief);
    if (direction == 0) {
        QVERIFY(!offset);
        return;
    }
    QVERIFY(offset);
    QVERIFY2(offset->x() * direction > 0 && offset->y() * direction > 0,
             qPrintable(QStringLiteral("shadow lies (%1, %2) from the highlight")
                            .arg(offset->x())
                            .arg(offset->y())));
}

// Heavy relief stands out further than light relief.
void TstPanel3D::heavyReliefIsDeeper_data() {
    QTest::addColumn<qint16>("light");
    QTest::addColumn<qint16>("heavy");
    QTest::newRow("raised") << qint16{1} << qint16{2};
    QTest::newRow("inset") << qint16{3} << qint16{4};
}

void TstPanel3D::heavyReliefIsDeeper() {
    QFETCH(qint16, light);
    QFETCH(qint16, heavy);
    Panel3D panel;
    makeCell(panel);
    panel.setBevelOuter(0);
    const std::optional<QPointF> lightOffset = reliefOffset(panel, light);
    const std::optional<QPointF> heavyOffset = reliefOffset(panel, heavy);
    QVERIFY(lightOffset && heavyOffset);
    QCOMPARE_GT(heavyOffset->manhattanLength(), lightOffset->manhattanLength());
}

void TstPanel3D::reportsClicks_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left click") << Qt::LeftButton << QPoint(20, 20) << QPoint(20, 20) << 1;
    QTest::newRow("left click on the bevel")
        << Qt::LeftButton << QPoint(0, 0) << QPoint(40, 40) << 1;
    QTest::newRow("released outside") << Qt::LeftButton << QPoint(20, 20) << QPoint(60, 20) << 0;
    QTest::newRow("right click") << Qt::RightButton << QPoint(20, 20) << QPoint(20, 20) << 0;
}

void TstPanel3D::reportsClicks() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    Panel3D panel;
    makeCell(panel);
    QSignalSpy clicked(&panel, &Panel3D::clicked);
    QTest::mousePress(&panel, button, {}, pressAt);
    QTest::mouseRelease(&panel, button, {}, releaseAt);
    QCOMPARE(clicked.count(), clicks);
}

QTEST_MAIN(TstPanel3D)
#include "tst_panel3d.moc"

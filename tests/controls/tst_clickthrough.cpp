// Tests that labels, shapes, lines and images ignore clicks: a click on one of them lying over a
// 3-D panel reaches the panel.
#include <QtTest>
#include <functional>

#include "controls/image.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "controls/twips.h"

using MakeOverlay = std::function<QWidget*(QWidget* parent)>;
Q_DECLARE_METATYPE(MakeOverlay)

class TstClickThrough : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clickReachesThePanel_data();
    void clickReachesThePanel();
};

void TstClickThrough::clickReachesThePanel_data() {
    QTest::addColumn<MakeOverlay>("makeOverlay");
    QTest::addColumn<int>("panelClicks");
    QTest::newRow("opaque label") << MakeOverlay([](QWidget* parent) -> QWidget* {
        auto* label = new controls::Label(parent);
        label->setCaption(QStringLiteral("7"));
        label->setTransparent(false);
        return label;
    }) << 1;
    QTest::newRow("circle") << MakeOverlay([](QWidget* parent) -> QWidget* {
        auto* ball = new controls::Shape(controls::Shape::Kind::Circle, parent);
        ball->setFillColor(0x00FFFFFF);
        return ball;
    }) << 1;
    QTest::newRow("rectangle") << MakeOverlay([](QWidget* parent) -> QWidget* {
        auto* frame = new controls::Shape(controls::Shape::Kind::Rectangle, parent);
        frame->setBorder(0x000000C0, 10);
        return frame;
    }) << 1;
    QTest::newRow("line") << MakeOverlay([](QWidget* parent) -> QWidget* {
        auto* line = new controls::Line(parent);
        line->setPen(0x000000C0, 10);
        return line;
    }) << 1;
    QTest::newRow("image") << MakeOverlay([](QWidget* parent) -> QWidget* {
        auto* image = new controls::Image(parent);
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        image->setPicture(picture);
        return image;
    }) << 1;
    // A widget that does take clicks keeps them from the panel: the check itself works.
    QTest::newRow("plain widget") << MakeOverlay([](QWidget* parent) {
        return new QWidget(parent);
    }) << 0;
}

void TstClickThrough::clickReachesThePanel() {
    QFETCH(MakeOverlay, makeOverlay);
    QFETCH(int, panelClicks);
    QWidget window;
    window.resize(200, 200);
    auto* panel = new controls::Panel3D(&window);
    controls::setTwipsGeometry(panel, 600, 600, 1200, 1200);  // 80 pixels at 40, 40
    QWidget* overlay = makeOverlay(&window);
    overlay->setGeometry(60, 60, 40, 40);
    overlay->raise();
    if (auto* line = qobject_cast<controls::Line*>(overlay)) {
        line->setEnds(900, 900, 1500, 900);  // across the middle of the overlay's box
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(panel, &controls::Panel3D::clicked);
    // Clicks go to the window, so that the toolkit finds the widget under the pointer.
    const QPoint onOverlay = overlay->geometry().center();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onOverlay);
    QCOMPARE(clicked.count(), panelClicks);
}

QTEST_MAIN(TstClickThrough)
#include "tst_clickthrough.moc"

// Tests of the 3-D command button: its settings, its caption colour and icon, its pressed and
// disabled looks and its click.
#include <QtTest>

#include "controls/command3d.h"
#include "imageprobe.h"

using controls::Command3D;
using testsupport::boundsOf;
using testsupport::countOf;
using testsupport::grabImage;

namespace {

const QColor kIconRed(255, 0, 0);

// The bet-down button as laid out: 65 x 41 pixels, yellow caption.
void makeButton(Command3D& button) {
    button.resize(65, 41);
    button.setText(QStringLiteral("Bet Down"));
    button.setForeColor(0x0000FFFF);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    button.setFont(font);
}

QIcon solidIcon(const QColor& color) {
    QPixmap picture(20, 20);
    picture.fill(color);
    return QIcon(picture);
}

}  // namespace

class TstCommand3D : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captionIsPaintedInItsColour_data();
    void captionIsPaintedInItsColour();
    void iconAndCaptionBothShow();
    void looksDiffer_data();
    void looksDiffer();
    void reportsClicksOnlyWhenEnabled_data();
    void reportsClicksOnlyWhenEnabled();
};

// The caption shows in the button's text colour, and nowhere else does that colour appear.
void TstCommand3D::captionIsPaintedInItsColour_data() {
    QTest::addColumn<quint32>("foreColor");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("yellow") << quint32{0x0000FFFF} << QColor(255, 255, 0);
    QTest::newRow("dark red, blue in the low byte") << quint32{0x00000080} << QColor(128, 0, 0);
    QTest::newRow("green") << quint32{0x0000FF00} << QColor(0, 255, 0);
}

void TstCommand3D::captionIsPaintedInItsColour() {
    QFETCH(quint32, foreColor);
    QFETCH(QColor, expected);
    Command3D button;
    makeButton(button);
    button.setForeColor(foreColor);
    QCOMPARE(button.foreColor(), foreColor);
    const QRect caption = boundsOf(grabImage(&button), expected);
    QVERIFY(!caption.isEmpty());
    QVERIFY(QRect(4, 4, 57, 33).contains(caption));
    button.setText(QString());
    QCOMPARE(countOf(grabImage(&button), expected), 0);
}

// The icon and the caption both show, side by side or one above the other, never one over the
// other, and both on the button's face.
void TstCommand3D::iconAndCaptionBothShow() {
    Command3D button;
    makeButton(button);
    button.setIcon(solidIcon(kIconRed));
    button.setIconSize(QSize(20, 20));
    const QImage image = grabImage(&button);
    const QRect icon = boundsOf(image, kIconRed);
    const QRect caption = boundsOf(image, QColor(255, 255, 0));
    QVERIFY(!icon.isEmpty());
    QVERIFY(!caption.isEmpty());
    QVERIFY2(!icon.intersects(caption),
             qPrintable(QStringLiteral("icon %1,%2 %3x%4 over caption %5,%6 %7x%8")
                            .arg(icon.x())
                            .arg(icon.y())
                            .arg(icon.width())
                            .arg(icon.height())
                            .arg(caption.x())
                            .arg(caption.y())
                            .arg(caption.width())
                            .arg(caption.height())));
    const QRect face = QRect(QPoint(0, 0), button.size()).adjusted(2, 2, -2, -2);
    QVERIFY(face.contains(icon));
    QVERIFY(face.contains(caption));
}

// Up, pressed and disabled read differently; a disabled caption loses its colour.
void TstCommand3D::looksDiffer_data() {
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("captionColourShows");
    QTest::newRow("pressed") << true << true << true;
    QTest::newRow("disabled") << false << false << false;
}

void TstCommand3D::looksDiffer() {
    QFETCH(bool, pressed);
    QFETCH(bool, enabled);
    QFETCH(bool, captionColourShows);
    Command3D button;
    makeButton(button);
    const QImage up = grabImage(&button);
    button.setDown(pressed);
    button.setEnabled(enabled);
    const QImage changed = grabImage(&button);
    QVERIFY(changed != up);
    QCOMPARE(countOf(changed, QColor(255, 255, 0)) > 0, captionColourShows);
}

void TstCommand3D::reportsClicksOnlyWhenEnabled_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("enabled") << true << 1;
    QTest::newRow("disabled") << false << 0;
}

void TstCommand3D::reportsClicksOnlyWhenEnabled() {
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    Command3D button;
    makeButton(button);
    button.setEnabled(enabled);
    QSignalSpy clicked(&button, &Command3D::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(32, 20));
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(button.isEnabled(), enabled);
}

QTEST_MAIN(TstCommand3D)
#include "tst_command3d.moc"

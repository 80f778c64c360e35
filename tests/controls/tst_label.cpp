// Tests of the label: transparent or opaque background, alignment, wrapping in its width, and a
// one-line caption narrowed to fit it.
#include <QtTest>

#include "controls/label.h"
#include "imageprobe.h"

using controls::Label;
using testsupport::boundsOf;
using testsupport::countOf;
using testsupport::grabImage;
using testsupport::inkBounds;
using testsupport::pixelAt;

using namespace testsupport::pixels;

class TstLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void background_data();
    void background();
    void alignment_data();
    void alignment();
    void wrapsWithinItsWidth();
    void narrowedToFitOneLine_data();
    void narrowedToFitOneLine();

private:
    // A navy window with one label in yellow, 65 x 17 pixels, at 10, 10.
    std::unique_ptr<QWidget> window_;
    Label* label_ = nullptr;
};

void TstLabel::init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(200, 100);
    QPalette navy = window_->palette();
    navy.setColor(QPalette::Window, kNavy);
    window_->setPalette(navy);
    window_->setAutoFillBackground(true);
    label_ = new Label(window_.get());
    label_->setGeometry(10, 10, 65, 17);
    label_->setForeColor(0x0000FFFF);
    label_->setBackColor(0x00FFFFFF);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    label_->setFont(font);
}

void TstLabel::cleanup() {
    window_.reset();
}

// A transparent label lets the window show through around its text; an opaque one fills its
// rectangle with its back colour and nothing beyond it.
void TstLabel::background_data() {
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QColor>("inside");
    QTest::newRow("transparent") << true << kNavy;
    QTest::newRow("opaque") << false << kWhite;
}

void TstLabel::background() {
    QFETCH(bool, transparent);
    QFETCH(QColor, inside);
    label_->setCaption(QStringLiteral("$ 100.00"));
    label_->setAlignment(Label::Align::Right);
    label_->setTransparent(transparent);
    QCOMPARE(label_->isTransparent(), transparent);
    const QImage image = grabImage(window_.get());
    QCOMPARE(pixelAt(image, QPoint(11, 25)), inside);  // bottom left, clear of the text
    QCOMPARE(pixelAt(image, QPoint(9, 10)), kNavy);    // just outside
    QCOMPARE(pixelAt(image, QPoint(75, 10)), kNavy);
    QCOMPARE(countOf(image, kWhite) > 0, !transparent);
    QVERIFY(!boundsOf(image, kYellow).isEmpty());
}

// The caption's ink lies against the left edge, against the right edge or in the middle.
void TstLabel::alignment_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("side");
    QTest::newRow("left") << int(Label::Align::Left) << QStringLiteral("left");
    QTest::newRow("right") << int(Label::Align::Right) << QStringLiteral("right");
    QTest::newRow("centred") << int(Label::Align::Center) << QStringLiteral("middle");
}

void TstLabel::alignment() {
    QFETCH(int, align);
    QFETCH(QString, side);
    label_->setCaption(QStringLiteral("$ .25"));
    label_->setTransparent(true);
    label_->setAlignment(static_cast<Label::Align>(align));
    const QImage image = grabImage(label_);
    const QRect ink = inkBounds(image, kNavy);
    QVERIFY(!ink.isEmpty());
    const int leftGap = ink.left();
    const int rightGap = image.width() - 1 - ink.right();
    // Glyphs keep a pixel or two of side bearing away from the edge they are aligned to.
    constexpr int kBearing = 2;
    const QString gaps = QStringLiteral("gaps %1 and %2").arg(leftGap).arg(rightGap);
    if (side == QLatin1String("left")) {
        QVERIFY2(leftGap <= kBearing && rightGap > 10, qPrintable(gaps));
    } else if (side == QLatin1String("right")) {
        QVERIFY2(rightGap <= kBearing && leftGap > 10, qPrintable(gaps));
    } else {
        QVERIFY2(qAbs(leftGap - rightGap) <= kBearing, qPrintable(gaps));
    }
}

// A caption wider than the label goes on to a second line instead of being cut at the edge.
void TstLabel::wrapsWithinItsWidth() {
    label_->setGeometry(10, 10, 65, 40);
    label_->setTransparent(true);
    label_->setCaption(QStringLiteral("Total Money:"));
    const QRect oneLine = boundsOf(grabImage(label_), kYellow);
    label_->setCaption(QStringLiteral("Total Money: Total Money:"));
    const QRect wrapped = boundsOf(grabImage(label_), kYellow);
    QCOMPARE_GT(wrapped.height(), oneLine.height() * 3 / 2);
    QCOMPARE_LE(wrapped.right(), 64);
}

// A one-line label keeps its font for a caption that fits; a wider caption is narrowed first and
// made smaller only past the narrowest stretch, and always fits; a wrapping label keeps its font.
void TstLabel::narrowedToFitOneLine_data() {
    QTest::addColumn<int>("overflow");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("font");
    const int wrap = int(Label::Overflow::Wrap);
    const int narrow = int(Label::Overflow::Narrow);
    QTest::newRow("fits") << narrow << "$ 100.00"
                          << "own";
    QTest::newRow("one pixel too wide") << narrow << "$ 9,999,999.95"
                                        << "narrower";
    QTest::newRow("much too wide") << narrow << "$ 99,999,999.95"
                                   << "narrower";
    QTest::newRow("past the narrowest stretch") << narrow << "$ 99,999,999,999,999.95"
                                                << "smaller";
    QTest::newRow("wrapping label") << wrap << "$ 99,999,999.95"
                                    << "own";
}

void TstLabel::narrowedToFitOneLine() {
    QFETCH(int, overflow);
    QFETCH(QString, caption);
    QFETCH(QString, font);
    label_->setOverflow(static_cast<Label::Overflow>(overflow));
    label_->setCaption(caption);
    const QFont own = label_->font();
    const QFont painted = label_->captionFont();
    const QString what =
        QStringLiteral("stretch %1, %2 pt").arg(painted.stretch()).arg(painted.pointSizeF());
    if (font == QLatin1String("own")) {
        QCOMPARE(painted, own);
        return;
    }
    QVERIFY2(QFontMetricsF(painted, label_).horizontalAdvance(caption) <= label_->width(),
             qPrintable(what));
    QVERIFY2(painted.stretch() < QFont::Unstretched, qPrintable(what));
    if (font == QLatin1String("narrower")) {
        QVERIFY2(painted.pointSizeF() == own.pointSizeF(), qPrintable(what));
    } else {
        QVERIFY2(painted.stretch() == 75 && painted.pointSizeF() < own.pointSizeF(),
                 qPrintable(what));
    }
}

QTEST_MAIN(TstLabel)
#include "tst_label.moc"

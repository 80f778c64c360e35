// Tests of the contrast between colours and the focus mark's colour chosen by it.
#include <QtTest>

#include "controls/contrast.h"

using controls::contrastRatio;
using controls::markColorFor;

class TstContrast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ratio_data();
    void ratio();
    void markStandsOutFromEveryColour_data();
    void markStandsOutFromEveryColour();
};

void TstContrast::ratio_data() {
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("expected");
    // The guidelines' own figures: black on white 21, a colour on itself 1; grey #767676 is the
    // lightest grey that keeps 4.5 on white.
    QTest::newRow("black, white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white, black: the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("navy on itself") << QColor(0, 0, 128) << QColor(0, 0, 128) << 1.0;
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("red on navy") << QColor(255, 0, 0) << QColor(0, 0, 128) << 4.00;
    QTest::newRow("red on the grey face") << QColor(255, 0, 0) << QColor(0xC0, 0xC0, 0xC0) << 2.20;
}

void TstContrast::ratio() {
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, expected);
    QCOMPARE(std::round(contrastRatio(one, other) * 100) / 100, expected);
}

void TstContrast::markStandsOutFromEveryColour_data() {
    QTest::addColumn<QColor>("lightFace");
    QTest::addColumn<QColor>("darkFace");
    QTest::addColumn<QColor>("around");
    QTest::addColumn<double>("atLeast");
    // Faces as styles shade them, from the top of the face to its bottom.
    QTest::newRow("a light face on the navy")
        << QColor(0xF7, 0xF9, 0xFA) << QColor(0xDE, 0xE5, 0xEA) << QColor(0, 0, 128) << 3.0;
    QTest::newRow("a grey face on grey")
        << QColor(0xCF, 0xDA, 0xE1) << QColor(0xB3, 0xBC, 0xC2) << QColor(0xC0, 0xC0, 0xC0) << 3.0;
    QTest::newRow("a grey face on black")
        << QColor(0xCF, 0xDA, 0xE1) << QColor(0xB3, 0xBC, 0xC2) << QColor(Qt::black) << 3.0;
    QTest::newRow("a grey face on white")
        << QColor(0xCF, 0xDA, 0xE1) << QColor(0xB3, 0xBC, 0xC2) << QColor(Qt::white) << 3.0;
    // No colour stands out 3:1 from both a mid grey and the navy; the best one still does 2:1.
    QTest::newRow("a mid grey face on the navy")
        << QColor(0x90, 0x90, 0x90) << QColor(0x80, 0x80, 0x80) << QColor(0, 0, 128) << 2.0;
}

void TstContrast::markStandsOutFromEveryColour() {
    QFETCH(QColor, lightFace);
    QFETCH(QColor, darkFace);
    QFETCH(QColor, around);
    QFETCH(double, atLeast);
    const QColor mark = markColorFor({lightFace, darkFace, around});
    for (const QColor& other : {lightFace, darkFace, around}) {
        QVERIFY2(contrastRatio(mark, other) >= atLeast,
                 qPrintable(QStringLiteral("%1 on %2: %3")
                                .arg(mark.name(), other.name())
                                .arg(contrastRatio(mark, other))));
    }
}

QTEST_APPLESS_MAIN(TstContrast)
#include "tst_contrast.moc"

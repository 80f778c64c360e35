// Tests of the screen-wide pointer: 0 each window's own, 11 the hourglass, 99 the custom cursor,
// held as at most one application override cursor.
#include <QtTest>

#include "services/screenpointer.h"

using Values = QList<int>;

class TstScreenPointer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void showsTheLastValue_data();
    void showsTheLastValue();
};

void TstScreenPointer::initTestCase() {
    QPixmap picture(16, 16);
    picture.fill(Qt::magenta);
    services::setCustomPointer(QCursor(picture, 1, 1));
}

void TstScreenPointer::cleanup() {
    while (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::restoreOverrideCursor();
    }
    services::setScreenPointer(services::kPointerDefault);
}

// Whatever came before, the pointer shows the last value set, and one restore of the override
// cursor always brings back the windows' own pointers: values never pile up.
void TstScreenPointer::showsTheLastValue_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("shape");  // -1: no override cursor
    QTest::newRow("default") << Values{0} << -1;
    QTest::newRow("hourglass") << Values{11} << int(Qt::WaitCursor);
    QTest::newRow("custom") << Values{99} << int(Qt::BitmapCursor);
    QTest::newRow("a game: hourglass, then custom") << Values{11, 99} << int(Qt::BitmapCursor);
    QTest::newRow("a refused game: hourglass, then default") << Values{11, 0} << -1;
    QTest::newRow("many games") << Values{11, 99, 11, 99, 11, 99} << int(Qt::BitmapCursor);
    QTest::newRow("hourglass twice, then default") << Values{11, 11, 0} << -1;
    QTest::newRow("custom, then hourglass") << Values{99, 11} << int(Qt::WaitCursor);
}

void TstScreenPointer::showsTheLastValue() {
    QFETCH(Values, values);
    QFETCH(int, shape);
    for (int value : values) {
        services::setScreenPointer(value);
    }
    QCOMPARE(services::screenPointer(), values.last());
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (shape < 0) {
        QVERIFY(cursor == nullptr);
        return;
    }
    QVERIFY(cursor != nullptr);
    QCOMPARE(int(cursor->shape()), shape);
    if (shape == Qt::BitmapCursor) {
        QCOMPARE(cursor->pixmap().toImage().pixelColor(8, 8), QColor(Qt::magenta));
        QCOMPARE(cursor->hotSpot(), QPoint(1, 1));
    }
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

QTEST_MAIN(TstScreenPointer)
#include "tst_screenpointer.moc"

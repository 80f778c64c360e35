// Tests of the draw speeds: the time each takes for the twenty balls, what each does to a ball,
// and their names in the settings file.
#include <QtTest>

#include "rules/drawspeed.h"

using rules::DrawSpeed;
using std::chrono::milliseconds;

Q_DECLARE_METATYPE(DrawSpeed)

class TstDrawSpeed : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paces_data();
    void paces();
    void settingValues();
    void unknownValues_data();
    void unknownValues();
};

void TstDrawSpeed::paces_data() {
    QTest::addColumn<DrawSpeed>("speed");
    QTest::addColumn<int>("ballSoundMs");
    QTest::addColumn<int>("drawMs");  // the twenty balls
    QTest::addColumn<bool>("ballSound");
    QTest::addColumn<bool>("oneByOne");

    // Normal waits for each ball's sound, whatever its length: the game as it always played.
    QTest::newRow("normal, the shipped sound") << DrawSpeed::Normal << 200 << 4000 << true << true;
    QTest::newRow("normal, a longer sound") << DrawSpeed::Normal << 750 << 15000 << true << true;
    // Fast takes a second for the twenty, silent, whatever sound the player installed.
    QTest::newRow("fast, the shipped sound") << DrawSpeed::Fast << 200 << 1000 << false << true;
    QTest::newRow("fast, a longer sound") << DrawSpeed::Fast << 750 << 1000 << false << true;
    QTest::newRow("instant") << DrawSpeed::Instant << 200 << 0 << false << false;
}

void TstDrawSpeed::paces() {
    QFETCH(DrawSpeed, speed);
    QFETCH(int, ballSoundMs);
    QFETCH(int, drawMs);
    QFETCH(bool, ballSound);
    QFETCH(bool, oneByOne);

    QCOMPARE(rules::drawTime(speed, milliseconds(ballSoundMs)), milliseconds(drawMs));
    const rules::BallPace pace = rules::ballPace(speed);
    QCOMPARE(pace.ballSound, ballSound);
    QCOMPARE(pace.oneByOne, oneByOne);
    // A ball is seen falling only while its sound gives the fall its time.
    QCOMPARE(pace.fallShown, ballSound);
}

// Each speed's value reads back as that speed; the list in messages names every value.
void TstDrawSpeed::settingValues() {
    for (const DrawSpeed speed : rules::kDrawSpeeds) {
        const std::string_view value = rules::settingValue(speed);
        QCOMPARE(rules::drawSpeedOf(value), std::optional(speed));
        QVERIFY(rules::drawSpeedValueList().find(value) != std::string_view::npos);
        QVERIFY(!rules::drawSpeedLabel(speed).empty());
    }
    QCOMPARE(rules::settingValue(DrawSpeed::Normal), "normal");
}

void TstDrawSpeed::unknownValues_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("another case") << QByteArray("Fast");
    QTest::newRow("a blank after it") << QByteArray("fast ");
    QTest::newRow("the menu's name") << QByteArray("Instant");
    QTest::newRow("a number") << QByteArray("2");
    QTest::newRow("a longer word") << QByteArray("faster");
}

void TstDrawSpeed::unknownValues() {
    QFETCH(QByteArray, value);
    QCOMPARE(rules::drawSpeedOf(value.toStdString()), std::nullopt);
}

QTEST_APPLESS_MAIN(TstDrawSpeed)
#include "tst_drawspeed.moc"

// Tests of how the records pack a game's card and draw: every set of picks and every draw comes
// back as it went in, the bytes are laid out as the database keeps them, and bytes that no game
// can have written are refused.
#include <QtTest>

#include "records/gamepacking.h"
#include "rules/card.h"
#include "seededrandom.h"

using records::NumberSet;

namespace {

NumberSet setOf(const QList<int>& numbers) {
    NumberSet set;
    for (const int n : numbers) {
        set.insert(n);
    }
    return set;
}

// The span only points into the array, so the array must outlive it. The cast is needed because
// QByteArray holds plain char.
std::span<const std::uint8_t> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

}  // namespace

// Checks packing in both directions: picks and draws are packed and unpacked again, the picks'
// bytes are also compared with a fixed layout, and malformed bytes must unpack to nothing.
class TstGamePacking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picksComeBack_data();
    void picksComeBack();
    void picksLayout();
    void drawsComeBack();
    void refused_data();
    void refused();
};

void TstGamePacking::picksComeBack_data() {
    QTest::addColumn<QList<int>>("picks");
    QTest::newRow("none") << QList<int>{};
    QTest::newRow("the lowest and the highest") << QList<int>{1, 80};
    // Number 64 is bit 63 and 65 is bit 64, so these picks straddle the 64-bit boundary.
    QTest::newRow("across the two words") << QList<int>{63, 64, 65, 66};
    QTest::newRow("ten, one in each row of the board")
        << QList<int>{1, 12, 23, 34, 45, 56, 67, 78, 9, 80};
    QTest::newRow("the first and last of every byte")
        << QList<int>{1, 8, 9, 16, 17, 24, 25, 32, 33, 40, 41, 48, 49, 56, 57, 64, 65, 72, 73, 80};
}

void TstGamePacking::picksComeBack() {
    QFETCH(QList<int>, picks);
    const NumberSet set = setOf(picks);
    const auto packed = records::packPicks(set);
    const auto unpacked = records::unpackPicks(packed);
    QVERIFY(unpacked);
    QCOMPARE(*unpacked, set);
    // numbers() is expected in ascending order, while a row may list its picks in another, such as
    // 9 after 78.
    std::vector<int> sorted(picks.begin(), picks.end());
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(unpacked->numbers(), sorted);
    QCOMPARE(unpacked->count(), picks.size());
}

// Number n is bit n - 1, from byte 0 up: a database written once reads the same forever.
void TstGamePacking::picksLayout() {
    // Numbers 9 and 10 are bits 0 and 1 of byte 1, giving 03; 64 is the top bit of byte 7 and 80
    // that of byte 9, giving 80 in each.
    const auto packed = records::packPicks(NumberSet{1, 9, 10, 64, 80});
    const QByteArray bytes(reinterpret_cast<const char*>(packed.data()), packed.size());
    QCOMPARE(bytes.toHex(), QByteArray("0103000000000080"
                                       "0080"));
}

void TstGamePacking::drawsComeBack() {
    testsupport::SeededRandom random(28);
    for (int game = 0; game < 200; ++game) {
        rules::Card card;
        const rules::DrawnBalls drawn = card.draw(random);
        const auto packed = records::packDraw(drawn);
        for (std::size_t k = 1; k <= rules::kDrawnBalls; ++k) {
            // Balls count from 1 but packed bytes from 0, so ball k is byte k - 1. Both sides
            // become int because QCOMPARE wants equal types.
            QCOMPARE(int(packed[k - 1]), int(drawn[k]));
        }
        const auto unpacked = records::unpackDraw(packed);
        QVERIFY(unpacked);
        QVERIFY(*unpacked == drawn);
    }
}

void TstGamePacking::refused_data() {
    QTest::addColumn<bool>("picks");  // false: a draw
    QTest::addColumn<QByteArray>("bytes");
    // Balls 1 to 20, one byte each: a well-formed draw that each draw row below spoils in a single
    // way, by its length or by one ball.
    const QByteArray draw = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f1011121314");
    QTest::newRow("picks of 9 bytes") << true << QByteArray(9, '\0');
    QTest::newRow("picks of 11 bytes") << true << QByteArray(11, '\0');
    QTest::newRow("no picks at all") << true << QByteArray();
    QTest::newRow("a draw of 19 balls") << false << draw.left(19);
    QTest::newRow("a draw of 21 balls") << false << draw + '\x15';
    // The zero byte is built by size, since a "\0" literal would count as empty text: the ball
    // would be removed and the row would test a draw of 19 instead.
    QTest::newRow("a ball 0") << false << QByteArray(draw).replace(5, 1, QByteArray(1, '\0'));
    QTest::newRow("a ball 81") << false << QByteArray(draw).replace(19, 1, "\x51");
    QTest::newRow("a ball 255") << false << QByteArray(draw).replace(0, 1, "\xff");
}

void TstGamePacking::refused() {
    QFETCH(bool, picks);
    QFETCH(QByteArray, bytes);
    if (picks) {
        QVERIFY(!records::unpackPicks(bytesOf(bytes)));
    } else {
        QVERIFY(!records::unpackDraw(bytesOf(bytes)));
    }
}

QTEST_GUILESS_MAIN(TstGamePacking)
#include "tst_gamepacking.moc"

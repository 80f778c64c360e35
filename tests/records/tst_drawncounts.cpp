// Tests of the drawn counts: each drawn number counted once a game, and the ten most and least
// drawn numbers, with equal counts in ascending order.
#include <QtTest>

#include "records/drawncounts.h"

using records::DrawnCounts;

// Feeds DrawnCounts in two ways, a whole draw at a time and a given count for one number, then
// reads the results back through times() or as ranked lists. Each test builds its own counts, so
// their order does not matter.
class TstDrawnCounts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aDrawCountsEachBallOnce();
    void ranked_data();
    void ranked();
};

void TstDrawnCounts::aDrawCountsEachBallOnce() {
    DrawnCounts counts;
    rules::DrawnBalls drawn{};
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        // Balls sit at 1 to 20; element 0 stays 0. The values fall from 79 at k = 1 to 41 at k =
        // 20, so the drawn numbers are the odd ones from 41 up.
        drawn[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(81 - 2 * k);  // 79, 77, ...
    }
    counts.add(drawn);
    counts.add(drawn);
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        QCOMPARE(counts.times(n), qint64((n % 2 == 1 && n >= 41) ? 2 : 0));
    }
}

void TstDrawnCounts::ranked_data() {
    QTest::addColumn<QList<int>>("counts");  // per number 1 to 80, the rest 0
    QTest::addColumn<QList<int>>("most");
    QTest::addColumn<QList<int>>("least");

    const QList<int> first10 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("nothing drawn: all equal") << QList<int>{} << first10 << first10;
    QList<int> rising;
    for (int n = 1; n <= 80; ++n) {
        rising << n;
    }
    QTest::newRow("each number drawn as often as its value")
        << rising << QList<int>{80, 79, 78, 77, 76, 75, 74, 73, 72, 71} << first10;
    QList<int> ties(80, 5);
    // Index i holds number i + 1. Numbers 41 and 80 lead with 9, then the 5s fill the list from 1
    // upward, passing over 3, which has only 1.
    ties[79] = 9;  // 80 most
    ties[40] = 9;  // 41 as often
    ties[2] = 1;   // 3 least
    ties[69] = 1;  // 70 as rarely
    QTest::newRow("ties in ascending order") << ties << QList<int>{41, 80, 1, 2, 4, 5, 6, 7, 8, 9}
                                             << QList<int>{3, 70, 1, 2, 4, 5, 6, 7, 8, 9};
}

void TstDrawnCounts::ranked() {
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, most);
    QFETCH(QList<int>, least);
    DrawnCounts drawn;
    for (int i = 0; i < counts.size(); ++i) {
        // The empty row never gets here, so its numbers all stay at 0.
        drawn.add(i + 1, counts[i]);
    }
    const auto mostDrawn = drawn.mostDrawn();
    const auto leastDrawn = drawn.leastDrawn();
    QCOMPARE(QList<int>(mostDrawn.begin(), mostDrawn.end()), most);
    QCOMPARE(QList<int>(leastDrawn.begin(), leastDrawn.end()), least);
}

QTEST_GUILESS_MAIN(TstDrawnCounts)
#include "tst_drawncounts.moc"

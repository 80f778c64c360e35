// Tests of the card: a click's outcome at every count, the quick pick with its search past taken
// numbers, the draw with its marks, and a card put back to fresh.
#include <QtTest>
#include <cmath>
#include <random>
#include <set>

#include "candidates.h"
#include "rules/card.h"
#include "scriptedrandom.h"

using rules::Card;
using rules::CellClick;
using rules::DrawMark;
using testsupport::ScriptedRandom;

Q_DECLARE_METATYPE(CellClick)

namespace {

Card cardWith(const QList<int>& picks) {
    Card card;
    for (const int n : picks) {
        card.clickCell(n);
    }
    return card;
}

QList<int> pickedNumbers(const Card& card) {
    QList<int> picked;
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        if (card.picked(n)) {
            picked << n;
        }
    }
    return picked;
}

QList<int> quickPicks(const Card& card) {
    return QList<int>(card.QuickPicks.begin() + 1, card.QuickPicks.end());
}

}  // namespace

class TstCard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clickCell_data();
    void clickCell();
    void playable();
    void quickPickReplacesTheCard();
    void quickPickSearches_data();
    void quickPickSearches();
    void quickPickGivesTenDifferentNumbersWhateverTheCard();
    void drawMarksDrawnNumbersAndPicks();
    void clearGoesBackToAFreshCard();
};

void TstCard::clickCell_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<CellClick>("outcome");
    QTest::addColumn<QList<int>>("after");
    const QList<int> ten = testsupport::range(1, 10);
    QList<int> nine = ten;
    nine.removeOne(4);
    QTest::newRow("a first pick") << QList<int>{} << 12 << CellClick::Picked << QList<int>{12};
    QTest::newRow("taken back") << QList<int>{12, 40} << 12 << CellClick::Unpicked
                                << QList<int>{40};
    QTest::newRow("the tenth pick") << nine << 4 << CellClick::Picked << ten;
    QTest::newRow("the eleventh is refused") << ten << 80 << CellClick::RefusedAtMaximum << ten;
    QTest::newRow("taken back at ten") << ten << 4 << CellClick::UnpickedAtMaximum << nine;
    QTest::newRow("the lowest and the highest number")
        << QList<int>{1} << 80 << CellClick::Picked << QList<int>{1, 80};
}

void TstCard::clickCell() {
    QFETCH(QList<int>, before);
    QFETCH(int, clicked);
    QFETCH(CellClick, outcome);
    QFETCH(QList<int>, after);
    Card card = cardWith(before);
    QCOMPARE(card.clickCell(clicked), outcome);
    QCOMPARE(pickedNumbers(card), after);
    QCOMPARE(int{card.PickCount}, after.size());
}

void TstCard::playable() {
    for (int count = 0; count <= rules::kMaxPicks; ++count) {
        const Card card = cardWith(testsupport::range(1, count));
        QCOMPARE(card.playable(), count >= 2);
    }
}

// The picks before go; ten numbers come in the order chosen, with one reseed.
void TstCard::quickPickReplacesTheCard() {
    const QList<int> chosen = {20, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ScriptedRandom random(testsupport::quickValues(chosen));
    Card card = cardWith({30, 31, 32});
    card.quickPick(random);
    QCOMPARE(random.reseedCount(), 1);
    QCOMPARE(pickedNumbers(card), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 20}));
    QCOMPARE(int{card.PickCount}, 10);
    QCOMPARE(quickPicks(card), chosen);
}

void TstCard::quickPickSearches_data() {
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<QList<int>>("chosen");
    using testsupport::quickValues;
    const QList<int> fill = {10, 20, 30, 40, 50, 60, 70, 15, 25, 35};
    QTest::newRow("79 taken gives 80") << quickValues(QList<int>{79, 79} + fill.mid(0, 8))
                                       << (QList<int>{79, 80} + fill.mid(0, 8));
    QTest::newRow("79 and 80 taken go on at 76")
        << quickValues(QList<int>{79, 79, 79} + fill.mid(0, 7))
        << (QList<int>{79, 80, 76} + fill.mid(0, 7));
    // With 76 to 80 taken the search stops short of them and counts down from 75.
    QTest::newRow("76 to 80 taken")
        << quickValues(QList<int>(10, 79)) << QList<int>{79, 80, 76, 77, 78, 75, 74, 73, 72, 71};
    // A value below 1/80 gives the candidate 0, which counts as 1.
    std::vector<double> zeros = {0.0, 0.0, 0.0};
    const std::vector<double> rest = quickValues(fill.mid(0, 7));
    zeros.insert(zeros.end(), rest.begin(), rest.end());
    QTest::newRow("0 counts as 1") << zeros << (QList<int>{1, 2, 3} + fill.mid(0, 7));
}

void TstCard::quickPickSearches() {
    QFETCH(std::vector<double>, values);
    QFETCH(QList<int>, chosen);
    ScriptedRandom random(values);
    Card card;
    card.quickPick(random);
    QCOMPARE(quickPicks(card), chosen);
}

// Quick pick after quick pick, each from the full card the last one left, over values from many
// seeds and the edges of the interval: always ten different numbers, the ones on the card, and
// never 80 first.
void TstCard::quickPickGivesTenDifferentNumbersWhateverTheCard() {
    constexpr int kRuns = 300;
    std::vector<double> values;
    for (unsigned seed = 1; seed <= kRuns; ++seed) {
        std::mt19937 engine(seed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        for (int i = 0; i < 10; ++i) {
            values.push_back(uniform(engine));
        }
    }
    // The edges: 0 and the largest value below 1, ten times each.
    values.insert(values.end(), 10, 0.0);
    values.insert(values.end(), 10, std::nextafter(1.0, 0.0));
    ScriptedRandom random(values);
    Card card = cardWith({1, 2, 3, 4, 5, 76, 77, 78, 79, 80});
    for (int run = 0; run < kRuns + 2; ++run) {
        card.quickPick(random);
        const QList<int> chosen = quickPicks(card);
        const std::set<int> distinct(chosen.begin(), chosen.end());
        QVERIFY2(distinct.size() == 10 && *distinct.begin() >= 1 && *distinct.rbegin() <= 80,
                 qPrintable(QString::number(run)));
        QCOMPARE(pickedNumbers(card), QList<int>(distinct.begin(), distinct.end()));
        QCOMPARE(int{card.PickCount}, 10);
        QVERIFY2(chosen.first() != 80, qPrintable(QString::number(run)));
    }
    QCOMPARE(quickPicks(card), QList<int>({79, 80, 76, 77, 78, 75, 74, 73, 72, 71}));
}

// Twenty numbers in the order drawn, each marked drawn; every pick, drawn or not, marked as a
// pick; the last draw's marks gone.
void TstCard::drawMarksDrawnNumbersAndPicks() {
    const QList<int> first = testsupport::range(61, 80);
    const QList<int> second = testsupport::range(1, 20);
    ScriptedRandom random(testsupport::drawValues(first + second));
    Card card = cardWith({5, 45});
    card.draw(random);
    const rules::DrawnBalls balls = card.draw(random);
    QCOMPARE(random.reseedCount(), 2);
    QList<int> drawn(balls.begin() + 1, balls.end());
    QCOMPARE(drawn, second);
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        const DrawMark expected = n == 5 || n == 45 ? DrawMark::Picked
                                  : n <= 20         ? DrawMark::Drawn
                                                    : DrawMark::NotDrawn;
        QVERIFY2(card.DrawBoard[static_cast<std::size_t>(n)] == expected,
                 qPrintable(QString::number(n)));
    }
    QCOMPARE(pickedNumbers(card), (QList<int>{5, 45}));
}

void TstCard::clearGoesBackToAFreshCard() {
    ScriptedRandom random;
    Card card;
    card.quickPick(random);
    card.draw(random);
    card.clear();
    const Card fresh;
    QVERIFY(card.PickBoard == fresh.PickBoard);
    QVERIFY(card.DrawBoard == fresh.DrawBoard);
    QVERIFY(card.QuickPicks == fresh.QuickPicks);
    QCOMPARE(card.PickCount, fresh.PickCount);
}

QTEST_APPLESS_MAIN(TstCard)
#include "tst_card.moc"

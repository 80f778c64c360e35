// Tests of quick pick: ten different numbers from any card, the collisions of its upward search,
// the board it paints, and what it sets besides.
#include <QtTest>
#include <random>
#include <set>

#include "candidates.h"
#include "cellsettings.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "kenowindow.h"
#include "soundfolder.h"

using testsupport::KenoWindow;
using testsupport::quickValues;

namespace {

QList<int> quickPicks(const game::FrmKeno& w) {
    QList<int> numbers;
    for (int i = 1; i <= 10; ++i) {
        numbers << w.QuickPicks[i];
    }
    return numbers;
}

QList<int> picked(const game::FrmKeno& w) {
    QList<int> numbers;
    for (int n = 1; n <= 80; ++n) {
        if (w.PickBoard[n] != 0) {
            numbers << n;
        }
    }
    return numbers;
}

QStringList shownHits(const game::FrmKeno& w) {
    QStringList rows;
    for (int r = 1; r <= 8; ++r) {
        rows << (w.lblPicksWin[r]->isHidden() ? QStringLiteral("hidden")
                                              : w.lblPicksWin[r]->caption());
    }
    return rows;
}

const QStringList kTenPickRows = {"10", "9", "8", "7", "6", "5", "4", "0"};

// Everything a quick pick leaves behind, checked as one: ten different numbers from 1 to 80 in
// QuickPicks, the same ten and no other on the card, painted picked, the rest cleared.
void checkTenPicked(const game::FrmKeno& w) {
    const QList<int> chosen = quickPicks(w);
    const std::set<int> distinct(chosen.begin(), chosen.end());
    QCOMPARE(distinct.size(), std::size_t{10});
    QVERIFY(*distinct.begin() >= 1);
    QVERIFY(*distinct.rbegin() <= 80);
    QCOMPARE(picked(w), QList<int>(distinct.begin(), distinct.end()));
    QCOMPARE(w.PickCount, 10);
    QCOMPARE(w.LblPickNum->caption(), QStringLiteral("10"));
    QCOMPARE(testsupport::boardLooks(w),
             testsupport::expectedBoard({{chosen, "picked"}}, "unpicked near-black"));
}

}  // namespace

class TstQuickPick : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tenDifferentNumbersWhateverTheCard();
    void scriptedCandidates_data();
    void scriptedCandidates();
    void whatItSetsBesides();
    void firstChoiceOfOneLooksLikeAnyPick();
    void wipesTheLooksOfTheLastGame();

private:
    std::unique_ptr<testsupport::SoundFolder> sounds_;
};

void TstQuickPick::initTestCase() {
    sounds_ = std::make_unique<testsupport::SoundFolder>();
}

// Quick pick after quick pick, each from the full card the last one left, over values from many
// seeds and the edges of the interval.
void TstQuickPick::tenDifferentNumbersWhateverTheCard() {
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
    KenoWindow w(values);
    for (const std::int16_t n :
         std::initializer_list<std::int16_t>{1, 2, 3, 4, 5, 76, 77, 78, 79, 80}) {
        w->BtnPick_Click(n);
    }
    for (int run = 0; run < kRuns + 2; ++run) {
        w->BtnQuik_Click();
        checkTenPicked(*w);
        if (QTest::currentTestFailed()) {
            qWarning("quick pick %d", run);
            return;
        }
        QVERIFY2(w->QuickPicks[1] != 80, qPrintable(QString::number(run)));
    }
    QCOMPARE(quickPicks(*w), QList<int>({79, 80, 76, 77, 78, 75, 74, 73, 72, 71}));
}

void TstQuickPick::scriptedCandidates_data() {
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<QList<int>>("chosen");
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

void TstQuickPick::scriptedCandidates() {
    QFETCH(std::vector<double>, values);
    QFETCH(QList<int>, chosen);
    KenoWindow w(values);
    w->BtnQuik_Click();
    QCOMPARE(quickPicks(*w), chosen);
    checkTenPicked(*w);
}

// The play button goes on whatever it was, the column shows ten picks, the source is reseeded
// once and gives ten values.
void TstQuickPick::whatItSetsBesides() {
    KenoWindow w(quickValues({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QVERIFY(!w->btnplay->isEnabled());
    w->BtnQuik_Click();
    QVERIFY(w->btnplay->isEnabled());
    QCOMPARE(shownHits(*w), kTenPickRows);
    QCOMPARE(w.random().reseedCount(), 1);
    QCOMPARE(w.random().taken(), std::size_t{10});
    QCOMPARE(w->QuickPicks[0], 0);
}

// A first choice of 1 is painted like every other pick.
void TstQuickPick::firstChoiceOfOneLooksLikeAnyPick() {
    KenoWindow w(std::vector<double>{0.0, 0.5, 0.6, 0.7, 0.8, 0.9, 0.1, 0.2, 0.3, 0.4});
    w->BtnQuik_Click();
    QCOMPARE(w->QuickPicks[1], 1);
    QCOMPARE(testsupport::settingsOf(*w->BtnPick[1]),
             testsupport::settingsOf(*w->BtnPick[w->QuickPicks[2]]));
    QCOMPARE(testsupport::lookOf(*w->BtnPick[1]), QStringLiteral("picked"));
}

void TstQuickPick::wipesTheLooksOfTheLastGame() {
    QList<int> draw = {1, 2};
    for (int n = 41; n <= 58; ++n) {
        draw << n;
    }
    std::vector<double> values = testsupport::drawValues(draw);
    const std::vector<double> quick = quickValues({5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    values.insert(values.end(), quick.begin(), quick.end());
    KenoWindow w(values);
    w->BtnPick_Click(1);
    w->BtnPick_Click(2);
    w->BtnPlay_Click();
    QCOMPARE(testsupport::lookOf(*w->BtnPick[1]), QStringLiteral("hit"));
    QCOMPARE(testsupport::lookOf(*w->BtnPick[41]), QStringLiteral("drawn"));
    w->BtnQuik_Click();
    checkTenPicked(*w);
    QCOMPARE(quickPicks(*w), QList<int>({5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

QTEST_MAIN(TstQuickPick)
#include "tst_quickpick.moc"

// Tests of the choice of a win's sound: the thresholds, and a sound for every win the pay table
// can give at every bet.
#include <QtTest>

#include "rules/money.h"
#include "rules/paytable.h"
#include "rules/winsound.h"

using rules::WinSound;

Q_DECLARE_METATYPE(WinSound)

class TstWinSound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void thresholds_data();
    void thresholds();
    void everyWinIsAnnounced();
};

void TstWinSound::thresholds_data() {
    QTest::addColumn<double>("win");
    QTest::addColumn<WinSound>("sound");
    QTest::newRow("nothing") << 0.0 << WinSound::None;
    QTest::newRow("$0.10") << 0.10 << WinSound::None;
    QTest::newRow("the smallest win, $0.15") << 0.15 << WinSound::Small;
    QTest::newRow("$46.00") << 46.0 << WinSound::Small;
    QTest::newRow("$49.99") << 49.99 << WinSound::None;
    QTest::newRow("$50.00") << 50.0 << WinSound::None;
    QTest::newRow("$50.05") << 50.05 << WinSound::Big;
    QTest::newRow("the largest win, $20,000.00") << 20000.0 << WinSound::Big;
}

void TstWinSound::thresholds() {
    QFETCH(double, win);
    QFETCH(WinSound, sound);
    QCOMPARE(rules::winSound(win), sound);
}

// Every paying outcome at every bet from $0.25 to $5.00 is announced: none falls in the silent
// gap between the two sounds.
void TstWinSound::everyWinIsAnnounced() {
    for (int quarters = 1; quarters <= 20; ++quarters) {
        const rules::Money bet = rules::Money::fromCents(25LL * quarters);
        for (int picks = rules::kMinPicks; picks <= rules::kMaxPicks; ++picks) {
            for (int hits = 0; hits <= picks; ++hits) {
                const auto win = rules::PayTable::creditedAmount(picks, hits, bet);
                if (win && *win > 0) {
                    QVERIFY2(rules::winSound(*win) != WinSound::None,
                             qPrintable(QStringLiteral("%1 of %2 at %3 cents: %4")
                                            .arg(hits)
                                            .arg(picks)
                                            .arg(25 * quarters)
                                            .arg(*win)));
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(TstWinSound)
#include "tst_winsound.moc"

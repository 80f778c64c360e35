// Tests of PayTable: every entry credited and shown, pairs without pay, the column's rows.
#include <QtTest>

#include <array>
#include <cmath>

#include "rules/money.h"
#include "rules/paytable.h"

using rules::AmountFormat;
using rules::Money;
using rules::PayTable;
using rules::operator""_usd;

namespace {

// Any negative value would do, because every real multiplier is above zero (the smallest is 0.15);
// the tests below tell pay from no pay by the sign alone.
constexpr double kNone = -1;

// The credited multipliers, written out independently of the table under test: row = picks 0 to
// 11, column = hits 0 to 10; kNone where the pair pays nothing.
constexpr std::array<std::array<double, 11>, 12> kCredited = {{
    {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    {kNone, 0.25, 2, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, 0.75, 8.75, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, 0.5, 1.5, 17.5, kNone, kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, 0.25, 0.75, 5.5, 44, kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, 0.5, 2.75, 21.5, 120, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, 0.25, 1.5, 7.5, 46, 200, kNone, kNone, kNone},
    {kNone, kNone, kNone, 0.25, 0.75, 3.25, 15, 89, 300, kNone, kNone},
    {kNone, kNone, kNone, kNone, 0.5, 3, 8.5, 31, 100, 400, kNone},
    {0.15, kNone, kNone, kNone, 0.25, 1.25, 6, 19, 86, 280, 1000},
    {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
}};

struct Bet {
    const char* name;
    Money amount;
    int quarters;
};
constexpr Bet kBets[] = {{"0.25", 0.25_usd, 1}, {"1.00", 1.00_usd, 4}, {"5.00", 5.00_usd, 20}};

}  // namespace

// Qt Test runs each private slot as a test. A slot with a partner ending in _data runs once for
// each row the partner adds; the last two have no partner and run once, looping inside.
class TstPayTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void creditedAmount_data();
    void creditedAmount();
    void displayRows_data();
    void displayRows();
    void rowsAndCreditsCoverTheSameHits();
    void amountIsExactForEveryBet();
};

// Every pick count from -1 to 11 with every hit count from -1 to 11, at three bets.
void TstPayTable::creditedAmount_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("hits");
    QTest::addColumn<qint64>("bet");
    QTest::addColumn<double>("expected");  // negative: no amount
    for (int picks = -1; picks <= 11; ++picks) {
        for (int hits = -1; hits <= 11; ++hits) {
            // Both ranges are checked before the array is indexed: a count of -1 cast to
            // std::size_t would become a huge index. Hits of 11 have no column, so they too expect
            // no amount.
            const bool inTable = picks >= 0 && picks <= 11 && hits >= 0 && hits <= 10;
            const double multiplier =
                inTable ? kCredited[static_cast<std::size_t>(picks)][static_cast<std::size_t>(hits)]
                        : kNone;
            for (const Bet& bet : kBets) {
                // For 4 hits of 5 picks at $5.00 this gives 5.5 * 20 = 110. The marker for no pay
                // is passed on unscaled.
                const double expected = multiplier < 0 ? kNone : multiplier * bet.quarters;
                // The streamed types must match the columns added above, in the same order, hence
                // the explicit qint64.
                QTest::addRow("%d picks %d hits at %s", picks, hits, bet.name)
                    << picks << hits << qint64{bet.amount.units()} << expected;
            }
        }
    }
}

void TstPayTable::creditedAmount() {
    QFETCH(int, picks);
    QFETCH(int, hits);
    QFETCH(qint64, bet);
    QFETCH(double, expected);
    const std::optional<double> amount =
        PayTable::creditedAmount(picks, hits, Money::fromUnits(bet));
    // Presence is compared first, and a mismatch ends the test here, so the value below is read
    // only when both sides agree that the pair pays.
    QCOMPARE(amount.has_value(), expected >= 0);
    if (amount) {
        // For doubles QCOMPARE allows a tiny relative difference, so binary rounding in products
        // such as 0.15 * 20 does not fail a row.
        QCOMPARE(*amount, expected);
    }
}

// The column for each pick count, top to bottom, at $0.25 and at $1.00.
void TstPayTable::displayRows_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<QString>("atQuarter");
    QTest::addColumn<QString>("atDollar");
    QTest::newRow("0") << 0 << QString() << QString();
    QTest::newRow("1") << 1 << QString() << QString();
    QTest::newRow("2") << 2 << "2|$ 2.00;1|$ .25"
                       << "2|$ 8.00;1|$ 1.00";
    QTest::newRow("3") << 3 << "3|$ 8.75;2|$ .75"
                       << "3|$ 35.00;2|$ 3.00";
    // The space before the dollar sign is part of the expected text. It can differ within one
    // column: for 6 picks only the bottom row has it.
    QTest::newRow("4") << 4 << "4| $ 17.50;3| $ 1.50;2| $ .50"
                       << "4| $ 70.00;3| $ 6.00;2| $ 2.00";
    QTest::newRow("5") << 5 << "5|$ 44.00;4|$ 5.50;3|$ .75;2|$ .25"
                       << "5|$ 176.00;4|$ 22.00;3|$ 3.00;2|$ 1.00";
    QTest::newRow("6") << 6 << "6|$ 120.00;5|$ 21.50;4|$ 2.75;3| $ .50"
                       << "6|$ 480.00;5|$ 86.00;4|$ 11.00;3| $ 2.00";
    QTest::newRow("7") << 7 << "7|$ 200.00;6|$ 46.00;5|$ 7.50;4|$ 1.50;3|$ .25"
                       << "7|$ 800.00;6|$ 184.00;5|$ 30.00;4|$ 6.00;3|$ 1.00";
    QTest::newRow("8") << 8 << "8|$ 300.00;7|$ 89.00;6|$ 15.00;5|$ 3.25;4|$ .75;3|$ .25"
                       << "8|$ 1,200.00;7|$ 356.00;6|$ 60.00;5|$ 13.00;4|$ 3.00;3|$ 1.00";
    QTest::newRow("9") << 9 << "9|$ 400.00;8|$ 100.00;7|$ 31.00;6|$ 8.50;5|$ 3.00;4|$ .50"
                       << "9|$ 1,600.00;8|$ 400.00;7|$ 124.00;6|$ 34.00;5|$ 12.00;4|$ 2.00";
    // Row 3 shows 85 per quarter although 86 is credited.
    QTest::newRow("10") << 10
                        << "10|$ 1,000.00;9|$ 280.00;8|$ 85.00;7|$ 19.00;6|$ 6.00;5|$ 1.25;"
                           "4|$ .25;0|$ .15"
                        << "10|$ 4,000.00;9|$ 1,120.00;8|$ 340.00;7|$ 76.00;6|$ 24.00;"
                           "5|$ 5.00;4|$ 1.00;0|$ .60";
    QTest::newRow("11") << 11 << QString() << QString();
    // Counts outside the table must give an empty column, just as 0 and 1 do.
    QTest::newRow("negative") << -3 << QString() << QString();
}

void TstPayTable::displayRows() {
    QFETCH(int, picks);
    QFETCH(QString, atQuarter);
    QFETCH(QString, atDollar);
    const auto column = [picks](Money bet) {
        QStringList rows;
        // Rows are taken in the order the table returns them, so the joined text checks their
        // order as well as their content.
        for (const rules::PayRow& row : PayTable::displayRows(picks)) {
            const double amount = PayTable::amountAt(row.shownMultiplier, bet);
            rows << QString::number(row.hits) + "|" +
                        QString::fromStdString(PayTable::formatAmount(amount, row.format));
        }
        return rows.join(';');
    };
    QCOMPARE(column(0.25_usd), atQuarter);
    QCOMPARE(column(1.00_usd), atDollar);
}

// Every paying hit count has a row and every row pays; shown and credited agree but at 8 of 10.
void TstPayTable::rowsAndCreditsCoverTheSameHits() {
    for (int picks = rules::kMinPicks; picks <= rules::kMaxPicks; ++picks) {
        QList<int> paying;
        // Counting down gives the order of the column, highest hits first, which the list
        // comparison at the end also requires.
        for (int hits = picks; hits >= 0; --hits) {
            if (PayTable::creditedAmount(picks, hits, 0.25_usd)) {
                paying << hits;
            }
        }
        QList<int> shown;
        for (const rules::PayRow& row : PayTable::displayRows(picks)) {
            shown << row.hits;
            const bool differs = picks == 10 && row.hits == 8;
            // This checks both directions: 8 of 10 must differ, and each other row must have equal
            // multipliers.
            QCOMPARE(row.shownMultiplier != row.creditedMultiplier, differs);
        }
        QCOMPARE(shown, paying);
    }
}

// Every amount, shown or credited, at every bet from $0.25 to $5.00 is the multiplier times the
// quarters in the bet to the cent, so a credit rounded to ten-thousandths is exact.
void TstPayTable::amountIsExactForEveryBet() {
    for (int picks = rules::kMinPicks; picks <= rules::kMaxPicks; ++picks) {
        for (const rules::PayRow& row : PayTable::displayRows(picks)) {
            for (int quarters = 1; quarters <= 20; ++quarters) {
                const Money bet = Money::fromCents(25 * quarters);
                for (const double multiplier : {row.shownMultiplier, row.creditedMultiplier}) {
                    // Rounding to whole cents per quarter comes before multiplying, so the
                    // expected value is exact integer arithmetic: 8.75 at three quarters is 875 *
                    // 3 = 2625 cents.
                    const auto cents = std::llround(multiplier * 100) * quarters;
                    const double amount = PayTable::amountAt(multiplier, bet);
                    QCOMPARE(Money::fromDoubleRounded(amount).units(),
                             Money::fromCents(cents).units());
                    // 99.95 has no exact binary form, so the sum carries a small error that the
                    // rounding must remove: with 0.15 added it has to land on exactly 100.10.
                    const Money credited = Money::fromDoubleRounded(99.95 + amount);
                    QCOMPARE(credited.units(), (99.95_usd + Money::fromCents(cents)).units());
                }
            }
        }
    }
}

// This main creates no application object. The moc include has to follow because the Q_OBJECT
// class is defined in this source file.
QTEST_APPLESS_MAIN(TstPayTable)
#include "tst_paytable.moc"

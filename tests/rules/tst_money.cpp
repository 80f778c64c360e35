// Tests of Money: exact constants, exact sums, comparisons and the rounding of a credited win.
#include <QtTest>

#include "rules/amountformat.h"
#include "rules/money.h"

using rules::Money;
using rules::operator""_usd;

// Lets QTest keep Money in its data columns, which addColumn and QFETCH below rely on.
Q_DECLARE_METATYPE(rules::Money)

class TstMoney : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void constantsAreExact_data();
    void constantsAreExact();
    void sumsAreExact_data();
    void sumsAreExact();
    void comparesByDecimalValue_data();
    void comparesByDecimalValue();
    void creditRoundsToTenThousandths_data();
    void creditRoundsToTenThousandths();
    void creditOfASmallWinIsExact();
};

void TstMoney::constantsAreExact_data() {
    QTest::addColumn<qint64>("units");
    QTest::addColumn<qint64>("expected");
    // A unit is a ten-thousandth of a dollar, so 100 dollars are 1,000,000 units with or without
    // decimals in the literal. The braces give each cell the column's exact type, which QTest
    // requires, and refuse a narrowing conversion.
    QTest::newRow("100.00") << qint64{(100.00_usd).units()} << qint64{1'000'000};
    QTest::newRow("100") << qint64{(100_usd).units()} << qint64{1'000'000};
    QTest::newRow("0.25") << qint64{(0.25_usd).units()} << qint64{2500};
    QTest::newRow("0.2") << qint64{(0.2_usd).units()} << qint64{2000};
    QTest::newRow("5.00") << qint64{(5.00_usd).units()} << qint64{50'000};
    QTest::newRow("0.0001") << qint64{(0.0001_usd).units()} << qint64{1};
    QTest::newRow("digit separators")
        << qint64{(1'234'567.8_usd).units()} << qint64{12'345'678'000};
    // A cent is 100 units, so 15 cents are 1500.
    QTest::newRow("fromCents") << qint64{Money::fromCents(15).units()} << qint64{1500};
    QTest::newRow("default is zero") << qint64{Money().units()} << qint64{0};
}

void TstMoney::constantsAreExact() {
    QFETCH(qint64, units);
    QFETCH(qint64, expected);
    QCOMPARE(units, expected);
}

// Sums that binary floating point gets wrong come out exact.
void TstMoney::sumsAreExact_data() {
    QTest::addColumn<Money>("sum");
    QTest::addColumn<Money>("expected");
    // In doubles this sum is 0.30000000000000004; in units it is 1000 + 2000 = 3000.
    QTest::newRow("0.10 + 0.20") << 0.10_usd + 0.20_usd << 0.30_usd;
    QTest::newRow("100 - 0.25 + 0.15") << 100_usd - 0.25_usd + 0.15_usd << 99.90_usd;
    Money tenDimes;
    for (int i = 0; i < 10; ++i) {
        tenDimes += 0.10_usd;
    }
    QTest::newRow("ten dimes") << tenDimes << 1_usd;
    // Repeated subtraction would pile up any error per step. Here 1,000,000 - 399 * 2500 leaves
    // exactly 2500 units, one last bet of a quarter.
    Money after399Bets = 100_usd;
    for (int i = 0; i < 399; ++i) {
        after399Bets -= 0.25_usd;
    }
    QTest::newRow("100 less 399 quarters") << after399Bets << 0.25_usd;
    QTest::newRow("to zero") << 5_usd - 5.00_usd << Money();
}

void TstMoney::sumsAreExact() {
    QFETCH(Money, sum);
    QFETCH(Money, expected);
    // The units are compared apart from operator==, so an error in either the sum or the operator
    // shows by itself.
    QCOMPARE(sum.units(), expected.units());
    QVERIFY(sum == expected);
}

void TstMoney::comparesByDecimalValue_data() {
    QTest::addColumn<Money>("amount");
    QTest::addColumn<Money>("constant");
    QTest::addColumn<int>("order");  // -1 below, 0 equal, 1 above
    // The sums in this table put an amount exactly on a limit, where an error of one unit would
    // flip the comparison: 1500 + 500 must equal 2000 units.
    QTest::newRow("0.20 at the out-of-money limit") << 0.15_usd + 0.05_usd << 0.20_usd << 0;
    QTest::newRow("0.25 above the limit") << 0.25_usd << 0.20_usd << 1;
    QTest::newRow("0.1999 below the limit") << 0.1999_usd << 0.20_usd << -1;
    QTest::newRow("bet at the top") << 4.75_usd + 0.25_usd << 5.00_usd << 0;
    QTest::newRow("bet below the top") << 4.75_usd << 5.00_usd << -1;
    QTest::newRow("money below the bet") << 0.50_usd << 1.00_usd << -1;
    QTest::newRow("one unit above") << 0.5001_usd << 0.50_usd << 1;
    QTest::newRow("zero") << Money() << 0.25_usd << -1;
}

void TstMoney::comparesByDecimalValue() {
    QFETCH(Money, amount);
    QFETCH(Money, constant);
    QFETCH(int, order);
    // One order value fixes the result of four operators. With order 0, for example, == and <=
    // must hold while < and > must not.
    QCOMPARE(amount < constant, order < 0);
    QCOMPARE(amount == constant, order == 0);
    QCOMPARE(amount > constant, order > 0);
    QCOMPARE(amount <= constant, order <= 0);
}

// The credit is Money + win in double precision, rounded to the nearest ten-thousandth.
void TstMoney::creditRoundsToTenThousandths_data() {
    QTest::addColumn<double>("dollars");
    QTest::addColumn<qint64>("expected");
    // The double sum need not be exactly 99.90; rounding to the nearest unit brings it to 999,000.
    QTest::newRow("99.75 + 0.15") << (99.75_usd).toDouble() + 0.15 << qint64{999'000};
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << qint64{3000};
    QTest::newRow("just below a unit") << 0.00009999 << qint64{1};
    // In units this is 0.51, which goes up to 1, while the 0.49 of the next row goes down to 0.
    // Cutting off the fraction would fail here.
    QTest::newRow("just above a half unit") << 0.000051 << qint64{1};
    QTest::newRow("just below a half unit") << 0.000049 << qint64{0};
    // Doubles near a billion lie about 0.0000001 apart, far finer than half a unit, so the five
    // cents survive. The result needs more than 32 bits.
    QTest::newRow("largest win on large money")
        << 1'000'000'000.05 + 20'000.0 << qint64{10'000'200'000'500};
    QTest::newRow("negative") << -0.25 << qint64{-2500};
}

void TstMoney::creditRoundsToTenThousandths() {
    QFETCH(double, dollars);
    QFETCH(qint64, expected);
    QCOMPARE(qint64{Money::fromDoubleRounded(dollars).units()}, expected);
}

// Follows a whole bet and win: 100 less 0.25 is 99.75, the win is added as a double, and rounding
// brings the sum back to exact units. Without that step the comparison with 99.90 could miss by a
// tiny fraction.
void TstMoney::creditOfASmallWinIsExact() {
    Money money = 100_usd;
    money -= 0.25_usd;
    money = Money::fromDoubleRounded(money.toDouble() + 0.15);
    QVERIFY(money == 99.90_usd);
    QCOMPARE(QString::fromStdString(rules::formatDollar(money)), QStringLiteral("$ 99.90"));
}

QTEST_APPLESS_MAIN(TstMoney)
#include "tst_money.moc"

// Tests of the three amount formats: separators, the whole-dollar zero rule, cents rounding.
#include <QtTest>

#include "rules/amountformat.h"
#include "rules/money.h"

using rules::operator""_usd;

// Qt Test runs each test slot once for every row added by its partner ending in _data, so a new
// case needs only a new row. One pair feeds the formats doubles, where rounding matters; the other
// feeds them Money, rebuilt from whole units.
class TstAmountFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formats_data();
    void formats();
    void moneyFormatsAsItsValue_data();
    void moneyFormatsAsItsValue();
};

// Values streamed into a row must follow the order and the exact types of these columns, because
// QFETCH later reads them back by name and type.
void TstAmountFormat::formats_data() {
    QTest::addColumn<double>("amount");
    // The three expected texts differ in small ways: dollar drops the zero of an amount under one
    // dollar, zeroLed keeps it, and padded is dollar with one space in front. So 0.15 gives "$
    // .15", "$ 0.15" and " $ .15".
    QTest::addColumn<QString>("dollar");
    QTest::addColumn<QString>("zeroLed");
    QTest::addColumn<QString>("padded");
    QTest::newRow("0") << 0.0 << "$ .00"
                       << "$ 0.00"
                       << " $ .00";
    QTest::newRow("0.15") << 0.15 << "$ .15"
                          << "$ 0.15"
                          << " $ .15";
    QTest::newRow("0.25") << 0.25 << "$ .25"
                          << "$ 0.25"
                          << " $ .25";
    QTest::newRow("5") << 5.0 << "$ 5.00"
                       << "$ 5.00"
                       << " $ 5.00";
    QTest::newRow("100") << 100.0 << "$ 100.00"
                         << "$ 100.00"
                         << " $ 100.00";
    // A single decimal is filled up to two, and the comma counts whole dollars only: 1234.5
    // becomes 1,234.50.
    QTest::newRow("1234.5") << 1234.5 << "$ 1,234.50"
                            << "$ 1,234.50"
                            << " $ 1,234.50";
    QTest::newRow("20000") << 20000.0 << "$ 20,000.00"
                           << "$ 20,000.00"
                           << " $ 20,000.00";
    QTest::newRow("0.05") << 0.05 << "$ .05"
                          << "$ 0.05"
                          << " $ .05";
    // This row and the next stand on either side of the first comma: three digits before the point
    // take none, four take one.
    QTest::newRow("999.99") << 999.99 << "$ 999.99"
                            << "$ 999.99"
                            << " $ 999.99";
    QTest::newRow("1000") << 1000.0 << "$ 1,000.00"
                          << "$ 1,000.00"
                          << " $ 1,000.00";
    QTest::newRow("12345") << 12345.0 << "$ 12,345.00"
                           << "$ 12,345.00"
                           << " $ 12,345.00";
    // The same boundary for the second comma, between six digits and seven.
    QTest::newRow("999999.99") << 999999.99 << "$ 999,999.99"
                               << "$ 999,999.99"
                               << " $ 999,999.99";
    QTest::newRow("1000000") << 1000000.0 << "$ 1,000,000.00"
                             << "$ 1,000,000.00"
                             << " $ 1,000,000.00";
    QTest::newRow("1234567.8") << 1234567.8 << "$ 1,234,567.80"
                               << "$ 1,234,567.80"
                               << " $ 1,234,567.80";
    // In cents this is 123,456,789,012, more than 32 bits can hold, yet a double still carries its
    // twelve significant digits.
    QTest::newRow("1234567890.12") << 1234567890.12 << "$ 1,234,567,890.12"
                                   << "$ 1,234,567,890.12"
                                   << " $ 1,234,567,890.12";
    // Doubles computed from the pay table carry tiny errors on either side of the cent.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "$ .30"
                               << "$ 0.30"
                               << " $ .30";
    // The nearest double lies just under 1.15, so cutting off after the cents instead of rounding
    // would show 1.14.
    QTest::newRow("1.15 as a double") << 1.15 << "$ 1.15"
                                      << "$ 1.15"
                                      << " $ 1.15";
    QTest::newRow("0.15 / 0.25 * 1.00") << 0.15 * 1.0 / 0.25 << "$ .60"
                                        << "$ 0.60"
                                        << " $ .60";
    // 99.6 cents round to 100, which must carry into the dollars before the rule for the leading
    // zero is applied; otherwise the 1 would be lost.
    QTest::newRow("rounds up into the dollar") << 0.996 << "$ 1.00"
                                               << "$ 1.00"
                                               << " $ 1.00";
    // Commas have to be placed in the rounded amount: 999.999 has three digits before the point,
    // but its rounded form has four.
    QTest::newRow("rounds up into the thousand") << 999.999 << "$ 1,000.00"
                                                 << "$ 1,000.00"
                                                 << " $ 1,000.00";
    // 0.4 of a cent must read exactly as a true zero does in the first row.
    QTest::newRow("rounds down to zero") << 0.004 << "$ .00"
                                         << "$ 0.00"
                                         << " $ .00";
}

void TstAmountFormat::formats() {
    QFETCH(double, amount);
    QFETCH(QString, dollar);
    QFETCH(QString, zeroLed);
    QFETCH(QString, padded);
    // The formats return std::string, and QCOMPARE wants both sides of one type. A failed
    // comparison leaves the function, so the later formats of that row go unchecked.
    QCOMPARE(QString::fromStdString(rules::formatDollar(amount)), dollar);
    QCOMPARE(QString::fromStdString(rules::formatZeroLed(amount)), zeroLed);
    QCOMPARE(QString::fromStdString(rules::formatPadded(amount)), padded);
}

void TstAmountFormat::moneyFormatsAsItsValue_data() {
    // Money travels through the table as its whole units, a type Qt already knows, so Money needs
    // no meta-type declaration here. The braces around each value reject a narrowing conversion.
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("dollar");
    QTest::addColumn<QString>("zeroLed");
    QTest::newRow("start money") << qint64{(100.00_usd).units()} << "$ 100.00"
                                 << "$ 100.00";
    QTest::newRow("start bet") << qint64{(0.25_usd).units()} << "$ .25"
                               << "$ 0.25";
    QTest::newRow("last win at start") << qint64{0} << "$ .00"
                                       << "$ 0.00";
    // The sum is done in Money: 100.00 - 0.25 + 0.15 = 99.90, and the last zero must be shown.
    QTest::newRow("after a small win")
        << qint64{(100_usd - 0.25_usd + 0.15_usd).units()} << "$ 99.90"
        << "$ 99.90";
    QTest::newRow("a million and more") << qint64{(1'234'567.8_usd).units()} << "$ 1,234,567.80"
                                        << "$ 1,234,567.80";
}

void TstAmountFormat::moneyFormatsAsItsValue() {
    QFETCH(qint64, units);
    QFETCH(QString, dollar);
    QFETCH(QString, zeroLed);
    const rules::Money amount = rules::Money::fromUnits(units);
    QCOMPARE(QString::fromStdString(rules::formatDollar(amount)), dollar);
    QCOMPARE(QString::fromStdString(rules::formatZeroLed(amount)), zeroLed);
    // No column is needed for the padded text, since it must equal the dollar text behind one
    // space.
    QCOMPARE(QString::fromStdString(rules::formatPadded(amount)), " " + dollar);
}

QTEST_APPLESS_MAIN(TstAmountFormat)
#include "tst_amountformat.moc"

// Tests of ScriptedRandom: the script in order, the last value repeated, reseeds counted.
#include <QtTest>

#include <vector>

#include "scriptedrandom.h"

// Checks the replayed script with data rows that pair a script with the values to expect, and the
// reseed count with a case that mixes draws and reseeds. The rows all draw past the end of their
// script, so the repeated last value is tested along with the order.
class TstScriptedRandom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void givesTheScriptThenItsLastValue_data();
    void givesTheScriptThenItsLastValue();
    void countsReseedsWithoutChangingTheScript();
};

void TstScriptedRandom::givesTheScriptThenItsLastValue_data() {
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("empty") << QList<double>{} << QList<double>{0.0, 0.0};
    QTest::newRow("one") << QList<double>{0.5} << QList<double>{0.5, 0.5, 0.5};
    QTest::newRow("several") << QList<double>{0.1, 0.9, 0.3}
                             << QList<double>{0.1, 0.9, 0.3, 0.3, 0.3};
}

void TstScriptedRandom::givesTheScriptThenItsLastValue() {
    QFETCH(QList<double>, script);
    QFETCH(QList<double>, expected);
    testsupport::ScriptedRandom source(std::vector<double>(script.begin(), script.end()));
    QList<double> given;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        given << source.next();
    }
    QCOMPARE(given, expected);
    // The count is of calls, not of script entries: the empty script still reaches 2.
    QCOMPARE(qsizetype(source.taken()), expected.size());
}

void TstScriptedRandom::countsReseedsWithoutChangingTheScript() {
    testsupport::ScriptedRandom source({0.25, 0.75});
    QCOMPARE(source.reseedCount(), 0);
    QCOMPARE(source.next(), 0.25);
    source.reseed();
    source.reseed();
    QCOMPARE(source.reseedCount(), 2);
    // The second value shows that the position survived both reseeds; a source that started over
    // would give 0.25 again.
    QCOMPARE(source.next(), 0.75);
}

QTEST_APPLESS_MAIN(TstScriptedRandom)
#include "tst_scriptedrandom.moc"

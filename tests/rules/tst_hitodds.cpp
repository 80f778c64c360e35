// Tests of the hit odds and the pay table's return: the odds of every hit count add up to every
// draw, and the README's return table says what the rules compute.
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "rules/hitodds.h"
#include "rules/limits.h"

class TstHitOdds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyDrawHasOneHitCount();
    void readmeTableIsTheRulesReturn();
};

// Every draw hits some number of the picks, so the draws of each hit count add up to all draws,
// exactly (C(80, 20) = 3,535,316,142,212,174,320).
void TstHitOdds::everyDrawHasOneHitCount() {
    QCOMPARE(static_cast<std::uint64_t>(rules::allDraws()), 3'535'316'142'212'174'320ULL);
    for (int picks = 1; picks <= rules::kMaxPicks; ++picks) {
        rules::DrawCount sum = 0;
        for (int hits = 0; hits <= picks; ++hits) {
            sum += rules::drawsWithHits(picks, hits);
        }
        QVERIFY2(sum == rules::allDraws(), qPrintable(QString::number(picks)));
    }
    QCOMPARE(rules::hitChance(2, 2), 20.0 / 80 * 19 / 79);
}

// The README's "What the pay table returns" table, row by row, against the rules.
void TstHitOdds::readmeTableIsTheRulesReturn() {
    QFile readme(QStringLiteral(VANTRY_README));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    for (int picks = rules::kMinPicks; picks <= rules::kMaxPicks; ++picks) {
        const QRegularExpression row(QStringLiteral("^\\| %1 \\| ([0-9.]+) % \\|$").arg(picks),
                                     QRegularExpression::MultilineOption);
        const QRegularExpressionMatch found = row.match(text);
        QVERIFY2(found.hasMatch(), qPrintable(QStringLiteral("no row for %1 picks").arg(picks)));
        const std::uint64_t value = rules::returnInTenThousandthsOfAPercent(picks);
        const QString computed = QStringLiteral("%1.%2")
                                     .arg(value / 10'000)
                                     .arg(value % 10'000, 4, 10, QLatin1Char('0'));
        QCOMPARE(found.captured(1), computed);
    }
}

QTEST_APPLESS_MAIN(TstHitOdds)
#include "tst_hitodds.moc"

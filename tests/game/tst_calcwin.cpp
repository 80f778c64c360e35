// Tests of the win: the amount credited per pick count, hit count and bet, the banner, the money
// and last-win labels, the sound chosen, and a win sound that cannot be loaded.
#include <QScopeGuard>
#include <QtTest>

#include "controls/label.h"
#include "controls/panel3d.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "rules/money.h"
#include "services/eventwait.h"
#include "services/messagebox.h"
#include "sound/shippedsounds.h"

using rules::Money;
using services::MessageIcon;
using services::MessageRecorder;
using services::ShownMessage;
using testsupport::GameTable;
using rules::operator""_usd;

namespace {
const QString kBannerBefore = QStringLiteral("banner before");
const QString kMoneyBefore = QStringLiteral("money before");

// A window at this bet, its banner and money label holding texts that no win writes.
void prepare(GameTable& w, int betCents) {
    w.setBet(Money::fromCents(betCents));
    w->ui().PNLJACKPOT->setCaption(kBannerBefore);
    w->ui().LblWinnings->setCaption(kMoneyBefore);
}
}  // namespace

class TstCalcWin : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void win_data();
    void win();
    void creditedBeforeTheSoundAndShownAfterIt();
    void winSoundThatCannotBeLoaded_data();
    void winSoundThatCannotBeLoaded();
};

void TstCalcWin::win_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("betCents");
    QTest::addColumn<qint64>("winCents");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("lastWin");
    QTest::addColumn<QStringList>("sounds");

    const QStringList change = {"change"};
    const QStringList chunk = {"chunk"};
    const QStringList none;
    // One row for each sound, from $100.00. What every count, hit count and bet pays, and which
    // sound each win takes, are the pay table's and the win sound's own tables.
    QTest::newRow("10 picks, 0 hits at $1.00: the small win's sound")
        << 10 << 0 << 100 << 60LL << "Winner  $ .60"
        << "$ 100.60"
        << "$ 0.60" << change;
    // Credited 86 per quarter, although the column shows 85.
    QTest::newRow("10 picks, 8 hits at $1.00: the big win's sound")
        << 10 << 8 << 100 << 34400LL << "Winner  $ 344.00"
        << "$ 444.00"
        << "$ 344.00" << chunk;
    QTest::newRow("2 picks, no hit: nothing")
        << 2 << 0 << 500 << 0LL << kBannerBefore << kMoneyBefore << "$ 0.00" << none;
}

void TstCalcWin::win() {
    QFETCH(int, picks);
    QFETCH(int, hits);
    QFETCH(int, betCents);
    QFETCH(qint64, winCents);
    QFETCH(QString, banner);
    QFETCH(QString, money);
    QFETCH(QString, lastWin);
    QFETCH(QStringList, sounds);
    GameTable w;
    prepare(w, betCents);
    const auto hitCount = static_cast<std::int16_t>(hits);
    const auto counter = static_cast<std::int16_t>(picks);
    w->CalcWin(hitCount, counter);
    QCOMPARE(w->state().Money.units(), (100.00_usd + Money::fromCents(winCents)).units());
    QCOMPARE(w->ui().PNLJACKPOT->caption(), banner);
    QCOMPARE(w->ui().LblWinnings->caption(), money);
    QCOMPARE(w->ui().Lbllastwin->caption(), lastWin);
    QCOMPARE(w.sounds(), sounds);
    // The last win is shown, not kept.
    QCOMPARE(w->state().LastWin.units(), 0);
}

// The win is in the money and the banner before its sound starts; the money label follows once
// the sound has played.
void TstCalcWin::creditedBeforeTheSoundAndShownAfterIt() {
    GameTable w;
    w.setBet(1.00_usd);
    Money moneyDuringSound;
    QString bannerDuringSound;
    QString moneyLabelDuringSound;
    w.device().setDuringSound([&](int) {
        moneyDuringSound = w->state().Money;
        bannerDuringSound = w->ui().PNLJACKPOT->caption();
        moneyLabelDuringSound = w->ui().LblWinnings->caption();
    });
    const std::int16_t hits = 8;
    const std::int16_t picks = 10;
    w->CalcWin(hits, picks);
    QCOMPARE(moneyDuringSound.units(), (444.00_usd).units());
    QCOMPARE(bannerDuringSound, QStringLiteral("Winner  $ 344.00"));
    QCOMPARE(moneyLabelDuringSound, QStringLiteral("$ 100.00"));
    QCOMPARE(w->ui().LblWinnings->caption(), QStringLiteral("$ 444.00"));
}

void TstCalcWin::winSoundThatCannotBeLoaded_data() {
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("hits");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("lastWin");
    QTest::addColumn<std::chrono::milliseconds>("pause");
    QTest::newRow("change") << "change" << 0 << "Winner  $ .60"
                            << "$ 100.60"
                            << "$ 0.60" << sound::kSmallWinSound.length;
    QTest::newRow("chunk") << "chunk" << 8 << "Winner  $ 344.00"
                           << "$ 444.00"
                           << "$ 344.00" << sound::kBigWinSound.length;
}

// The load failure is reported once and nothing plays; the win is credited and shown all the same.
void TstCalcWin::winSoundThatCannotBeLoaded() {
    QFETCH(QString, sound);
    QFETCH(int, hits);
    QFETCH(QString, banner);
    QFETCH(QString, money);
    QFETCH(QString, lastWin);
    QFETCH(std::chrono::milliseconds, pause);
    sounds().spoil(sound);
    const auto restore = qScopeGuard([this, sound] { sounds().restore(sound); });
    GameTable w;
    prepare(w, 100);
    MessageRecorder recorder;
    services::PauseRecorder clock;
    const auto hitCount = static_cast<std::int16_t>(hits);
    const std::int16_t picks = 10;
    w->CalcWin(hitCount, picks);
    QCOMPARE(recorder.messages(), QList<ShownMessage>({{"Couldn't find WAVE parent chunk.",
                                                        "RIFF File Error", MessageIcon::Stop}}));
    QCOMPARE(w.sounds(), QStringList());
    // The money shows the win after the time the shipped sound takes.
    QCOMPARE(clock.pauses(), std::vector<std::chrono::nanoseconds>{pause});
    QCOMPARE(w->ui().PNLJACKPOT->caption(), banner);
    QCOMPARE(w->ui().LblWinnings->caption(), money);
    QCOMPARE(w->ui().Lbllastwin->caption(), lastWin);
}

QTEST_MAIN(TstCalcWin)
#include "tst_calcwin.moc"

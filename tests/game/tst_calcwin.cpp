// Tests of the win on the window: the win the rules settle, shown in the banner, the money and the
// last-win labels with its sound, the credit before the sound, and a win sound that cannot be
// loaded.
#include <QScopeGuard>
#include <QtTest>

#include "controls/label.h"
#include "controls/panel3d.h"
#include "examples.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "rules/amountformat.h"
#include "rules/money.h"
#include "rules/paytable.h"
#include "rules/win.h"
#include "services/eventwait.h"
#include "services/messagebox.h"
#include "sound/shippedsounds.h"

using rules::Money;
using services::MessageIcon;
using services::MessageRecorder;
using services::ShownMessage;
using testsupport::GameTable;

namespace {
const QString kBannerBefore = QStringLiteral("banner before");
const QString kMoneyBefore = QStringLiteral("money before");

// A game's outcome for the win: its picks and hits at a bet.
struct Outcome {
    int picks;
    int hits;
    Money bet;
};

// The most picks the game takes, at the bet three presses of bet up give: their smallest paying
// row (the small win's sound) and their largest (the big win's).
Outcome smallWin() {
    return {rules::kMaxPicks, rules::PayTable::displayRows(rules::kMaxPicks).back().hits,
            testsupport::betAfter(3)};
}
Outcome bigWin() {
    return {rules::kMaxPicks, rules::PayTable::displayRows(rules::kMaxPicks).front().hits,
            testsupport::betAfter(3)};
}

QString dollars(double amount) {
    return QString::fromStdString(rules::formatDollar(amount));
}
QString zeroLed(double amount) {
    return QString::fromStdString(rules::formatZeroLed(amount));
}

// A window at the outcome's bet, its banner and money label holding texts that no win writes.
void prepare(GameTable& w, const Outcome& outcome) {
    w.setBet(outcome.bet);
    w->ui().PNLJACKPOT->setCaption(kBannerBefore);
    w->ui().LblWinnings->setCaption(kMoneyBefore);
}

void calcWin(GameTable& w, const Outcome& outcome) {
    const auto hits = static_cast<std::int16_t>(outcome.hits);
    const auto picks = static_cast<std::int16_t>(outcome.picks);
    w->CalcWin(hits, picks);
}

}  // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(rules::WinSound)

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
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<rules::WinSound>("sound");
    // One row for each sound, from the starting money: the window shows the win the rules settle.
    // What every count, hit count and bet pays, and which sound each win takes, are the rules'
    // own tables.
    QTest::newRow("the small win's sound") << smallWin() << rules::WinSound::Small;
    QTest::newRow("the big win's sound") << bigWin() << rules::WinSound::Big;
    QTest::newRow("no hit of the fewest picks, at the largest bet: nothing")
        << Outcome{rules::kMinPicks, 0, rules::kLargestBet} << rules::WinSound::None;
}

void TstCalcWin::win() {
    QFETCH(Outcome, outcome);
    QFETCH(rules::WinSound, sound);
    GameTable w;
    prepare(w, outcome);
    const rules::Win win =
        rules::settleWin(outcome.picks, outcome.hits, outcome.bet, w->state().Money);
    QCOMPARE(win.sound, sound);
    calcWin(w, outcome);
    QCOMPARE(w->state().Money, win.moneyAfter);
    const bool paid = sound != rules::WinSound::None;
    QCOMPARE(w->ui().PNLJACKPOT->caption(),
             paid ? QStringLiteral("Winner  ") + dollars(win.amount) : kBannerBefore);
    QCOMPARE(w->ui().LblWinnings->caption(),
             paid ? dollars(win.moneyAfter.toDouble()) : kMoneyBefore);
    QCOMPARE(w->ui().Lbllastwin->caption(), zeroLed(win.amount));
    QCOMPARE(w.sounds(), testsupport::gameSounds(sound).mid(rules::kDrawnBalls));
    // The last win is shown, not kept.
    QCOMPARE(w->state().LastWin.units(), 0);
}

// The win is in the money and the banner before its sound starts; the money label follows once
// the sound has played.
void TstCalcWin::creditedBeforeTheSoundAndShownAfterIt() {
    GameTable w;
    const Outcome outcome = bigWin();
    w.setBet(outcome.bet);
    const Money before = w->state().Money;
    Money moneyDuringSound;
    QString bannerDuringSound;
    QString moneyLabelDuringSound;
    w.device().setDuringSound([&](int) {
        moneyDuringSound = w->state().Money;
        bannerDuringSound = w->ui().PNLJACKPOT->caption();
        moneyLabelDuringSound = w->ui().LblWinnings->caption();
    });
    const rules::Win win = rules::settleWin(outcome.picks, outcome.hits, outcome.bet, before);
    calcWin(w, outcome);
    QCOMPARE(moneyDuringSound, win.moneyAfter);
    QCOMPARE(bannerDuringSound, QStringLiteral("Winner  ") + dollars(win.amount));
    QCOMPARE(moneyLabelDuringSound, dollars(before.toDouble()));
    QCOMPARE(w->ui().LblWinnings->caption(), dollars(win.moneyAfter.toDouble()));
}

void TstCalcWin::winSoundThatCannotBeLoaded_data() {
    QTest::addColumn<QString>("sound");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<std::chrono::milliseconds>("pause");
    QTest::newRow("change") << "change" << smallWin() << sound::kSmallWinSound.length;
    QTest::newRow("chunk") << "chunk" << bigWin() << sound::kBigWinSound.length;
}

// The load failure is reported once and nothing plays; the win is credited and shown all the same.
void TstCalcWin::winSoundThatCannotBeLoaded() {
    QFETCH(QString, sound);
    QFETCH(Outcome, outcome);
    QFETCH(std::chrono::milliseconds, pause);
    sounds().spoil(sound);
    const auto restore = qScopeGuard([this, sound] { sounds().restore(sound); });
    GameTable w;
    prepare(w, outcome);
    const rules::Win win =
        rules::settleWin(outcome.picks, outcome.hits, outcome.bet, w->state().Money);
    MessageRecorder recorder;
    services::PauseRecorder clock;
    calcWin(w, outcome);
    QCOMPARE(recorder.messages(), QList<ShownMessage>({{"Couldn't find WAVE parent chunk.",
                                                        "RIFF File Error", MessageIcon::Stop}}));
    QCOMPARE(w.sounds(), QStringList());
    // The money shows the win after the time the shipped sound takes.
    QCOMPARE(clock.pauses(), std::vector<std::chrono::nanoseconds>{pause});
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral("Winner  ") + dollars(win.amount));
    QCOMPARE(w->ui().LblWinnings->caption(), dollars(win.moneyAfter.toDouble()));
    QCOMPARE(w->ui().Lbllastwin->caption(), zeroLed(win.amount));
}

QTEST_MAIN(TstCalcWin)
#include "tst_calcwin.moc"

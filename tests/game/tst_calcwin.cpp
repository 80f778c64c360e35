// Tests of the win: the amount credited per pick count, hit count and bet, the banner, the money
// and last-win labels, the sound chosen, and a win sound that cannot be loaded.
#include <QScopeGuard>
#include <QtTest>

#include "controls/label.h"
#include "controls/panel3d.h"
#include "game/rules/money.h"
#include "gametable.h"
#include "services/eventwait.h"
#include "services/messagebox.h"
#include "soundfolder.h"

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
    w->Bet = Money::fromCents(betCents);
    w->PNLJACKPOT->setCaption(kBannerBefore);
    w->LblWinnings->setCaption(kMoneyBefore);
}
}  // namespace

class TstCalcWin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void win_data();
    void win();
    void creditedBeforeTheSoundAndShownAfterIt();
    void winSoundThatCannotBeLoaded_data();
    void winSoundThatCannotBeLoaded();

private:
    std::unique_ptr<testsupport::SoundFolder> sounds_;
};

void TstCalcWin::initTestCase() {
    sounds_ = std::make_unique<testsupport::SoundFolder>();
}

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
    // Money is $100.00 before the win.
    QTest::newRow("10 picks, 0 hits at $0.25") << 10 << 0 << 25 << 15LL << "Winner  $ .15"
                                               << "$ 100.15"
                                               << "$ 0.15" << change;
    QTest::newRow("10 picks, 0 hits at $1.00") << 10 << 0 << 100 << 60LL << "Winner  $ .60"
                                               << "$ 100.60"
                                               << "$ 0.60" << change;
    for (const int hits : {1, 2, 3}) {
        QTest::addRow("10 picks, %d hits: nothing", hits)
            << 10 << hits << 25 << 0LL << kBannerBefore << kMoneyBefore << "$ 0.00" << none;
    }
    QTest::newRow("2 picks, no hit: nothing")
        << 2 << 0 << 500 << 0LL << kBannerBefore << kMoneyBefore << "$ 0.00" << none;
    QTest::newRow("2 picks, 1 hit at $0.25") << 2 << 1 << 25 << 25LL << "Winner  $ .25"
                                             << "$ 100.25"
                                             << "$ 0.25" << change;
    // Credited 86 per quarter, although the column shows 85.
    QTest::newRow("10 picks, 8 hits at $1.00") << 10 << 8 << 100 << 34400LL << "Winner  $ 344.00"
                                               << "$ 444.00"
                                               << "$ 344.00" << chunk;
    QTest::newRow("10 picks, 8 hits at $0.25") << 10 << 8 << 25 << 8600LL << "Winner  $ 86.00"
                                               << "$ 186.00"
                                               << "$ 86.00" << chunk;
    QTest::newRow("4 picks, 3 hits at $5.00") << 4 << 3 << 500 << 3000LL << "Winner  $ 30.00"
                                              << "$ 130.00"
                                              << "$ 30.00" << change;
    QTest::newRow("2 picks, 2 hits at $5.00") << 2 << 2 << 500 << 4000LL << "Winner  $ 40.00"
                                              << "$ 140.00"
                                              << "$ 40.00" << change;
    QTest::newRow("5 picks, 5 hits at $0.25") << 5 << 5 << 25 << 4400LL << "Winner  $ 44.00"
                                              << "$ 144.00"
                                              << "$ 44.00" << change;
    QTest::newRow("7 picks, 6 hits at $0.25") << 7 << 6 << 25 << 4600LL << "Winner  $ 46.00"
                                              << "$ 146.00"
                                              << "$ 46.00" << change;
    QTest::newRow("8 picks, 7 hits at $0.25") << 8 << 7 << 25 << 8900LL << "Winner  $ 89.00"
                                              << "$ 189.00"
                                              << "$ 89.00" << chunk;
    // The smallest big win: 17.50 per quarter at $0.75.
    QTest::newRow("4 picks, 4 hits at $0.75") << 4 << 4 << 75 << 5250LL << "Winner  $ 52.50"
                                              << "$ 152.50"
                                              << "$ 52.50" << chunk;
    QTest::newRow("10 picks, 10 hits at $5.00")
        << 10 << 10 << 500 << 2000000LL << "Winner  $ 20,000.00"
        << "$ 20,100.00"
        << "$ 20,000.00" << chunk;
    // Pairs without an entry pay nothing.
    QTest::newRow("1 pick, 1 hit")
        << 1 << 1 << 25 << 0LL << kBannerBefore << kMoneyBefore << "$ 0.00" << none;
    QTest::newRow("11 picks, 10 hits")
        << 11 << 10 << 25 << 0LL << kBannerBefore << kMoneyBefore << "$ 0.00" << none;
    QTest::newRow("0 picks, 0 hits")
        << 0 << 0 << 25 << 0LL << kBannerBefore << kMoneyBefore << "$ 0.00" << none;
    QTest::newRow("3 picks, 4 hits")
        << 3 << 4 << 25 << 0LL << kBannerBefore << kMoneyBefore << "$ 0.00" << none;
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
    QCOMPARE(w->Money.units(), (100.00_usd + Money::fromCents(winCents)).units());
    QCOMPARE(w->PNLJACKPOT->caption(), banner);
    QCOMPARE(w->LblWinnings->caption(), money);
    QCOMPARE(w->Lbllastwin->caption(), lastWin);
    QCOMPARE(w.sounds(), sounds);
    // The last win is shown, not kept; the arguments are read only.
    QCOMPARE(w->LastWin.units(), 0);
    QCOMPARE(hitCount, hits);
    QCOMPARE(counter, picks);
}

// The win is in the money and the banner before its sound starts; the money label follows once
// the sound has played.
void TstCalcWin::creditedBeforeTheSoundAndShownAfterIt() {
    GameTable w;
    w->Bet = 1.00_usd;
    Money moneyDuringSound;
    QString bannerDuringSound;
    QString moneyLabelDuringSound;
    w.device().setDuringSound([&](int) {
        moneyDuringSound = w->Money;
        bannerDuringSound = w->PNLJACKPOT->caption();
        moneyLabelDuringSound = w->LblWinnings->caption();
    });
    const std::int16_t hits = 8;
    const std::int16_t picks = 10;
    w->CalcWin(hits, picks);
    QCOMPARE(moneyDuringSound.units(), (444.00_usd).units());
    QCOMPARE(bannerDuringSound, QStringLiteral("Winner  $ 344.00"));
    QCOMPARE(moneyLabelDuringSound, QStringLiteral("$ 100.00"));
    QCOMPARE(w->LblWinnings->caption(), QStringLiteral("$ 444.00"));
}

void TstCalcWin::winSoundThatCannotBeLoaded_data() {
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("hits");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("lastWin");
    QTest::newRow("change") << "change" << 0 << "Winner  $ .60"
                            << "$ 100.60"
                            << "$ 0.60";
    QTest::newRow("chunk") << "chunk" << 8 << "Winner  $ 344.00"
                           << "$ 444.00"
                           << "$ 344.00";
}

// The load failure is reported once and nothing plays; the win is credited and shown all the same.
void TstCalcWin::winSoundThatCannotBeLoaded() {
    QFETCH(QString, sound);
    QFETCH(int, hits);
    QFETCH(QString, banner);
    QFETCH(QString, money);
    QFETCH(QString, lastWin);
    sounds_->spoil(sound);
    const auto restore = qScopeGuard([this, sound] { sounds_->restore(sound); });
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
    // The money shows the win after the time the sound would have taken.
    QCOMPARE(clock.pauses(), std::vector<std::chrono::nanoseconds>{std::chrono::milliseconds(200)});
    QCOMPARE(w->PNLJACKPOT->caption(), banner);
    QCOMPARE(w->LblWinnings->caption(), money);
    QCOMPARE(w->Lbllastwin->caption(), lastWin);
}

QTEST_MAIN(TstCalcWin)
#include "tst_calcwin.moc"

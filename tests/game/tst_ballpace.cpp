// Tests of the draw speeds on the window: the same scripted game at Normal, Fast and Instant
// settles identically (state, board, balls, column, banner, records), only its sounds and waits
// differ; Fast shows the balls one by one, Instant all together; and the speed chosen in the
// settings menu is answered in the banner and kept for the next run.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "candidates.h"
#include "cellsettings.h"
#include "controls/announcer.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "examples.h"
#include "game/gamemenus.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "linedrecords.h"
#include "rules/drawspeed.h"
#include "services/eventwait.h"

using rules::DrawSpeed;
using testsupport::GameTable;
using testsupport::range;

Q_DECLARE_METATYPE(DrawSpeed)

namespace {

// Eight of ten drawn, the fourth and the last among them: the big win's sound.
const QList<int> kCard = testsupport::fullCard();

QList<int> drawOfTheCard() {
    QList<int> draw = kCard.mid(0, 3) + QList<int>{70} + kCard.mid(3, 4) + range(21, 31);
    draw << kCard[7];
    return draw;
}

// Everything a game leaves on the window that the speed must not change.
QString settled(GameTable& w) {
    QString text;
    QTextStream out(&text);
    out << "money " << w->state().Money.units() << " spins " << w->state().SpinCount << " banner '"
        << w->ui().PNLJACKPOT->caption() << "' money label '" << w->ui().LblWinnings->caption()
        << "' last win '" << w->ui().Lbllastwin->caption() << "' row "
        << w->uiState().highlightedPayRow << " outcome '" << w->ui().outcome->words() << "'\n";
    out << testsupport::boardLooks(*w).join(u',') << '\n';
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        const QRect ball = controls::twipsGeometry(w->ui().Shpcir[k]);
        out << w->ui().Label2[k]->caption() << '@' << ball.x() << ',' << ball.y()
            << (w->ui().Shpcir[k]->isVisible() ? "" : " hidden")
            << (w->ui().Label2[k]->foreColor() == controls::kOrangeRed ? " hit" : "") << ' ';
    }
    return text;
}

std::filesystem::path pathOf(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

}  // namespace

class TstBallPace : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void sameGameAtEverySpeed();
    void fastShowsTheBallsOneByOne();
    void instantShowsTheBallsTogether();
    void speedChosenInTheMenuIsKept();
};

// One game at each speed: the same end on the window and in the records; the ball sounds and
// their falls only at Normal, a short wait a ball only at Fast, the win's sound at all three.
void TstBallPace::sameGameAtEverySpeed() {
    const QTemporaryDir folder;
    QStringList ends;
    QStringList records;
    for (const DrawSpeed speed : rules::kDrawSpeeds) {
        services::PauseRecorder pauses;
        const std::filesystem::path file =
            pathOf(folder.filePath(QString::number(static_cast<int>(speed))));
        {
            GameTable w(testsupport::drawValues(drawOfTheCard()), file);
            w.settings().settings().setDrawSpeed(speed);
            w->show();
            w.pick(kCard);
            w.setBet(testsupport::betAfter(2));
            w->BtnPlay_Click();
            ends << settled(w);
            QStringList sounds = testsupport::gameSounds(rules::WinSound::Big);
            if (!rules::ballPace(speed).ballSound) {
                sounds = sounds.mid(rules::kDrawnBalls);
            }
            QCOMPARE(w.sounds(), sounds);
            const auto waits = static_cast<std::size_t>(speed == DrawSpeed::Fast ? 20 : 0);
            QVERIFY(pauses.pauses() ==
                    std::vector<std::chrono::nanoseconds>(waits, rules::kFastBallWait));
        }
        testsupport::LinedRecords reread(file);
        const records::GameRecord game = reread.store.statistics().lastGames.at(0);
        records << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(game.picks.count())
                       .arg(game.bet.units())
                       .arg(game.hits)
                       .arg(game.win.units())
                       .arg(game.moneyAfter.units());
    }
    QCOMPARE(ends[1], ends[0]);
    QCOMPARE(ends[2], ends[0]);
    QCOMPARE(records[1], records[0]);
    QCOMPARE(records[2], records[0]);
}

// At Fast each ball is in its slot before the next one's wait: the window's events, run in the
// waits, see one ball more each time.
void TstBallPace::fastShowsTheBallsOneByOne() {
    services::PauseRecorder pauses;
    GameTable w(testsupport::drawValues(range(41, 60)));
    w.settings().settings().setDrawSpeed(DrawSpeed::Fast);
    w->show();
    w.pick({1, 2});
    QList<int> shown;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        int balls = 0;
        for (int k = 1; k <= rules::kDrawnBalls; ++k) {
            balls += w->ui().Shpcir[k]->isVisible() ? 1 : 0;
        }
        if (w->gameRunning() && (shown.isEmpty() || shown.back() != balls)) {
            shown << balls;
        }
    });
    look.start();
    w->BtnPlay_Click();
    QList<int> oneByOne;
    for (int balls = 1; balls <= rules::kDrawnBalls; ++balls) {
        oneByOne << balls;
    }
    QCOMPARE(shown, oneByOne);
}

// At Instant the twenty balls are in their slots when the win's sound starts, with nothing in
// between: no ball waits and no event runs during the draw.
void TstBallPace::instantShowsTheBallsTogether() {
    services::PauseRecorder pauses;
    GameTable w(testsupport::drawValues(QList<int>{1, 2} + range(41, 58)));
    w.settings().settings().setDrawSpeed(DrawSpeed::Instant);
    w->show();
    w.pick({1, 2});
    int ticks = 0;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] { ticks += w->uiState().BallBusy; });
    look.start();
    int restingAtTheWin = 0;
    w.device().setDuringSound([&](int) {
        for (int k = 1; k <= rules::kDrawnBalls; ++k) {
            const int rest = 6120 - 600 * ((k - 1) / 2);
            restingAtTheWin += w->ui().Shpcir[k]->isVisible() &&
                                       controls::twipsGeometry(w->ui().Shpcir[k]).y() == rest
                                   ? 1
                                   : 0;
        }
    });
    w->BtnPlay_Click();
    QCOMPARE(restingAtTheWin, rules::kDrawnBalls);
    QCOMPARE(ticks, 0);
    QVERIFY(pauses.pauses().empty());
    QCOMPARE(w.sounds(), QStringList{"change"});
}

// The list in the settings menu shows the kept speed, keeps the one chosen, and a program built
// later over the same settings starts with it.
void TstBallPace::speedChosenInTheMenuIsKept() {
    GameTable w;
    const QList<QAction*> choices = w->menus().choiceActions(rules::Command::DrawSpeed);
    QCOMPARE(choices.size(), 3);
    const auto checked = [&choices] {
        QStringList texts;
        for (QAction* choice : choices) {
            if (choice->isChecked()) {
                texts << choice->text();
            }
        }
        return texts;
    };
    QCOMPARE(checked(), QStringList{"&Normal"});
    choices.at(2)->trigger();
    QCOMPARE(checked(), QStringList{"&Instant"});
    QCOMPARE(w->drawSpeed(), DrawSpeed::Instant);
    // The banner says what the choice did, as the other settings' keys do.
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral(" Draw Speed Instant"));
    choices.at(1)->trigger();
    QCOMPARE(checked(), QStringList{"&Fast"});

    services::PlayerSettings reread(pathOf(w.settings().folder()));
    QCOMPARE(reread.drawSpeed(), DrawSpeed::Fast);
    testsupport::FakeWaveOut device;
    testsupport::ScriptedRandom random;
    testsupport::LinedRecords records(std::nullopt);
    game::Program next(random, device, reread, records.store);
    QCOMPARE(next.window().drawSpeed(), DrawSpeed::Fast);
    QVERIFY(next.window().menus().choiceActions(rules::Command::DrawSpeed).at(1)->isChecked());
}

QTEST_MAIN(TstBallPace)
#include "tst_ballpace.moc"

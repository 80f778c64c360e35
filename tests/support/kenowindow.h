// KenoWindow: the game built as the program builds it, for tests that inspect or drive its main
// window.
#pragma once

#include <QList>
#include <QString>
#include <vector>

#include <filesystem>
#include <optional>

#include "fakewaveout.h"
#include "game/frmkeno.h"
#include "game/program.h"
#include "linedrecords.h"
#include "privatesettings.h"
#include "rules/round.h"
#include "scriptedrandom.h"

class QWidget;

namespace testsupport {

class KenoWindow {
public:
    // Builds the game as main() does (game::Program), on the fake sound device and settings in a
    // private folder: its main window's load handler has run and it is not shown yet. Every buffer
    // written to the device is recorded and has played the moment it is written, unless the test
    // says otherwise. The window draws from the scripted source, which gives `randomValues` in
    // order, then the last one again; or from `random`, which must outlive the window. Its games
    // are recorded in `recordsFile`, a database in the test's own folder; with none, the records
    // are off (their lines kept, not printed).
    explicit KenoWindow(std::vector<double> randomValues = {},
                        const std::optional<std::filesystem::path>& recordsFile = std::nullopt);
    explicit KenoWindow(rules::RandomSource& random);
    KenoWindow(const KenoWindow&) = delete;
    KenoWindow& operator=(const KenoWindow&) = delete;

    game::FrmKeno& operator*() const { return *window_; }
    game::FrmKeno* operator->() const { return window_; }

    // A control by the name and index the handlers use: "LblBet", "BtnPick(12)", "Line2(0)", its
    // object name. Null for an unknown name or an index outside its array.
    QWidget* control(const QString& name) const;

    // Clicks each number on the board through the board's handler, in order.
    void pick(const QList<int>& numbers);
    // Sets the bet with presses of the bet buttons: bet down to the smallest bet, then bet up to
    // `bet`. Fails the test when bet up does not step onto `bet` (examples.h has the steps).
    void setBet(rules::Money bet);
    // Plays losing games through the handlers, at bets set with the bet buttons, until exactly
    // `left` remains: a low balance reached as a player reaches it. The card must be playable and
    // missed by every draw the random source gives; returns false, with the test failed, if a game
    // pays or `left` cannot be reached in steps of the smallest bet.
    [[nodiscard]] bool loseDownTo(rules::Money left);

    // The round the rules decide for the next press of play, on the window's state and the
    // values its scripted source gives next; the source itself is left as it is. The window the
    // rules are compared with must draw from that source.
    rules::Round nextRound() const;

    ScriptedRandom& random() { return scripted_; }
    FakeWaveOut& device() { return device_; }
    const FakeWaveOut& device() const { return device_; }
    PrivateSettings& settings() { return settings_; }
    records::RecordsStore& records() { return records_.store; }
    const QStringList& recordsLines() const { return records_.warnings; }
    game::Program& program() { return program_; }

private:
    ScriptedRandom scripted_;
    FakeWaveOut device_;
    PrivateSettings settings_;
    LinedRecords records_;
    game::Program program_;
    game::FrmKeno* window_;
};

}  // namespace testsupport

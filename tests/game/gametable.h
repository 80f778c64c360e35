// GameTable: the main window as the program builds it, over a sound device that records every
// sound, for tests that follow a game sound by sound.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "game/frmkeno.h"
#include "game/qtsoundui.h"
#include "game/rules/scriptedrandom.h"
#include "recordingwaveout.h"
#include "sound/wavesound.h"

namespace gametest {

class GameTable {
public:
    // The window's random source gives `randomValues` in order, then the last one again.
    explicit GameTable(std::vector<double> randomValues = {});
    // The window draws from `random`, which must outlive the table.
    explicit GameTable(rules::RandomSource& random);
    ~GameTable();
    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    game::FrmKeno& operator*() const { return *window_; }
    game::FrmKeno* operator->() const { return window_.get(); }

    RecordingWaveOut& device() { return device_; }
    rules::ScriptedRandom& scripted() { return scripted_; }
    // The names of the sounds played so far, in order ("Balldrop", "change", "chunk").
    QStringList sounds() const;

private:
    rules::ScriptedRandom scripted_;
    RecordingWaveOut device_;
    game::QtSoundUi soundUi_;
    sound::WaveSound sound_;
    std::unique_ptr<game::FrmKeno> window_;
};

}  // namespace gametest

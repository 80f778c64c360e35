// KenoWindow: the main window built as the program builds it, for tests that inspect or drive it.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "fakewaveout.h"
#include "game/frmkeno.h"
#include "game/qtsoundui.h"
#include "game/rules/scriptedrandom.h"
#include "sound/wavesound.h"

class QWidget;

namespace testsupport {

class KenoWindow {
public:
    // Installs the font stand-ins (once per process), then builds the window; its load handler
    // has run and it is not shown yet. Its random source gives `randomValues` in order; its sound
    // device is a fake that has played every buffer the moment it is written.
    explicit KenoWindow(std::vector<double> randomValues = {});
    ~KenoWindow();
    KenoWindow(const KenoWindow&) = delete;
    KenoWindow& operator=(const KenoWindow&) = delete;

    game::FrmKeno& operator*() const { return *window_; }
    game::FrmKeno* operator->() const { return window_.get(); }

    // A control by the name and index the handlers use: "LblBet", "BtnPick(12)", "Line2(0)".
    // Null for an unknown name or an index outside its array.
    QWidget* control(const QString& name) const;

    rules::ScriptedRandom& random() { return random_; }
    soundtest::FakeWaveOut& device() { return device_; }

private:
    rules::ScriptedRandom random_;
    soundtest::FakeWaveOut device_;
    game::QtSoundUi soundUi_;
    sound::WaveSound sound_;
    std::unique_ptr<game::FrmKeno> window_;
};

}  // namespace testsupport

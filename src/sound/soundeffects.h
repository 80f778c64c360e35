// SoundEffects: the game's sounds as a player wants them on any machine: each failure told once,
// the device tried once a game, and the game's pace kept when a sound is not heard.
#pragma once

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "sound/soundui.h"
#include "sound/waveout.h"
#include "sound/wavesound.h"

namespace sound {

// Plays sounds through WaveSound (LoadWave, then PlayWave), with these rules on top:
// - A message is shown the first time a sound meets it in this run. The same message for the
//   same sound is not shown again (the game goes on as after OK) until that sound has been played
//   once more without any failure; a different message is shown.
// - When the device cannot be opened, the rest of the game is silent: no sound is loaded or
//   played until newGame(), which tries the device again at its first sound, so that a device
//   that comes back is used again and a device that stays away costs one try a game.
// - A sound not heard (no device, a file that cannot be read, sound switched off) still takes its
//   time, with window events handled meanwhile: its length from the file's format and data size,
//   or kUnreadableLength, so that the game keeps the pace it has with sound.
class SoundEffects {
public:
    // The length of the ball sound that ships with the game, taken by a sound whose file cannot
    // be read as far as its samples.
    static constexpr std::chrono::milliseconds kUnreadableLength{200};

    SoundEffects(WaveOut& device, SoundUi& ui);
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Plays the sound named as LoadWave takes it ("c:\windows\Balldrop.wav") and returns once it
    // has been heard or its time has passed.
    void play(std::string_view FileName) noexcept;
    // A new game begins: the device is tried again at the next sound.
    void newGame() { deviceDown_ = false; }
    // The device could not be opened at this game's try: its sounds keep their time in silence.
    bool deviceMissing() const { return deviceDown_; }

    // With sound off nothing is loaded or played, so no message about a sound can appear; each
    // sound only takes its time.
    void setSoundOn(bool on) { soundOn_ = on; }
    bool soundOn() const { return soundOn_; }

    WaveSound& waveSound() { return wave_; }

private:
    // Passes a message on to the windows only the first time its sound meets it.
    class OnceMessages final : public SoundUi {
    public:
        explicit OnceMessages(SoundUi& ui) : ui_(ui) {}
        // The sound whose messages come next.
        void setSound(std::string_view sound);
        // Whether the sound met any failure since setSound(), told or not.
        bool failed() const { return failed_; }
        // The sound was played without a failure: its messages are new again.
        void forgetSound();

        void showMessage(const std::string& text, const std::string& title, Icon icon) override;
        bool processEventsUntil(const std::function<bool()>& isDone,
                                std::chrono::steady_clock::time_point deadline) override;
        void wake() override;
        void pause(std::chrono::nanoseconds length) override;

    private:
        SoundUi& ui_;
        std::string sound_;
        bool failed_ = false;
        std::set<std::pair<std::string, std::string>> shown_;  // sound and message text
    };

    void playAloud(std::string_view FileName);
    void keepTimeOf(std::string_view FileName);

    OnceMessages messages_;
    WaveSound wave_;
    bool soundOn_ = true;
    bool deviceDown_ = false;
};

}  // namespace sound

// SoundEffects: the once rule for messages, one try of the device a game, and silent sounds that
// keep their time.
#include "sound/soundeffects.h"

#include "sound/shippedsounds.h"
#include "sound/soundpath.h"
#include "sound/wavelength.h"

namespace sound {

SoundEffects::SoundEffects(WaveOut& device, SoundUi& ui)
    : messages_(ui), wave_(device, messages_) {}

void SoundEffects::play(std::string_view FileName) noexcept {
    try {
        if (soundOn_ && !deviceDown_) {
            playAloud(FileName);
        } else {
            keepTimeOf(FileName);
        }
    } catch (...) {
        // Memory running out for a name or a message: this sound is lost, the game goes on.
    }
}

void SoundEffects::playAloud(std::string_view FileName) {
    messages_.setSound(FileName);
    if (!wave_.LoadWave(FileName)) {
        messages_.pause(shippedLengthOf(FileName));
        return;
    }
    const std::chrono::nanoseconds length = wave_.loadedLength();
    wave_.PlayWave();
    switch (wave_.lastPlay()) {
        case WaveSound::PlayResult::Played:
            // A device that cannot close, say, fails at every sound: its message stays told.
            if (!messages_.failed()) {
                messages_.forgetSound();
            }
            return;
        case WaveSound::PlayResult::NoDevice:
            // As for the rest of this game, which keeps the sounds' own lengths without a device.
            deviceDown_ = true;
            messages_.pause(length);
            return;
        case WaveSound::PlayResult::NotPlayed:
            messages_.pause(shippedLengthOf(FileName));
            return;
    }
}

void SoundEffects::keepTimeOf(std::string_view FileName) {
    const std::optional<std::chrono::nanoseconds> length = playingTimeOf(soundPath(FileName));
    messages_.pause(length.value_or(shippedLengthOf(FileName)));
}

void SoundEffects::OnceMessages::setSound(std::string_view sound) {
    sound_ = sound;
    failed_ = false;
}

void SoundEffects::OnceMessages::forgetSound() {
    std::erase_if(shown_, [this](const auto& shown) { return shown.first == sound_; });
}

void SoundEffects::OnceMessages::showMessage(const std::string& text, const std::string& title,
                                             Icon icon) {
    failed_ = true;
    if (shown_.emplace(sound_, text).second) {
        ui_.showMessage(text, title, icon);
    }
}

bool SoundEffects::OnceMessages::processEventsUntil(
    const std::function<bool()>& isDone, std::chrono::steady_clock::time_point deadline) {
    return ui_.processEventsUntil(isDone, deadline);
}

void SoundEffects::OnceMessages::wake() {
    ui_.wake();
}

void SoundEffects::OnceMessages::pause(std::chrono::nanoseconds length) {
    ui_.pause(length);
}

}  // namespace sound

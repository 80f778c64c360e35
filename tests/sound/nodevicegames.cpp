// nodevicegames: the sounds of two games played through SDL's device, as the environment sets SDL
// up, for tst_nodevicelines, which reads what reaches the terminal. Standard error gets
// "--- the second game" between the games; standard output lists the messages shown, one a line.
//
// usage: nodevicegames WAVE_FILE
#include <cstdio>

#include "recordingsoundui.h"
#include "sound/sdlwaveout.h"
#include "sound/soundeffects.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WAVE_FILE\n", argv[0]);
        return 2;
    }
    testsupport::RecordingSoundUi ui;
    {
        sound::SdlWaveOut device;
        sound::SoundEffects sounds(device, ui);
        for (int game = 1; game <= 2; ++game) {
            if (game == 2) {
                std::fputs("--- the second game\n", stderr);
                std::fflush(stderr);
            }
            sounds.newGame();
            for (int ball = 1; ball <= 3; ++ball) {
                sounds.play(argv[1]);
            }
        }
    }
    for (const testsupport::RecordingSoundUi::Message& message : ui.messages()) {
        std::printf("%s\n", message.text.c_str());
    }
    return 0;
}

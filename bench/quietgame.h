// QuietGame: the game as a benchmark of its windows builds it: its message boxes recorded, a
// seeded draw, a fake sound device, settings in a private folder and no records.
#pragma once

#include <optional>

#include "fakewaveout.h"
#include "game/program.h"
#include "linedrecords.h"
#include "messageguard.h"
#include "privatesettings.h"
#include "seededrandom.h"

namespace bench {

struct QuietGame {
    MessageGuard messages;
    testsupport::SeededRandom random{1};
    testsupport::FakeWaveOut device;
    testsupport::PrivateSettings settings;
    testsupport::LinedRecords records{std::nullopt};
    game::Program program{random, device, settings.settings(), records.store};
};

}  // namespace bench

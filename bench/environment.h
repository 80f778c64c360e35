// What the benchmarks that build windows or play sounds set up before they start.
#pragma once

class QTemporaryDir;

namespace bench {

// Qt's offscreen platform, unless a display or a platform is given: the figures need no screen.
void useOffscreenUnlessDisplayed();

// Points the sound lookup's data folders at `dataDir`, so that the game plays its own sounds,
// found beside the executable, and never a player's. `dataDir` must outlive the run.
void useOwnSounds(const QTemporaryDir& dataDir);

}  // namespace bench

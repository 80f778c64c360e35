// What the benchmarks that build windows, play sounds or start the game set up before they start.
#pragma once

class QTemporaryDir;

namespace bench {

// Qt's offscreen platform, unless a display or a platform is given: the figures need no screen.
void useOffscreenUnlessDisplayed();

// Points the sound lookup's data folders at `dataDir`, so that the game plays its own sounds,
// found beside the executable, and never a player's. `dataDir` must outlive the run.
void useOwnSounds(const QTemporaryDir& dataDir);

// Points the state folder at `stateDir`, for the benchmarks that start the shipped game: its
// records go there, never into a player's. `stateDir` must outlive the run.
void useOwnState(const QTemporaryDir& stateDir);

}  // namespace bench

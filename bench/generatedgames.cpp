// GameMaker: one game after the other, and a batch of them recorded.
#include "generatedgames.h"

#include <vector>

#include "procstats.h"

namespace bench {

GameMaker::GameMaker() : random_(2024), player_(random_) {}

records::GameRecord GameMaker::next() {
    // Picks cycle through 9 values and bets through 20; as these share no factor, all 180 pairs
    // come up before one repeats.
    const int picks = 2 + static_cast<int>(count_ % 9);
    const auto bet = rules::Money::fromCents(25 * (1 + static_cast<int>(count_ % 20)));
    const records::UtcTime ended(std::chrono::seconds(1'700'000'000 + count_));
    ++count_;
    return player_.playQuickCard(picks, bet, ended);
}

double recordGenerated(records::RecordsStore& store, GameMaker& maker, int games, int batch) {
    std::vector<records::GameRecord> chunk;
    const double start = monotonicSeconds();
    // The batch must be positive, or done would never advance towards games.
    for (int done = 0; done < games; done += batch) {
        chunk.clear();
        // The second test shortens the last batch: 25 games by 10 are stored as 10, 10 and 5.
        for (int i = 0; i < batch && done + i < games; ++i) {
            chunk.push_back(maker.next());
        }
        store.record(chunk);
    }
    return monotonicSeconds() - start;
}

}  // namespace bench

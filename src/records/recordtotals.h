// RecordTotals: the running figures of a sequence of games, such as this run or all the records.
#pragma once

#include <cstdint>
#include <optional>

#include "records/gamerecord.h"
#include "rules/money.h"

namespace records {

struct RecordTotals {
    std::int64_t games = 0;
    rules::Money staked;
    rules::Money won;
    // Games without a win since the last win, and the longest such run so far. A win of less
    // than the bet is a win: the game announces it.
    std::int64_t losingRun = 0;
    std::int64_t longestLosingRun = 0;
    // The game with the largest win, the first of them when several won as much; nothing before
    // the first win.
    std::optional<GameRecord> bestWin;

    // Won less staked: negative when the games lost money.
    rules::Money net() const { return won - staked; }
    // Won per dollar staked, in percent; nothing before the first game.
    std::optional<double> returnPercent() const;

    // Counts the game as the one after the others.
    void add(const GameRecord& game);

    bool operator==(const RecordTotals&) const = default;
};

}  // namespace records

// GameMaker: the games the records benchmarks fill a database with, played by the rules.
#pragma once

#include "records/gamerecord.h"
#include "records/recordsstore.h"
#include "rulesplayer.h"
#include "seededrandom.h"

namespace bench {

// Games of 2 to 10 picks at $0.25 to $5.00, in turn, one a second from late 2023 on, the same
// games in every run.
class GameMaker {
public:
    GameMaker();

    records::GameRecord next();

private:
    testsupport::SeededRandom random_;
    testsupport::RulesPlayer player_;
    std::int64_t count_ = 0;
};

// Records `games` games of `maker` into `store`, in transactions of `batch`, as a generated
// database is made; returns the seconds it took.
double recordGenerated(records::RecordsStore& store, GameMaker& maker, int games, int batch);

}  // namespace bench

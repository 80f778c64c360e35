// A game's row in the records: the columns the queries read, binding a game to the insert and
// reading one back.
#pragma once

#include <optional>

#include "records/gamerecord.h"

class QSqlQuery;

namespace records {

// The columns of a game's row, in the order readGame() reads them.
inline constexpr const char* kGameColumns =
    "id, ended_ms, picks, bet, drawn, hits, win, money_after";

// Binds the game to an insert of every column after the id, in their order.
void bindGame(QSqlQuery& insert, const GameRecord& game);

// The game in the current row of a query of kGameColumns; nothing when its card or draw is not
// one the game can have played.
std::optional<GameRecord> readGame(const QSqlQuery& row);

}  // namespace records

// A game's row: the packed card and draw as blobs, times and amounts as integers.
#include "records/gamerows.h"

#include <QByteArray>
#include <QSqlQuery>
#include <QVariant>
#include <span>

#include "records/gamepacking.h"

namespace records {

namespace {

// Carries a game between its record and its SQL row, packing the card and draw into blobs on the
// way in and checking them on the way out. Amounts travel as whole units and times as milliseconds
// since the epoch, so neither is rounded.
template <std::size_t N>
QByteArray blob(const std::array<std::uint8_t, N>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(N));
}

// The span only points into the array, so the QByteArray must outlive it.
std::span<const std::uint8_t> bytesOf(const QByteArray& blob) {
    return {reinterpret_cast<const std::uint8_t*>(blob.constData()),
            static_cast<std::size_t>(blob.size())};
}

rules::Money money(const QVariant& value) {
    return rules::Money::fromUnits(value.toLongLong());
}

}  // namespace

void bindGame(QSqlQuery& insert, const GameRecord& game) {
    // Positions here start at ended_ms, because the insert has no id; readGame() finds the same
    // column one place higher, at 1.
    insert.bindValue(0, static_cast<qlonglong>(game.ended.time_since_epoch().count()));
    insert.bindValue(1, blob(packPicks(game.picks)));
    insert.bindValue(2, static_cast<qlonglong>(game.bet.units()));
    insert.bindValue(3, blob(packDraw(game.drawn)));
    insert.bindValue(4, game.hits);
    insert.bindValue(5, static_cast<qlonglong>(game.win.units()));
    insert.bindValue(6, static_cast<qlonglong>(game.moneyAfter.units()));
}

std::optional<GameRecord> readGame(const QSqlQuery& row) {
    // Held in named variables so that the spans passed to the unpacking below stay valid.
    const QByteArray picks = row.value(2).toByteArray();
    const QByteArray drawn = row.value(4).toByteArray();
    auto unpackedPicks = unpackPicks(bytesOf(picks));
    auto unpackedDraw = unpackDraw(bytesOf(drawn));
    if (!unpackedPicks || !unpackedDraw) {
        return std::nullopt;
    }
    GameRecord game;
    game.id = row.value(0).toLongLong();
    game.ended = UtcTime(std::chrono::milliseconds(row.value(1).toLongLong()));
    game.picks = *unpackedPicks;
    game.bet = money(row.value(3));
    game.drawn = *unpackedDraw;
    game.hits = row.value(5).toInt();
    game.win = money(row.value(6));
    game.moneyAfter = money(row.value(7));
    return game;
}

}  // namespace records

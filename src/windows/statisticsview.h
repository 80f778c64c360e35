// StatisticsView: what the statistics window shows of the records, as texts and colours: the
// amounts in the game's formats, counts, the return, dates in the player's time, cards and draws,
// and the colours of the numbers' heat map. No widget is made here.
#pragma once

#include <QString>
#include <QTimeZone>
#include <cstdint>
#include <optional>
#include <string>

#include "controls/olecolor.h"
#include "records/gamerecord.h"
#include "records/numberset.h"
#include "rules/money.h"

namespace windows::statistics {

// What a figure shows when there is none yet: no game, or the records off.
inline QString none() {
    return QStringLiteral("\u2014");
}

// An amount in the zero-led dollar format: "$ 0.00", "$ 1,500.25". The window has no blank
// whole-dollar part ("$ .25" in the main window): a column of amounts reads better with it.
QString amount(rules::Money money);
// Won less staked, signed: "+$ 3.00", "-$ 12.50", "$ 0.00". The game's formats have no sign; the
// net needs one, before the dollar sign as players write a loss.
QString net(rules::Money money);
// Won per dollar staked, to a tenth of a percent: "90.2 %"; none() before the first game.
QString returnPercent(std::optional<double> percent);
// A count of games with its thousands separated: "1,000,000". The main window writes its
// counters as bare digits, but the records reach a million games.
QString count(std::int64_t games);
// "1 game", "12 games", "1,000 games".
QString games(std::int64_t games);
// "1 time", "12,345 times": how often a number was drawn.
QString times(std::int64_t times);
// When a game ended, in the player's time zone, with the month in words so that no reader takes
// the day for the month: "12 Mar 2024 14:03:05". The seconds tell apart games a few seconds
// apart, as in the list of the last games; they can be left out where one game stands alone.
enum class Seconds { Shown, Left };
QString when(records::UtcTime ended, Seconds seconds = Seconds::Shown,
             const QTimeZone& zone = QTimeZone::systemTimeZone());
// The numbers in ascending order, a blank between them: "3 7 12 80".
QString numbers(const records::NumberSet& set);
// The twenty numbers in the order drawn: "17 3 45 ...".
QString drawOrder(const rules::DrawnBalls& drawn);
// One game in a sentence, for its details and for screen readers: "8 picks at $ 1.00: 5 hits,
// won $ 3.00" or "2 picks at $ 0.25: no hit, no win".
QString outcome(const records::GameRecord& game);
// The line that says the records are off, and why: "Records are off: <reason>."
QString recordsOff(const std::string& reason);

// The colour of a number drawn `times` times when the numbers were drawn from `least` to `most`
// times: from a cold blue for the least drawn through a pale yellow to the board's hit colour
// for the most drawn. All numbers drawn equally often (no game yet, say) take the middle. The
// scale spans the least to the most drawn rather than none to the most: over many games every
// number is drawn about a quarter of the time, and the differences that players look for would
// otherwise all be one colour. Black text reads on every colour of the scale.
controls::OleColor heat(std::int64_t times, std::int64_t least, std::int64_t most);

}  // namespace windows::statistics

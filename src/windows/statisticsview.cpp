// StatisticsView: the texts and the heat map's colours of the statistics window.
#include "windows/statisticsview.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "rules/amountformat.h"
#include "rules/limits.h"

namespace windows::statistics {

namespace {

// Channels run from 0 to 255 and stay fractional while colours are blended; toOle() does the only
// rounding.
struct Rgb {
    double red;
    double green;
    double blue;
};

// The ends and the middle of the heat map's scale.
constexpr Rgb kCold{100, 160, 255};
constexpr Rgb kMiddle{255, 250, 205};
constexpr Rgb kHot{255, 15, 0};  // the board's hit colour

// Blends each channel in a straight line: a share of 0 gives `from`, 1 gives `to`. The share is
// not clamped here, so heat() has to keep it within 0 to 1.
Rgb between(const Rgb& from, const Rgb& to, double share) {
    return {from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
            from.blue + (to.blue - from.blue) * share};
}

// Packs red into the lowest byte, green into the next and blue into the third, the reverse of the
// usual RRGGBB order: kHot (255, 15, 0) becomes 0x000FFF.
controls::OleColor toOle(const Rgb& rgb) {
    const auto byte = [](double value) {
        return static_cast<controls::OleColor>(std::clamp(std::lround(value), 0L, 255L));
    };
    return byte(rgb.red) | byte(rgb.green) << 8 | byte(rgb.blue) << 16;
}

}  // namespace

QString amount(rules::Money money) {
    return QString::fromStdString(rules::formatZeroLed(money));
}

QString net(rules::Money money) {
    if (money > rules::Money()) {
        return QStringLiteral("+") + amount(money);
    }
    // Subtracting the loss from zero hands amount() a positive value, so the only sign is the one
    // put before the dollar sign. Zero falls through both tests and gets none.
    if (money < rules::Money()) {
        return QStringLiteral("-") + amount(rules::Money() - money);
    }
    return amount(money);
}

QString returnPercent(std::optional<double> percent) {
    if (!percent) {
        return none();
    }
    return QStringLiteral("%1 %").arg(*percent, 0, 'f', 1);
}

QString count(std::int64_t games) {
    // The C locale writes digits as the rest of the game does, whatever the player's language;
    // it leaves out its separator unless told otherwise.
    QLocale digits = QLocale::c();
    digits.setNumberOptions(QLocale::DefaultNumberOptions);
    return digits.toString(static_cast<qlonglong>(games));
}

// Only exactly 1 takes the singular, so zero reads "0 games".
QString games(std::int64_t games) {
    return count(games) + (games == 1 ? QStringLiteral(" game") : QStringLiteral(" games"));
}

QString times(std::int64_t times) {
    return count(times) + (times == 1 ? QStringLiteral(" time") : QStringLiteral(" times"));
}

QString when(records::UtcTime ended, Seconds seconds, const QTimeZone& zone) {
    // The count goes in as milliseconds, so UtcTime has to tick in milliseconds for the date to be
    // right.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(ended.time_since_epoch().count(), zone);
    return QLocale::c().toString(moment, seconds == Seconds::Shown
                                             ? QStringLiteral("d MMM yyyy HH:mm:ss")
                                             : QStringLiteral("d MMM yyyy HH:mm"));
}

QString numbers(const records::NumberSet& set) {
    QStringList list;
    for (const int n : set.numbers()) {
        list << QString::number(n);
    }
    return list.join(u' ');
}

QString drawOrder(const rules::DrawnBalls& drawn) {
    QStringList list;
    // Balls are indexed from 1 in the order drawn, hence the inclusive upper bound.
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        list << QString::number(drawn[static_cast<std::size_t>(k)]);
    }
    return list.join(u' ');
}

QString outcome(const records::GameRecord& game) {
    const int picks = game.picks.count();
    const QString hits = game.hits == 0   ? QStringLiteral("no hit")
                         : game.hits == 1 ? QStringLiteral("1 hit")
                                          : QStringLiteral("%1 hits").arg(game.hits);
    const QString win = game.win > rules::Money() ? QStringLiteral("won ") + amount(game.win)
                                                  : QStringLiteral("no win");
    return QStringLiteral("%1 picks at %2: %3, %4").arg(picks).arg(amount(game.bet), hits, win);
}

QString recordsOff(const std::string& reason) {
    return QStringLiteral("Records are off: %1.").arg(QString::fromStdString(reason));
}

controls::OleColor heat(std::int64_t times, std::int64_t least, std::int64_t most) {
    // Equal ends would make the division below 0 / 0, and std::clamp needs its bounds in order.
    if (most <= least) {
        return toOle(kMiddle);
    }
    const double share = static_cast<double>(std::clamp(times, least, most) - least) /
                         static_cast<double>(most - least);
    // The two halves meet at kMiddle, since a share of 0.5 enters the second with 0. With least 10
    // and most 30, 15 times gives a share of 0.25, halfway from cold to middle: (177.5, 205, 230),
    // packed as 178, 205, 230.
    return toOle(share < 0.5 ? between(kCold, kMiddle, share * 2)
                             : between(kMiddle, kHot, share * 2 - 1));
}

}  // namespace windows::statistics

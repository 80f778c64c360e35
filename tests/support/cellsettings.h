// CellSettings: the six settings of a board cell that the looks write, and the look they show.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

#include "controls/olecolor.h"

namespace controls {
class Panel3D;
}
namespace game {
class FrmKeno;
}

namespace testsupport {

struct CellSettings {
    std::int16_t relief;
    controls::OleColor fore;
    controls::OleColor back;
    std::int16_t outer;
    std::int16_t inner;
    std::int16_t shadow;  // the second style setting
    bool operator==(const CellSettings&) const = default;
};

CellSettings settingsOf(const controls::Panel3D& cell);
void applySettings(controls::Panel3D& cell, const CellSettings& settings);
// For QCOMPARE's message on a mismatch.
char* toString(const CellSettings& settings);

// The look a cell shows, told by what every painter of that look writes: "unpicked", "unpicked
// near-black" (a pick just taken back), "picked", "hit", "drawn", or "other".
QString lookOf(const controls::Panel3D& cell);
// "n look" for every cell n from 1 to 80.
QStringList boardLooks(const game::FrmKeno& window);
// The same list as expected: the cells of each group with the group's look, the rest `rest`.
QStringList expectedBoard(const QList<std::pair<QList<int>, QString>>& groups,
                          const QString& rest = QStringLiteral("unpicked"));

}  // namespace testsupport

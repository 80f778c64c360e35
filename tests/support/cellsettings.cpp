// Reading, writing and naming the settings of a board cell.
#include "cellsettings.h"

#include <QTest>

#include "controls/panel3d.h"
#include "game/frmkeno.h"

namespace testsupport {

// Copies a cell's settings into a plain value and back, and names the look they make, so that a
// whole board compares as a list of strings. lookOf reads a cell through settingsOf, and
// boardLooks calls it for each cell of the window. expectedBoard builds its list without a window,
// so its text format and order must stay the same as those of boardLooks.
CellSettings settingsOf(const controls::Panel3D& cell) {
    // Filled by position: outer, inner and shadow share a type, so two of them swapped would still
    // compile.
    return {cell.TextRelief(), cell.ForeColor(),  cell.BackColor(),
            cell.BevelOuter(), cell.BevelInner(), cell.ShadowStyle()};
}

void applySettings(controls::Panel3D& cell, const CellSettings& settings) {
    cell.setTextRelief(settings.relief);
    cell.setForeColor(settings.fore);
    cell.setBackColor(settings.back);
    cell.setBevelOuter(settings.outer);
    cell.setBevelInner(settings.inner);
    cell.setShadowStyle(settings.shadow);
}

char* toString(const CellSettings& settings) {
    const QString text =
        QStringLiteral("relief %1, fore 0x%2, back 0x%3, outer %4, inner %5, second style %6")
            .arg(settings.relief)
            .arg(settings.fore, 8, 16, QLatin1Char('0'))
            .arg(settings.back, 8, 16, QLatin1Char('0'))
            .arg(settings.outer)
            .arg(settings.inner)
            .arg(settings.shadow);
    // The text is a new array that the caller must free with delete[], as QCOMPARE does.
    return QTest::toString(text);
}

QString lookOf(const controls::Panel3D& cell) {
    const CellSettings s = settingsOf(cell);
    // The fore colour and the bevels are not tested, so a drawn cell may have any.
    if (s.relief == 0 && s.back == 0x00FF00FF) {
        return QStringLiteral("drawn");
    }
    if (s.relief == 2 && s.fore == 0x00FFFFFF && s.back == 0x00000FFF && s.outer == 0) {
        return QStringLiteral("hit");
    }
    if (s.relief == 4 && s.fore == 0x00000000 && s.back == 0x0000FFFF && s.outer == 1) {
        return QStringLiteral("picked");
    }
    if (s.relief == 1 && s.back == 0x0000FF00 && s.outer == 2) {
        if (s.fore == 0x00000000) {
            return QStringLiteral("unpicked");
        }
        if (s.fore == 0x00000C0C) {
            return QStringLiteral("unpicked near-black");
        }
    }
    return QStringLiteral("other");
}

QStringList boardLooks(const game::FrmKeno& window) {
    QStringList looks;
    for (int n = 1; n <= 80; ++n) {
        looks << QStringLiteral("%1 %2").arg(n).arg(lookOf(*window.ui().BtnPick[n]));
    }
    return looks;
}

QStringList expectedBoard(const QList<std::pair<QList<int>, QString>>& groups,
                          const QString& rest) {
    QStringList looks;
    for (int n = 1; n <= 80; ++n) {
        QString look = rest;
        // The search does not stop at a match, so for a cell in two groups the later group's look
        // wins.
        for (const auto& [cells, groupLook] : groups) {
            if (cells.contains(n)) {
                look = groupLook;
            }
        }
        looks << QStringLiteral("%1 %2").arg(n).arg(look);
    }
    return looks;
}

}  // namespace testsupport

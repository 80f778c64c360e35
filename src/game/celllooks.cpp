// paintCell: writes a look's settings into a cell, in one order for every painter.
#include "game/celllooks.h"

#include <QString>

#include "controls/panel3d.h"

namespace game {

void paintCell(controls::Panel3D& cell, const CellLook& look) {
    if (look.textRelief) {
        cell.setTextRelief(*look.textRelief);
    }
    if (look.foreColor) {
        cell.setForeColor(*look.foreColor);
    }
    if (look.backColor) {
        cell.setBackColor(*look.backColor);
    }
    if (look.bevelOuter) {
        cell.setBevelOuter(*look.bevelOuter);
    }
    if (look.bevelInner) {
        cell.setBevelInner(*look.bevelInner);
    }
    if (look.shadowStyle) {
        cell.setShadowStyle(*look.shadowStyle);
    }
    if (look.picked) {
        cell.setChecked(*look.picked);
    }
    cell.setAccessibleDescription(QString::fromLatin1(look.meaning));
}

}  // namespace game

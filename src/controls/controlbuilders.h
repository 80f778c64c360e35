// Builders that place a control at its design rectangle in twips and give it its caption,
// colours and font in one call, for the main window and the secondary windows alike.
#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/olecolor.h"
#include "controls/shape.h"

class QPushButton;
class QWidget;

namespace controls {

class Command3D;
class Line;

struct LabelSpec {
    int left;
    int top;
    int width;
    int height;
    const char* caption;
    OleColor foreColor;
    Label::Align align;
    std::optional<OleColor> backColor = std::nullopt;  // none: transparent
    std::optional<FontSpec> font = std::nullopt;       // none: the parent's font
};

// A command button in the toolkit's own look.
struct ButtonSpec {
    int left;
    int top;
    int width;
    int height;
    const char* caption;
    std::optional<FontSpec> font = std::nullopt;  // none: the parent's font
};

struct Command3DSpec {
    int left;
    int top;
    int width;
    int height;
    const char* caption;
    OleColor foreColor;
    FontSpec font;
    // The icon, shown 20 by 20 pixels at 100 %: the resource path of its pictures without their
    // size, ":/pictures/betup" for betup-24.png, betup-48.png, ...; or none.
    const char* icon = nullptr;
};

struct ShapeSpec {
    Shape::Kind kind;
    int left;
    int top;
    int width;
    int height;
    OleColor borderColor;
    int borderWidth;                                   // pixels
    std::optional<OleColor> backColor = std::nullopt;  // none: transparent
    std::optional<OleColor> fillColor = std::nullopt;  // none: no fill
};

Label* makeLabel(QWidget* parent, const LabelSpec& spec);
QPushButton* makeButton(QWidget* parent, const ButtonSpec& spec);
Command3D* makeCommand3D(QWidget* parent, const Command3DSpec& spec);
Shape* makeShape(QWidget* parent, const ShapeSpec& spec);
// A line from (x1, y1) to (x2, y2), in twips of the parent's client area.
Line* makeLine(QWidget* parent, int x1, int y1, int x2, int y2, OleColor color, int widthPixels);

// Gives a control the name the game's code calls it by as its object name, "LblBet", or
// "BtnPick(12)" for one of an array, so that tests find it by that name; returns the control.
template <typename Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}
template <typename Control, typename Index>
Control* named(Control* control, const char* array, Index index) {
    control->setObjectName(
        QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(static_cast<qlonglong>(index)));
    return control;
}

}  // namespace controls

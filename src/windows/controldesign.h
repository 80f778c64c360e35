// Builders for the labels and command buttons of the secondary windows, from one line of design.
#pragma once

#include <optional>

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/olecolor.h"

class QPushButton;
class QWidget;

namespace windows {

struct LabelSpec {
    int left;
    int top;
    int width;
    int height;
    const char* caption;
    controls::OleColor foreColor;
    std::optional<controls::OleColor> backColor;  // none: transparent
    controls::Label::Align align;
    controls::FontSpec font;
};

struct ButtonSpec {
    int left;
    int top;
    int width;
    int height;
    const char* caption;
    std::optional<controls::FontSpec> font;  // none: the window's default font
};

controls::Label* makeLabel(QWidget* window, const LabelSpec& spec);
QPushButton* makeButton(QWidget* window, const ButtonSpec& spec);

}  // namespace windows

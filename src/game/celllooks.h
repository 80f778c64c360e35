// The looks of a board cell, as the exact settings each painter writes.
#pragma once

#include <cstdint>
#include <optional>

#include "controls/colors.h"

namespace controls {
class Panel3D;
}

namespace game {

// A look writes the settings that have a value and keeps the others as the cell has them.
struct CellLook {
    std::optional<std::int16_t> textRelief;
    std::optional<controls::OleColor> foreColor;
    std::optional<controls::OleColor> backColor;
    std::optional<std::int16_t> bevelOuter;
    std::optional<std::int16_t> bevelInner;
    std::optional<std::int16_t> shadowStyle;  // the second style setting
    // For screen readers: whether the cell reads as checked (picked), and what else the look
    // tells the player ("", "hit" or "drawn"). The hit and drawn looks keep the checked state,
    // since they go on a board just repainted from the picks.
    std::optional<bool> picked;
    const char* meaning = "";
};

namespace looks {
// The colours the looks are made of.
using controls::kBlack;
using controls::kGreen;
using controls::kMagenta;
using controls::kNearBlack;
using controls::kOrangeRed;
using controls::kWhite;
using controls::kYellow;

// Unpicked, as the window lays the cells out at start-up, and as a new game paints them again.
inline constexpr CellLook kLaidOut{1, kBlack, kGreen, 2, 0, 1, false};
// Unpicked, as the board repaint and the trash card paint it.
inline constexpr CellLook kUnpickedRepaint{1, kBlack, kGreen, 2, std::nullopt, std::nullopt, false};
// Unpicked, after a click that takes a pick back below the maximum, and quick pick's clearing.
inline constexpr CellLook kUnpickedBelowMaximum{1, kNearBlack, kGreen, 2, 0, std::nullopt, false};
// Unpicked, after a click that takes a pick back at the maximum of ten.
inline constexpr CellLook kUnpickedAtMaximum{1, kBlack, kGreen, 2, 0, std::nullopt, false};
// Picked, after a click that picks, and quick pick's painting: the only look that writes the
// second style setting.
inline constexpr CellLook kPickedByClick{4, kBlack, kYellow, 1, 0, 0, true};
// Picked, as the board repaint paints it.
inline constexpr CellLook kPickedRepaint{4, kBlack, kYellow, 1, std::nullopt, std::nullopt, true};
// A drawn number the player picked.
inline constexpr CellLook kHit{
    2, kWhite, kOrangeRed, 0, std::nullopt, std::nullopt, std::nullopt, "hit"};
// A drawn number the player did not pick: only the relief and the background change.
inline constexpr CellLook kDrawn{
    0, std::nullopt, kMagenta, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "drawn"};
}  // namespace looks

// Writes the look's settings and tells screen readers what the look means: checked or not,
// hit or drawn.
void paintCell(controls::Panel3D& cell, const CellLook& look);

}  // namespace game

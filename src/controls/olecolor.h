// Colours as the windows define them: 24-bit values written 0x00BBGGRR, blue in the high byte.
#pragma once

#include <QColor>
#include <cstdint>

namespace controls {

using OleColor = std::uint32_t;

inline QColor toQColor(OleColor bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace controls

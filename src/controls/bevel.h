// Painting of 3-D bevels and of text with a relief, shared by the 3-D panel and button.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace controls {

enum class Bevel { None = 0, Inset = 1, Raised = 2 };

// Draws a bevel `width` pixels wide just inside `rect` and returns the rectangle inside it.
// A raised bevel is lit from the top left; an inset one is its mirror image.
QRect drawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width, const QColor& shadow);
// Draws a frame of one colour `width` pixels wide just inside `rect` and returns the rectangle
// inside it.
QRect drawFrame(QPainter& painter, const QRect& rect, int width, const QColor& color);

// Text relief: 0 flat, 1 raised light, 2 raised heavy, 3 inset light, 4 inset heavy.
// Raised text carries a highlight above left and a shadow below right; inset text the reverse;
// heavy relief doubles the offset. The offsets grow with the view's zoom.
void drawReliefText(QPainter& painter, const QRect& rect, int flags, const QString& text,
                    const QColor& color, int relief);

}  // namespace controls

// ZoomedStyle: the toolkit's own style with the parts it draws at a fixed size drawn at the zoom.
#pragma once

#include <QProxyStyle>

namespace controls {

// The desktop's style draws the box of a check box, the ring of a radio button, the arrows of a
// spin box and the thickness of a scroll bar at one size, whatever the font: at 200 % they would
// stand at half the size of their text. This style draws them at the view's zoom (zoom.h), asked
// at every paint, and leaves everything else to the style it stands for. It also marks the
// keyboard focus of a check box or a radio button as the board marks its cells' (Panel3D): a ring
// of black and white dashes, which stands out on the navy of the game's windows, where the
// style's own thin line in the highlight colour is lost.
class ZoomedStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The one style of the process, kept by the application object.
    static ZoomedStyle* instance();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    ZoomedStyle();
};

// Draws the check boxes, radio buttons, spin boxes and scroll areas of `window` in the zoomed
// style. Everything else keeps the style it has: the push buttons look as in the other windows.
void useZoomedStyle(QWidget* window);

}  // namespace controls

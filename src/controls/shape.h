// A rectangle or circle shape: outline, optional back colour and optional solid fill.
#pragma once

#include <QWidget>
#include <optional>

#include "controls/colors.h"

namespace controls {

class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle };

    explicit Shape(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // The outline is drawn centred on the shape's edge, so half of a thick outline lies outside.
    void setBorder(OleColor color, int widthPixels);
    OleColor borderColor() const { return borderColor_; }
    int borderWidth() const { return borderWidth_; }
    // No value: the back is transparent.
    void setBackColor(std::optional<OleColor> color);
    std::optional<OleColor> backColor() const { return backColor_; }
    // No value: no fill; the fill covers the back colour.
    void setFillColor(std::optional<OleColor> color);
    std::optional<OleColor> fillColor() const { return fillColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    OleColor borderColor_ = kBlack;
    int borderWidth_ = 1;
    std::optional<OleColor> backColor_;
    std::optional<OleColor> fillColor_;
};

}  // namespace controls

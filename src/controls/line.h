// A straight line between two points in twips, in a colour and a width in pixels.
#pragma once

#include <QPoint>
#include <QWidget>

#include "controls/colors.h"

namespace controls {

class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);

    // Places the line from (x1, y1) to (x2, y2), in twips of the parent's client area.
    void setEnds(int x1, int y1, int x2, int y2);
    QPoint start() const { return start_; }
    QPoint end() const { return end_; }
    void setPen(OleColor color, int widthPixels);
    OleColor color() const { return color_; }
    int lineWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The box the line runs across, in twips: from its smaller to its larger coordinates.
    QRect box() const;

    QPoint start_;
    QPoint end_;
    OleColor color_ = kBlack;
    int width_ = 1;
};

}  // namespace controls

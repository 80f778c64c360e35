// Image painting, smoothly scaled to the control.
#include "controls/image.h"

#include <QPainter>

namespace controls {

Image::Image(QWidget* parent) : QWidget(parent) {
    // Clicks go to whatever lies beneath the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fills the whole control, so a picture of other proportions is stretched unevenly.
    painter.drawPixmap(rect(), picture_);
}

}  // namespace controls

// Relative luminance of sRGB colours and the contrast ratio between two of them.
#include "controls/contrast.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace controls {

namespace {
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
}  // namespace

double relativeLuminance(const QColor& color) {
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double contrastRatio(const QColor& one, const QColor& other) {
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor markColorFor(std::initializer_list<QColor> against) {
    // Red stands out from a light face and from the navy alike, the darker the lighter the face;
    // a grey from a grey face on grey, white or black.
    QList<QColor> candidates;
    for (int step = 0; step <= 8; ++step) {
        const int grey = std::min(255, 32 * step);
        candidates << QColor(255 - 16 * step, 0, 0) << QColor(grey, grey, grey);
    }
    QColor best = candidates.front();
    double bestRatio = 0;
    for (const QColor& candidate : candidates) {
        double ratio = 21;
        for (const QColor& other : against) {
            ratio = std::min(ratio, contrastRatio(candidate, other));
        }
        if (ratio > bestRatio) {
            best = candidate;
            bestRatio = ratio;
        }
    }
    return best;
}

}  // namespace controls

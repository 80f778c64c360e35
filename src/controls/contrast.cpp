// Relative luminance of sRGB colours and the contrast ratio between two of them.
#include "controls/contrast.h"

#include <algorithm>
#include <cmath>

#include "controls/colors.h"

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
    const auto [darker, lighter] = std::minmax(relativeLuminance(one), relativeLuminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor markColorFor(const QColor& face, const QColor& around) {
    // Red stands out from a light face and from the navy alike; black from a grey face on grey
    // or white; the dark grey from a grey face on black.
    const QColor candidates[] = {toQColor(kRed),    toQColor(kBlack), toQColor(kWhite),
                                 toQColor(kYellow), toQColor(kBlue),  QColor(0x60, 0x60, 0x60)};
    QColor best = candidates[0];
    double bestRatio = 0;
    for (const QColor& candidate : candidates) {
        const double ratio =
            std::min(contrastRatio(candidate, face), contrastRatio(candidate, around));
        if (ratio > bestRatio) {
            best = candidate;
            bestRatio = ratio;
        }
    }
    return best;
}

}  // namespace controls

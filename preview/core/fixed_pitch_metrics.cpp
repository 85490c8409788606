/*
 * Works out text extents from the font size and the class's factors alone, and snaps requested
 * sizes to a step.
 */
#include "preview/core/fixed_pitch_metrics.h"

#include <cmath>

#include "preview/core/cp932_chars.h"

namespace preview {

TextExtent FixedPitchMetrics::Measure(const FontSpec& font, std::string_view text) const
{
    // At 10 points and factor 1.0 the em is 200 twips.
    const double em = font.size * 20.0 * em_factor_;
    double width = 0.0;
    for (const std::string& c : SplitUtf8(text))
        width += IsDbcsChar(c) ? em : em / 2.0;
    return {width, font.size * 20.0 * height_factor_};
}

double FixedPitchMetrics::RealizedSize(double requested) const
{
    if (size_step_ <= 0.0 || !std::isfinite(requested))
        return requested;
    // With a step of 0.75, 10 becomes 9.75.
    return std::round(requested / size_step_) * size_step_;
}

} // namespace preview

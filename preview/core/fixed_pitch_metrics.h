// Text metrics of a truly fixed-pitch font, without asking any font: a
// double-byte character is one em wide (size in points × 20 twips), any other
// character half an em; the height is a fixed multiple of the em. Used where no
// font system is at hand (tests, benchmarks); the factors are chosen by the caller.
#pragma once

#include "preview/core/text_metrics.h"

namespace preview {

class FixedPitchMetrics : public TextMetrics {
public:
    // em_factor scales the em (1.0: size × 20 twips); height_factor gives the line
    // height in ems; size_step, when above 0, is the step the device keeps sizes in.
    explicit FixedPitchMetrics(double em_factor = 1.0, double height_factor = 1.2, double size_step = 0.0)
        : em_factor_(em_factor), height_factor_(height_factor), size_step_(size_step)
    {
    }

    TextExtent Measure(const FontSpec& font, std::string_view text) const override;
    double RealizedSize(double requested) const override;

private:
    double em_factor_;
    double height_factor_;
    double size_step_;
};

} // namespace preview

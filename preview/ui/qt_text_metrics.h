// Text and picture measures from the installed fonts and picture readers.
#pragma once

#include "preview/core/text_metrics.h"

namespace preview {

class QtTextMetrics : public TextMetrics {
public:
    // Advance width of the text and the height of its cell (one em), in twips.
    TextExtent Measure(const FontSpec& font, std::string_view text) const override;
    double RealizedSize(double requested) const override;
    // The picture's size in twips when shown unscaled on a 96-dpi screen; nothing when
    // it cannot be read whole (ReadablePictureSize).
    std::optional<TextExtent> PictureSize(const std::string& path) const override;
};

} // namespace preview

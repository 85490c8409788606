// How Preview learns the size of text and pictures without drawing.
//
// The interpreter lays every character out on a grid whose pitch it measures
// from the text "あ" in the current font; figures measure the height of their
// texts. The program's implementation (preview/ui) asks the installed fonts
// (IPAGothic, IPAMincho: truly fixed-pitch); tests use exact fake metrics.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "preview/core/page_model.h"

namespace preview {

struct TextExtent {
    double width = 0.0;  // twips
    double height = 0.0; // twips
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // Width and height of the UTF-8 text in the font, in twips (unrounded).
    virtual TextExtent Measure(const FontSpec& font, std::string_view text) const = 0;

    // The size the output device really uses when asked for `requested` points
    // (a device may keep only certain steps). The interpreter compares sizes by
    // what this reports, so equal requests stay equal. Default: unchanged.
    virtual double RealizedSize(double requested) const { return requested; }

    // The natural size of a picture file in twips (as shown unscaled on the
    // screen), or nullopt when the file cannot be read as a picture.
    // Default: no picture can be read.
    virtual std::optional<TextExtent> PictureSize(const std::string& path) const
    {
        (void)path;
        return std::nullopt;
    }
};

} // namespace preview

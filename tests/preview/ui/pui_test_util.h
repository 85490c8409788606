// Helpers shared by the tests of Preview's windows, renderer and exports.
#pragma once

#include "preview/core/page_model.h"

#include <QImage>
#include <QTemporaryDir>

#include <string>

namespace preview::test {

// A text item of grid text: one character per cell of the given pitch from x.
TextItem GridText(const std::string& utf8, int x, int y, int pitch, const FontSpec& font);

// A font of the body text.
FontSpec BodyFont(double size = 10.0);

// Number of pixels darker than mid-grey inside rect (image pixels).
int InkIn(const QImage& image, const QRect& rect);

// The bounding box of every dark pixel; empty when there is none.
QRect InkBox(const QImage& image);

// Writes UTF-8 text as a cp932 file, each LF becoming CR LF; false when it cannot.
bool WriteCp932File(const std::string& path, const std::string& utf8);

// A small two-page document with headings, text, lines, an ellipse and tags.
Document SampleDocument();

} // namespace preview::test

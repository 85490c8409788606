// The installed fonts behind the document's font names. Sizes in the page model are
// points; the page model measures in twips (20 to the point), so the outline fonts are
// asked at 20 pixels per point and report lengths in twips directly, with no hinting, the
// same on every device.
#pragma once

#include "preview/core/page_model.h"

#include <QFont>
#include <QRawFont>

namespace preview {

// The size used for a requested size: a size that is not a positive finite number
// becomes 10 points, a huge one is held at 1638 points, the rest keep hundredths.
double UsableFontSize(double requested);

// The outline font of a font description at 20 pixels per point: its lengths are twips.
// Cached; valid until the program ends.
const QRawFont& RawFontTwips(const FontSpec& fontSpec);

// The height of a text's cell in twips: one em of the outline font. The report lays 72
// lines to an A4 page on a pitch of one em; the installed fonts' ascent plus descent is
// more (1.10 em for the IPA fonts), but their em box, from the ascent down, is one em,
// so the box-drawing strokes of ruled tables join from line to line.
double CellHeightTwips(const QRawFont& raw);

// The font to draw a fontSpec with on a painter whose coordinates are twips while the device
// has the given logical resolution (dots per inch).
QFont DrawingFont(const FontSpec& fontSpec, double deviceDpi);

} // namespace preview

// The one renderer of the page model. The screen, the printer, PDF and PNG all draw a
// page through RenderPage on a painter whose coordinates are twips from the paper's
// top-left corner.
#pragma once

#include "preview/core/page_model.h"

#include <QImage>

#include <span>

class QPainter;

namespace preview {

// Draws the page's items, header and footer. The painter's world transform must map
// twips to the device (see TwipsTransformScale); deviceDpi is the device's logical
// resolution, from which the fonts are sized.
void RenderPage(QPainter& painter, const Page& page, double deviceDpi);

// The dash pattern of a line style in millimetres of paper (dash, gap, dash, gap ...);
// empty for a solid line. Every device draws it at this length.
std::span<const double> DashPatternMm(PenStyle style);

// The width a line of the pen is drawn with on paper (mm): a pen of no width (the
// device's thinnest) is drawn as the thinnest line every device shows alike.
double DrawnLineWidthMm(const Pen& pen);

// Device pixels per twip at a resolution and a zoom (1.0 is the real size).
double TwipsTransformScale(double deviceDpi, double zoom = 1.0);

// The page as a white image of its paper at the given resolution (dots per inch).
QImage RenderPageImage(const Page& page, double dpi);

} // namespace preview

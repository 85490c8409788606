// How large a figure's texts stand on paper: the width and height of a text in a text
// style, and the box a text of the drawing buffers takes at its anchor (mm).
#pragma once

#include <string>

#include "report/figures/drawing_buffers.h"
#include "report/figures/text_geometry.h"

namespace kelpo {

// Width in mm of the text in text style `style` (1 or 2): a character of two
// bytes in cp932 counts the style's size, any other half of it. A style number
// outside 1..2 or a text without a cp932 form raises FigureError.
double GetTextWidth(long style, const std::string& text);

// Height in mm of a text box of text style `style` (1 or 2): the style's size.
double GetTextHeight(long style);

// The box of the text with its anchor moved to (x, y).
TextBox TextBoxAt(const FigTextEntry& e, double x, double y);

// The box of text `number` in the drawing buffers (mm).
TextBox TextBoxOf(long number);

} // namespace kelpo

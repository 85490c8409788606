/*
 * Measures a text from its style's size and its cp932 byte count alone, then lays the width and
 * height out from the anchor as a box. A vertical text has the same two measures with their axes
 * exchanged.
 */
#include "report/figures/text_measure.h"

#include "model/cp932.h"
#include "model/units.h"
#include "report/figures/figure_error.h"

namespace kelpo {

namespace {

const TextStyleEntry& TextStyleAt(long style)
{
    // The style number is itself the table index, so it is checked before the lookup; 0 is refused
    // just as a number past the last style is.
    if (style < 1 || style > kMaxTextStyles)
        throw FigureError("text style out of range");
    return Figs().TextStyleTable[static_cast<int>(style)];
}

} // namespace

double GetTextHeight(long style)
{
    return TwipToMm(TextStyleAt(style).Size);
}

double GetTextWidth(long style, const std::string& text)
{
    const double size = GetTextHeight(style);
    const int bytes = Cp932Width(text);
    if (bytes < 0)
        throw FigureError("text has no cp932 form");
    // Each double-byte character counts the size, each single-byte half of it:
    // that is half the size for every byte.
    return size * static_cast<double>(bytes) / 2.0;
}

TextBox TextBoxAt(const FigTextEntry& e, double x, double y)
{
    const double w = GetTextWidth(e.TextStyle, e.Text);
    const double h = GetTextHeight(e.TextStyle);
    if (e.Direction == kTextVertical)
        return {x - h, y, x, y + w};
    return {x, y, x + w, y + h};
}

TextBox TextBoxOf(long number)
{
    const FigTextEntry& e = Figs().TextTable[static_cast<int>(number)];
    return TextBoxAt(e, e.X, e.Y);
}

} // namespace kelpo

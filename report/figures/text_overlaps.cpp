#include "report/figures/text_overlaps.h"

#include <algorithm>
#include <vector>

#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_file.h"

namespace kelpo {

namespace {

// Boxes that overlap by less than this (mm) in either direction only touch.
constexpr double kTouch = 0.05;

TextBox BoxAt(const FigTextEntry& e, double x, double y)
{
    const double w = GetTextWidth(e.TextStyle, e.Text);
    const double h = GetTextHeight(e.TextStyle);
    if (e.Direction == kTextVertical)
        return {x - h, y, x, y + w};
    return {x, y, x + w, y + h};
}

bool FreeOf(const TextBox& box, const std::vector<TextBox>& kept)
{
    for (const TextBox& k : kept) {
        if (BoxesOverlap(box, k))
            return false;
    }
    return true;
}

} // namespace

TextBox TextBoxOf(long number)
{
    const FigTextEntry& e = Figs().TextTable[static_cast<int>(number)];
    return BoxAt(e, e.X, e.Y);
}

bool BoxesOverlap(const TextBox& a, const TextBox& b)
{
    const double across = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
    const double up = std::min(a.Top, b.Top) - std::max(a.Bottom, b.Bottom);
    return across > kTouch && up > kTouch;
}

void ResolveTextOverlaps()
{
    DrawingBuffers& f = Figs();
    const long n = f.TextCount;
    std::vector<TextBox> kept;
    for (long i = 1; i <= n; ++i) {
        const FigTextEntry& e = f.TextTable[static_cast<int>(i)];
        if (!e.Movable && !e.Text.empty())
            kept.push_back(TextBoxOf(i));
    }
    long to = 0;
    for (long i = 1; i <= n; ++i) {
        FigTextEntry e = f.TextTable[static_cast<int>(i)];
        bool keep = true;
        if (e.Movable && !e.Text.empty()) {
            keep = false;
            for (int k = -1; k < e.OtherAnchorCount && !keep; ++k) {
                const double x = k < 0 ? e.X : e.OtherX[k];
                const double y = k < 0 ? e.Y : e.OtherY[k];
                const TextBox box = BoxAt(e, x, y);
                if (FreeOf(box, kept)) {
                    e.X = x;
                    e.Y = y;
                    kept.push_back(box);
                    keep = true;
                }
            }
        }
        e.Movable = false;
        e.OtherAnchorCount = 0;
        if (keep)
            f.TextTable[static_cast<int>(++to)] = std::move(e);
    }
    f.TextCount = to;
}

} // namespace kelpo

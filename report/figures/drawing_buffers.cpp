/*
 * Holds the one set of drawing tables that the figure code shares, and appends elements to it.
 * Each append takes its number from NextNumber, and later calls use that number to refer to the
 * element: segments and arrows name points, and the setters attach placement data to a text
 * already added. ClearDrawingBuffers starts everything afresh, while ResetElementCounts only lets
 * the next figure file overwrite the element tables from 1.
 */
#include "report/figures/drawing_buffers.h"

#include <memory>
#include <utility>

#include "report/figures/figure_error.h"

namespace kelpo {

namespace {

std::unique_ptr<DrawingBuffers>& Holder()
{
    // Built on first use. The pointer is returned by reference so that ClearDrawingBuffers can
    // swap in a new object.
    static std::unique_ptr<DrawingBuffers> buffers = std::make_unique<DrawingBuffers>();
    return buffers;
}

// The next number of a table of `size` entries whose count is `count`.
long NextNumber(long& count, int size, const char* table)
{
    // Tested before counting, so a full table keeps its count: in a table of 600, a count of 599
    // yields 600 and the next call throws.
    if (count < 0 || count >= size)
        throw FigureError(std::string(table) + " table is full");
    return ++count;
}

} // namespace

DrawingBuffers& Figs()
{
    return *Holder();
}

void ClearDrawingBuffers()
{
    // The old buffers are destroyed here, so a reference obtained earlier from Figs or PointAt
    // must not be used afterwards.
    Holder() = std::make_unique<DrawingBuffers>();
}

void ResetElementCounts()
{
    DrawingBuffers& f = Figs();
    f.PointCount = 0;
    f.SegmentCount = 0;
    f.CircleCount = 0;
    f.ArcCount = 0;
    f.ArrowCount = 0;
    f.TextCount = 0;
    f.RectCount = 0;
    f.FillCount = 0;
    f.ClaimedPieces.clear();
}

long AddPoint(double x, double y)
{
    DrawingBuffers& f = Figs();
    const long n = NextNumber(f.PointCount, kMaxFigPoints, "point");
    f.PointTable[static_cast<int>(n)] = {x, y};
    return n;
}

long AddSegment(long p1, long p2, long lineStyle)
{
    DrawingBuffers& f = Figs();
    const long n = NextNumber(f.SegmentCount, kMaxFigSegments, "segment");
    f.SegmentTable[static_cast<int>(n)] = {p1, p2, lineStyle};
    return n;
}

long AddArrow(long point, long kind, long lineStyle)
{
    DrawingBuffers& f = Figs();
    const long n = NextNumber(f.ArrowCount, kMaxFigArrows, "arrow");
    f.ArrowTable[static_cast<int>(n)] = {point, kind, lineStyle};
    return n;
}

long AddText(const std::string& text, long textStyle, long direction, double x, double y)
{
    DrawingBuffers& f = Figs();
    const long n = NextNumber(f.TextCount, kMaxFigTexts, "text");
    // A fresh entry replaces the whole slot, so a number reused after ResetElementCounts keeps no
    // anchors, lead point or home region of the earlier text.
    FigTextEntry entry;
    entry.Text = text;
    entry.TextStyle = textStyle;
    entry.Direction = direction;
    entry.X = x;
    entry.Y = y;
    f.TextTable[static_cast<int>(n)] = std::move(entry);
    return n;
}

namespace {

FigTextEntry& TextAt(long number)
{
    DrawingBuffers& f = Figs();
    // Bounded by the count, not the table size, so entries left over from before a reset can't be
    // changed.
    if (number < 1 || number > f.TextCount)
        throw FigureError("text number out of range");
    return f.TextTable[static_cast<int>(number)];
}

} // namespace

void OfferOtherAnchors(long number, std::initializer_list<FigPointEntry> otherAnchors)
{
    FigTextEntry& e = TextAt(number);
    e.OtherAnchors.assign(otherAnchors.begin(), otherAnchors.end());
}

void SetLeadPoint(long number, double x, double y)
{
    FigTextEntry& e = TextAt(number);
    e.Led = true;
    e.LeadX = x;
    e.LeadY = y;
    // With both ends equal the ordinate shrinks to a single point.
    e.LeadX2 = x;
    e.LeadY2 = y;
}

void SetLeadOrdinate(long number, double x, double y, double footX, double footY)
{
    // This must come first, as it also sets the foot to the lead point and would overwrite the one
    // stored below.
    SetLeadPoint(number, x, y);
    FigTextEntry& e = TextAt(number);
    e.LeadX2 = footX;
    e.LeadY2 = footY;
}

void SetHomeRegion(long number, std::vector<FigPointEntry> polygon)
{
    TextAt(number).Home = std::move(polygon);
}

void SetOwnLines(long number, std::vector<long> segments)
{
    TextAt(number).OwnLines = std::move(segments);
}

void ClaimPiece(std::vector<FigPointEntry> polygon)
{
    Figs().ClaimedPieces.push_back(std::move(polygon));
}

const FigPointEntry& PointAt(long number)
{
    // Bounded by the table size, so a number above PointCount gives whatever the slot holds, zeros
    // or an earlier figure's point.
    if (number < 1 || number > kMaxFigPoints)
        throw FigureError("point number out of range");
    return Figs().PointTable[static_cast<int>(number)];
}

} // namespace kelpo

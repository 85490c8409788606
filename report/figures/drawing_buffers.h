// The drawing buffers of the report figures: module-wide tables of points,
// segments, arrows, texts (and the circle, arc, rectangle and fill tables that
// the figure file carries), the figure files of the figure being built, the line
// and text styles, and the dimension settings. One figure at a time.
//
// Coordinates are paper millimetres, X to the right and Y upwards. All tables are
// 1-based; an element's number is its index; entries above a table's count are
// never written out.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/array1.h"

namespace kelpo {

// Arrow kinds: the head's tip lies on the arrow's point.
inline constexpr long kArrowUp = 1;
inline constexpr long kArrowRight = 3;
inline constexpr long kArrowDown = 5;
inline constexpr long kArrowLeft = 7;

// Text directions: 3 horizontal (anchor at the lower-left corner of the box),
// 1 vertical reading upwards (anchor at the lower-right corner of the box).
inline constexpr long kTextVertical = 1;
inline constexpr long kTextHorizontal = 3;

struct FigPointEntry {
    double X = 0.0;
    double Y = 0.0;
};

struct FigSegmentEntry {
    long P1 = 0;
    long P2 = 0;
    long LineStyle = 0;
};

struct FigCircleEntry {
    long Center = 0;
    double Radius = 0.0;
    long LineStyle = 0;
};

struct FigArcEntry {
    double X = 0.0;
    double Y = 0.0;
    double Radius = 0.0;
    double StartAngle = 0.0; // radians, counter-clockwise from +X
    double EndAngle = 0.0;
    long LineStyle = 0;
};

struct FigArrowEntry {
    long Point = 0;
    long Kind = 0;
    long LineStyle = 0;
};

struct FigTextEntry {
    std::string Text;
    long TextStyle = 0;
    long Direction = 0;
    double X = 0.0; // anchor
    double Y = 0.0;
    // How the text settles among the lines and the other texts (ResolveTextOverlaps);
    // not written to the file. A text stays where it was drawn unless a line crosses
    // it or it stands too close to another text; it then takes the first free one of
    // its other anchors, else the nearest free place, joined by a leader to its lead
    // point when it stands away from that point. A settled text stays.
    bool Settled = false;
    std::vector<FigPointEntry> OtherAnchors;
    bool Led = false; // whether the text has a lead point
    double LeadX = 0.0;
    double LeadY = 0.0;
    // The other end of the ordinate the text names, from its lead point; the lead
    // point itself for a text that names a point.
    double LeadX2 = 0.0;
    double LeadY2 = 0.0;
    // The piece of the drawing the text labels (a convex polygon), empty for none: no
    // other text moves into it.
    std::vector<FigPointEntry> Home;
    // Segments that end by the text at its own place (a dimension's extension lines):
    // there they may come nearer to it than other lines, though never through it.
    std::vector<long> OwnLines;
};

struct FigRectEntry {
    long P1 = 0;
    long P2 = 0;
    long LineStyle = 0;
    long Value4 = 0;
};

struct FigFillEntry {
    std::string Text;
    long Value1 = 0;
    long Value2 = 0;
};

struct SubFigEntry {
    std::string Path;
    double X = 0.0; // offset of the file's origin in the layout frame
    double Y = 0.0;
    double W = 0.0; // read back from the file's extents line
    double H = 0.0;
    double Xmin = 0.0;
    double Ymin = 0.0;
    double Xmax = 0.0;
    double Ymax = 0.0;
};

struct LineStyleEntry {
    long Width = 0;
    long Dash = 0;
};

struct TextStyleEntry {
    long Number = 0;
    std::string FontName;
    long Size = 0; // twips
    long Bold = 0;
    long Italic = 0;
    long Underline = 0;
};

inline constexpr int kMaxFigPoints = 600;
inline constexpr int kMaxFigSegments = 600;
inline constexpr int kMaxFigCircles = 100;
inline constexpr int kMaxFigArcs = 100;
inline constexpr int kMaxFigArrows = 500;
inline constexpr int kMaxFigTexts = 500;
inline constexpr int kMaxFigRects = 2;
// The fill table has no entries; a one-entry array stands for it and is never used.
inline constexpr int kMaxFigFills = 1;
inline constexpr int kMaxSubFigs = 10;
inline constexpr int kMaxLineStyles = 9;
inline constexpr int kMaxTextStyles = 2;

struct DrawingBuffers {
    Array1<FigPointEntry, kMaxFigPoints> PointTable;
    long PointCount = 0;
    Array1<FigSegmentEntry, kMaxFigSegments> SegmentTable;
    long SegmentCount = 0;
    Array1<FigCircleEntry, kMaxFigCircles> CircleTable;
    long CircleCount = 0;
    Array1<FigArcEntry, kMaxFigArcs> ArcTable;
    long ArcCount = 0;
    Array1<FigArrowEntry, kMaxFigArrows> ArrowTable;
    long ArrowCount = 0;
    Array1<FigTextEntry, kMaxFigTexts> TextTable;
    long TextCount = 0;
    Array1<FigRectEntry, kMaxFigRects> RectTable;
    long RectCount = 0;
    Array1<FigFillEntry, kMaxFigFills> FillTable;
    long FillCount = 0;

    // Pieces of the drawing that no text labels but that are its own all the same (the
    // base slab below a stem's blocks): no text moves into them. Not written to the file.
    std::vector<std::vector<FigPointEntry>> ClaimedPieces;

    Array1<SubFigEntry, kMaxSubFigs> SubFigTable;
    long SubFigCount = 0;

    Array1<LineStyleEntry, kMaxLineStyles> LineStyleTable;
    long LineStyleCount = 0;
    Array1<TextStyleEntry, kMaxTextStyles> TextStyleTable;
    long TextStyleCount = 0;

    // Dimension settings.
    double DimOffset = 0.0;  // structure to its first dimension line, mm
    double DimPitch = 0.0;   // between stacked dimension levels, mm
    double DimOffset2 = 0.0; // dimensions on the far side of the structure, mm
    double ExtLineGap = 0.0; // point to extension line, and overshoot beyond the line, mm
    double TextGap = 0.0;    // dimension line to its text, mm
    long CurLineStyle = 0;
    long CurTextStyle = 0;
};

// The module-wide buffers.
DrawingBuffers& Figs();

// Re-creates every table empty (all numbers 0, all texts empty), counts and
// settings included.
void ClearDrawingBuffers();

// Sets the eight element counts to 0, and forgets the claimed pieces, before a further
// figure file is drawn; the table entries, the figure files and the settings stay.
void ResetElementCounts();

// Appends an element at the next number of its table and gives that number.
// A full table raises FigureError.
long AddPoint(double x, double y);
long AddSegment(long p1, long p2, long lineStyle);
long AddArrow(long point, long kind, long lineStyle);
long AddText(const std::string& text, long textStyle, long direction, double x, double y);

// Other places for text `number`, tried in order where its own place is not free.
void OfferOtherAnchors(long number, std::initializer_list<FigPointEntry> otherAnchors);

// The point text `number` names (a piece's centroid, a dimension line, a value's
// corner): a text moved away from it is joined to it by a leader.
void SetLeadPoint(long number, double x, double y);

// The ordinate text `number` names, from its end (x, y), its lead point, to its foot
// (footX, footY): the text is by its ordinate anywhere along it, and a leader joins it
// to the ordinate's nearest point.
void SetLeadOrdinate(long number, double x, double y, double footX, double footY);

// The piece text `number` labels, a convex polygon: no other text moves into it.
void SetHomeRegion(long number, std::vector<FigPointEntry> polygon);

// The segments that end by text `number` at its own place (FigTextEntry::OwnLines).
void SetOwnLines(long number, std::vector<long> segments);

// A piece of the drawing that no text labels, a convex polygon: no text moves into it.
void ClaimPiece(std::vector<FigPointEntry> polygon);

// The point of that number (1 to 600, whatever PointCount); FigureError outside.
const FigPointEntry& PointAt(long number);

} // namespace kelpo

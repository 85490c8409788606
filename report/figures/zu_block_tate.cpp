#include "report/figures/zu_block_tate.h"

#include "report/figures/dimensions.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/frame_fit.h"
#include "report/figures/zu_block.h"

namespace kelpo {

namespace {

using namespace zu_block;

constexpr const char* kDimFlags = "11111U";
// Room beside the section for the height chain, mm.
constexpr double kMargin = 15.0;

constexpr long kStemStyle = 2;
constexpr long kBaseStyle = 4;

std::string DrawZuBlockTate(double W, double H)
{
    const Section sec = ReadSection(ShapeInput());
    const double scale = BlockScale(sec, W, H, kMargin);
    DrawCentredInFrame(W, H, [&](double factor) {
        const double s = scale * factor;
        AddSectionPoints(sec, s);

        struct Segment {
            long a, b, style;
        };
        // The base in the division style; the stem's outline closed by the top of the base.
        const Segment segments[] = {{1, 2, kBaseStyle}, {2, 3, kBaseStyle}, {3, 4, kStemStyle},
                                    {4, 5, kStemStyle}, {5, 6, kStemStyle}, {6, 7, kBaseStyle},
                                    {7, 1, kBaseStyle}, {3, 6, kStemStyle}, {4, 8, kBaseStyle},
                                    {5, 9, kBaseStyle}};
        for (const Segment& seg : segments)
            AddSegment(seg.a, seg.b, seg.style);
        // The base has no number here, but the stem's numbers keep out of it all the same.
        if (sec.H1 > 0.001)
            ClaimPiece({PointAt(1), PointAt(2), PointAt(6), PointAt(7)});

        const DrawingBuffers& f = Figs();
        const double leftBase = PointAt(1).X - f.DimOffset;
        if (sec.H1 > 0.001)
            AddDimensionLeft(1, 2, leftBase, 1, DimensionText(sec.H1), kDimFlags);
        if (sec.H2 > 0.001)
            AddDimensionLeft(2, 4, leftBase, 1, DimensionText(sec.H2), kDimFlags);

        const double topBase = PointAt(4).Y + f.DimOffset;
        if (sec.B1 > 0.001)
            AddDimensionTop(1, 3, topBase, 1, DimensionText(sec.B1), kDimFlags);
        if (sec.B2 > 0.001)
            AddDimensionTop(3, 4, topBase, 1, DimensionText(sec.B2), kDimFlags);
        if (sec.B3 > 0.001)
            AddDimensionTop(4, 5, topBase, 1, DimensionText(sec.B3), kDimFlags);
        if (sec.B4 > 0.001)
            AddDimensionTop(5, 6, topBase, 1, DimensionText(sec.B4), kDimFlags);
        AddDimensionBottom(1, 7, PointAt(1).Y - f.DimOffset2, 1, DimensionText(sec.Width()), kDimFlags);

        // The stem's blocks, by the tests of the stem's weight items; the base has none.
        long count = 0;
        AddStemBlockLabels(sec, count);
    });
    return WriteBlockFigure(W, H);
}

} // namespace

std::string MakeZuBlockTate(double W, double H, const std::string& styleFolder)
{
    return RunFigureBuilder(FigureKind::Shape, [&] { return DrawZuBlockTate(W, H); }, styleFolder);
}

} // namespace kelpo

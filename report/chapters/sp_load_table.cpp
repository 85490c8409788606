#include "report/chapters/sp_load_table.h"

#include "calc/earth_pressure/sp_diagram.h"
#include "model/input_groups.h"
#include "report/required_object.h"
#include "report/figures/zu_sp.h"

namespace kelpo {

namespace {

constexpr const char* kLoadTableKey = "安定計算_土圧力";
// Frame of the distribution figure, mm.
constexpr double kFigureWidth = 125;
constexpr double kFigureHeight = 90;
// Lines after the piece table: the resultant's position, and its components with
// the lever arm of the vertical one.
constexpr long kResultantLines = 4;
constexpr long kResultantLinesStability = 14;
// Back faces at this angle (degrees) or flatter leave Pv at the foot of the face.
constexpr double kUprightFace = 0;

// Lines of the lever arm of Pv, numbered as in "安定計算_土圧力".
enum LeverLine : long {
    kLeverSloped = 21,
    kLeverUpright = 22,
    kWedgePoint = 23,
    kLeverLegend = 24,
};

} // namespace

SpLoadTable CollectSpLoadTable(const SpDiagram& diagram, bool chapterFlag, long maxPieces)
{
    SpLoadTable t;
    t.ChapterFlag = chapterFlag;
    t.Pieces = CopyPieceRows(Required(diagram.Pressure(), "earth-pressure diagram"), maxPieces);
    t.Ph = diagram.Ph();
    t.My = diagram.My();
    t.y = diagram.y();
    t.Pv = diagram.Pv();
    t.X = diagram.X();
    t.Mx = diagram.Mx();
    t.Xp = diagram.B;
    return t;
}

void SetXpFromShape(SpLoadTable& table, const CInpKeijyo& shape)
{
    table.XpFromShape = true;
    table.BaseWidth = ((shape.B1 + shape.B2) + shape.B3) + shape.B4;
    table.H1 = shape.H1;
}

void PrintSpPieceTable(SectionWriter& w, const SpLoadTable& table, long lineOffset)
{
    const long o = lineOffset;
    PagedTable paged;
    paged.HeaderFirst = 3 + o;
    paged.HeaderLast = 7 + o;
    paged.Separator = 11 + o;
    paged.EndLine = 12 + o;
    paged.Closing = 14 + o;
    paged.PrintRow = [&](long j) { PrintPieceRow(w, table.Pieces[static_cast<std::size_t>(j - 1)], j, 8 + o); };
    paged.PrintTotals = [&] { w.Filled(13 + o, {table.Ph, table.My}); };
    PrintPagedTable(w, static_cast<long>(table.Pieces.size()), paged);

    // The position of the resultant, and in the stability chapter its components,
    // stand together on one page.
    w.KeepTogether(table.ChapterFlag ? kResultantLinesStability : kResultantLines);
    w.Blank(1);
    w.Fixed(15 + o);
    w.Blank(1);
    w.Filled(16 + o, {table.y});
    if (!table.ChapterFlag)
        return;
    w.Blank(1);
    w.Fixed(17 + o);
    w.Blank(1);
    w.Filled(18 + o, {table.Ph, table.Delta, table.Jei, table.Pv});
    w.Blank(1);
    // The lever arm of Pv: the foot of the back face, moved up the face to the
    // height of the resultant.
    if (table.XpFromShape)
        w.Filled(kWedgePoint + o, {table.BaseWidth, table.H1, table.Jei, table.Xp});
    if (table.Jei > kUprightFace)
        w.Filled(kLeverSloped + o, {table.Xp, table.y, table.Jei, table.X});
    else
        w.Filled(kLeverUpright + o, {table.Xp});
    w.Fixed(kLeverLegend + o);
    w.Blank(1);
    w.Filled(19 + o, {table.Pv, table.X, table.Mx});
}

void WriteSpLoadTable(const SpLoadTable& table, long c)
{
    SectionWriter w(kLoadTableKey);
    w.Begin(PageStart::NewPage);
    w.Fixed(1);
    if (table.Pieces.empty()) {
        // A cohesive backfill that stands by itself: no pressure to draw, add up or
        // place. Say so instead of an empty figure and table and a position over 0.
        w.Blank(1);
        w.Fixed(20);
        return;
    }
    w.Figure(MakeZuSp(table.ChapterFlag, c, kFigureWidth, kFigureHeight), 2);
    PrintSpPieceTable(w, table, 0);
}

} // namespace kelpo

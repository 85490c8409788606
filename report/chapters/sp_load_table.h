// The earth-pressure load table of the stability and stem chapters: the pieces of
// an earth-pressure diagram with their forces, arms and moments, the resultant and
// its height and, in the stability chapter, the vertical component. The trial-wedge
// and the non-linear chapters print it as section "安定計算_土圧力"; the given
// distribution prints the same table in its own section, two lines further on.
#pragma once

#include <string>
#include <vector>

#include "report/chapters/pressure_piece_rows.h"
#include "report/print_writer.h"

namespace kelpo {

class CInpKeijyo;
class SpDiagram;

// What the load table prints of one case.
struct SpLoadTable {
    bool ChapterFlag = true; // stability chapter (true) or stem chapter (false)
    std::vector<PieceRow> Pieces;
    double Ph = 0;
    double My = 0;
    double y = 0;
    double Pv = 0;
    double X = 0;
    double Mx = 0;
    double Delta = 0; // wall friction angle of the vertical component
    double Jei = 0;   // back-face angle
    double Xp = 0;    // x of the foot of the back face, from which X is measured
    // A wedge point found from the shape (the trial wedge): the base width and the
    // base thickness it comes from. A given distribution has Xp as an input.
    bool XpFromShape = false;
    double BaseWidth = 0;
    double H1 = 0;
};

// The pieces and resultants of a diagram, at most maxPieces pieces (ReportFailure
// beyond). Delta and Jei are left for the caller.
SpLoadTable CollectSpLoadTable(const SpDiagram& diagram, bool chapterFlag, long maxPieces);

// Marks the wedge point of the table as found from the shape of the wall.
void SetXpFromShape(SpLoadTable& table, const CInpKeijyo& shape);

// Section "安定計算_土圧力" of case c (1 normal, 2 seismic): on a new page, the
// caption, the distribution figure, the piece table and the resultant lines.
void WriteSpLoadTable(const SpLoadTable& table, long c);

// The piece table and the lines after it on an open section whose piece-table
// header starts at template line 3 + lineOffset (0 for "安定計算_土圧力", 2 for
// "安定計算_直接入力").
void PrintSpPieceTable(SectionWriter& w, const SpLoadTable& table, long lineOffset);

} // namespace kelpo

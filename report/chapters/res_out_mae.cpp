// The toe-slab chapter: for every load case the design loads and the load
// distribution on the toe slab, the piece table with the shear force and the
// bending moment at the stem face, and the stress check of the section there.
#include <string>
#include <vector>

#include "calc/stability/antei.h"
#include "calc/stability/stress.h"
#include "model/globals.h"
#include "model/pressure.h"
#include "report/chapter_entries.h"
#include "report/chapters/pressure_piece_rows.h"
#include "report/chapters/stress_check_lines.h"
#include "report/chapters/stress_row.h"
#include "report/required_object.h"
#include "report/figures/zu_mae_ld.h"
#include "report/figures/zu_mae_md.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

// The most pieces a load case's table holds.
constexpr long kMaxPieces = 10;
constexpr long kMaxLoadCases = 4;
// Frames of the two figures, mm.
constexpr double kLoadFigureWidth = 120;
constexpr double kLoadFigureHeight = 200;
constexpr double kDistributionFigureSize = 80;

struct MaeCase {
    std::string Title;
    std::vector<PieceRow> Pieces;
    double Shear = 0;  // kN/m at the stem face
    double Moment = 0; // kN·m/m at the stem face
    double Depth = 0;  // mm
    StressRow Stress;
};

MaeCase CollectMaeCase(const clsAntei& antei, const clsPressure& load, const CStress& stress, double h1)
{
    MaeCase t;
    t.Title = antei.Title;
    t.Pieces = CopyPieceRows(load, kMaxPieces);
    t.Shear = load.p();
    t.Moment = load.M();
    t.Depth = h1 * 1000;
    t.Stress = CopyStressRow(stress);
    return t;
}

void WriteMaeForce(const MaeCase& t, long k, long caseCount)
{
    SectionWriter w("つま先版_設計断面力");
    if (k == 1) {
        w.Begin(PageStart::FirstOfChapter);
        w.Fixed(1);
        w.Blank(1);
    } else {
        w.Begin(PageStart::NewPage);
    }
    if (caseCount > 1) {
        w.Filled(2, {}, {t.Title});
        w.Blank(1);
    }
    w.Fixed(3);
    double width = kLoadFigureWidth;
    double height = kLoadFigureHeight;
    w.Figure(MakeZuMaeLd(k, width, height), 0);
    w.NewPage();
    w.Fixed(4);
    w.Figure(MakeZuMaeMd(k, kDistributionFigureSize, kDistributionFigureSize), 1, 1);
    PagedTable paged;
    paged.HeaderFirst = 6;
    paged.HeaderLast = 10;
    paged.Separator = 14;
    paged.EndLine = 15;
    paged.Closing = 17;
    paged.PrintRow = [&](long j) { PrintPieceRow(w, t.Pieces[static_cast<std::size_t>(j - 1)], j, 11); };
    paged.PrintTotals = [&] { w.Filled(16, {t.Shear, t.Moment}); };
    PrintPagedTable(w, static_cast<long>(t.Pieces.size()), paged);
}

// The edges of the toe slab at the stem face: the upper face takes +M/Z (an upward
// net load compresses it), the lower face −M/Z. Without axial force one edge is
// always compressed and the other stretched, unless the moment is zero.
constexpr EdgeLines kUpperFace{6, 12, 0, 0};
constexpr EdgeLines kLowerFace{13, 7, 0, 14};
constexpr ShearLines kShearLines{9, 10, 15, 11, 16};
constexpr long kToleranceNote = 17;

void WriteMaeStress(const MaeCase& t)
{
    SectionWriter w("つま先版_応力度");
    w.Begin(PageStart::Continue, 2);
    w.Fixed(1);
    w.Blank(1);
    w.Fixed(2);
    w.Blank(1);
    w.Filled(3, {t.Moment});
    w.Fixed(4);
    w.Filled(5, {t.Depth});
    w.Blank(1);
    WriteEdgeStresses(w, t.Stress, kUpperFace, kLowerFace, 1, kToleranceNote);
    w.Blank(2);
    w.Fixed(8);
    w.Blank(1);
    WriteShearCheck(w, t.Stress, kShearLines, t.Shear, t.Depth, kToleranceNote);
}

} // namespace

bool WriteMae()
{
    return RunChapterEntry(kLinesPerPageResults, [] {
        const ProgramRecord& g = Globals();
        const long caseCount = g.AnteiCount;
        if (caseCount < 1 || caseCount > kMaxLoadCases)
            throw ReportFailure("安定計算の荷重ｹｰｽがありません。");
        const double h1 = Required(g.InpKeijyo, "wall shape").H1;
        // Every load case is copied before the first line of the chapter is written.
        std::vector<MaeCase> cases;
        for (int k = 1; k <= caseCount; ++k)
            cases.push_back(CollectMaeCase(Required(g.ResAntei[k], "stability check"),
                                           Required(g.ResMaePressure[k], "toe-slab load"),
                                           Required(g.ResMaeStress[k], "toe-slab stress check"), h1));
        for (int k = 1; k <= caseCount; ++k) {
            WriteMaeForce(cases[static_cast<std::size_t>(k - 1)], k, caseCount);
            WriteMaeStress(cases[static_cast<std::size_t>(k - 1)]);
        }
    });
}

} // namespace kelpo

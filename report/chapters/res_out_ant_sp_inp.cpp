// The given earth-pressure section of the stability and stem chapters: per case
// the distribution figure, its piece table with the resultant and its height and,
// in the stability chapter, the vertical component.
#include <limits>

#include "calc/earth_pressure/sp_diagram.h"
#include "model/globals.h"
#include "report/chapter_entries.h"
#include "report/chapters/designed_conditions.h"
#include "report/required_object.h"
#include "report/chapters/sp_load_table.h"
#include "report/figures/zu_sp.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

// A given distribution has as many pieces as its layers give (two a layer at most,
// and a file may hold many layers): the table takes all of them.
constexpr long kUnboundedPieces = std::numeric_limits<long>::max();
constexpr double kFigureWidth = 125;
constexpr double kFigureHeight = 90;
// The piece table of this section stands two template lines below the load table's.
constexpr long kLineOffset = 2;

SpLoadTable CollectSpInpCase(const clsSpInp& distribution, bool chapterFlag)
{
    SpLoadTable t = CollectSpLoadTable(distribution, chapterFlag, kUnboundedPieces);
    t.Delta = distribution.Delta;
    t.Jei = distribution.Jei;
    return t;
}

void WriteSpInpLoadTable(const SpLoadTable& t, long c, double kh)
{
    SectionWriter w("安定計算_直接入力");
    w.Begin(PageStart::NewPage);
    if (c == 1) {
        w.Fixed(1);
        if (SeismicDesigned(kh)) {
            w.Blank(1);
            w.Fixed(2);
        }
    } else {
        w.Fixed(3);
    }
    w.Figure(MakeZuSp(t.ChapterFlag, c, kFigureWidth, kFigureHeight), 0);
    PrintSpPieceTable(w, t, kLineOffset);
}

} // namespace

bool WriteAntSpInp(bool chapterFlag)
{
    return RunChapterEntry(kLinesPerPageResults, [chapterFlag] {
        const ProgramRecord& g = Globals();
        const double kh = Required(g.InpJyoken, "design conditions").Kh;
        const auto& distributions = chapterFlag ? g.ResSpInp : g.ResTateSpInp;
        // The seismic case is collected only when it is designed, after the normal
        // case is written, so that a fault in it never costs the normal case.
        const int cases = DesignedConditions(kh);
        for (int c = 1; c <= cases; ++c) {
            const SpLoadTable t =
                CollectSpInpCase(Required(distributions[c], "given distribution"), chapterFlag);
            WriteSpInpLoadTable(t, c, kh);
        }
    });
}

} // namespace kelpo

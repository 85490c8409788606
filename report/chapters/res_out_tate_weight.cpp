// たて壁の設計: the weight of the stem that opens the stem chapter, with the
// block-division figure of the stem; "たて壁_重量(1)" without, "たて壁_重量(2)" with the
// heights, the moments about the stem base and the inertia force.
#include <vector>

#include "calc/stability/weights.h"
#include "report/chapter_entries.h"
#include "report/chapters/result_objects.h"
#include "report/chapters/weight_rows.h"
#include "report/figures/zu_block_tate.h"
#include "report/print_writer.h"
#include "report/report_state.h"

namespace kelpo {
namespace {

// The seismic form is written from this coefficient on (inclusive).
constexpr double kSeismicForm = 0.001;

// Module result table, filled by the entry before the section.
struct TateWeightTable {
    double Kh = 0;
    std::vector<WeightRow> Rows;
    WeightTotal Total;
};

void WriteOpening(SectionWriter& w)
{
    w.Begin(PageStart::FirstOfChapter);
    w.Fixed(1);
    w.Blank(1);
    w.Fixed(2);
    w.Blank(1);
    w.Fixed(3);
    w.Figure(MakeZuBlockTate(120, 100), 0);
}

void WriteTateWeight1(const TateWeightTable& t)
{
    SectionWriter w("たて壁_重量(1)");
    WriteOpening(w);
    PrintWeightTable(w, t.Rows, t.Total, {4, 8, 9, 11, 12, 13, 14, false});
    PrintWeightResultant(w, 15, t.Total, nullptr);
}

void WriteTateWeight2(const TateWeightTable& t)
{
    SectionWriter w("たて壁_重量(2)");
    WriteOpening(w);
    PrintWeightTable(w, t.Rows, t.Total, {4, 9, 10, 12, 13, 14, 15, true});
    PrintWeightResultant(w, 16, t.Total, &t.Kh);
}

} // namespace

bool WriteTateWeight()
{
    return RunChapterEntry(kLinesPerPageResults, [] {
        TateWeightTable t;
        t.Kh = JyokenInput().Kh;
        const clsWc& wc = Required(Globals().ResTateWc, "たて壁重量の計算結果");
        t.Rows = CopyWeightRows(wc.Weight);
        t.Total = CopyWeightTotal(wc.Weight);
        t.Total.He = wc.He;
        if (t.Kh >= kSeismicForm)
            WriteTateWeight2(t);
        else
            WriteTateWeight1(t);
    });
}

} // namespace kelpo

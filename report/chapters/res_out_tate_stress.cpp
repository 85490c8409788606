// たて壁の設計: the check of the stem base per condition: the load summary
// ("たて壁_応力度(1)"), the section forces ("たて壁_応力度(2)") and the concrete stress
// check ("たて壁_応力度(3)").
#include <exception>
#include <vector>

#include "calc/stability/stem.h"
#include "calc/stability/stress.h"
#include "report/chapter_entries.h"
#include "report/chapters/load_summary.h"
#include "report/chapters/result_objects.h"
#include "report/chapters/stress_check_lines.h"
#include "report/chapters/stress_row.h"
#include "report/print_writer.h"
#include "report/report_state.h"

namespace kelpo {
namespace {

constexpr double kMmPerM = 1000.0;

struct TateCase {
    LoadSummaryCase Summary; // title, items and the sums Vo, Ho, Mx, My
    double B = 0;            // width of the stem base (m)
    double X = 0;
    double E = 0;
    double Mo = 0;
    StressRow Stress;
    double Vo() const { return Summary.V; }
    double Ho() const { return Summary.h; }
};

// Module result table, filled by the entry before any section.
struct TateTable {
    long CaseCount = 0;
    std::vector<TateCase> Cases;
};

TateCase CollectCase(long c)
{
    const CTate& t = Required(Globals().ResTate[static_cast<int>(c)], "たて壁の計算結果");
    const CStress& s = Required(t.StressIfMade(), "たて壁基部の応力度の計算結果");
    TateCase out;
    out.Summary.Title = t.Title;
    out.Summary.Items = CopyLoadItems(t.Kajyu);
    out.Summary.V = t.Vo;
    out.Summary.h = t.Ho;
    out.Summary.Mx = t.Mx;
    out.Summary.My = t.My;
    out.B = t.B;
    out.X = t.X;
    out.E = t.E;
    out.Mo = t.Mo;
    out.Stress = CopyStressRow(s);
    return out;
}

void WriteTateForces(const TateCase& cs)
{
    SectionWriter w("たて壁_応力度(2)");
    w.Begin(PageStart::Continue, 2, 8 + kResultantPositionLines);
    w.Fixed(1);
    w.Blank(1);
    w.Filled(2, {cs.Vo()});
    w.Blank(1);
    w.Filled(3, {cs.Ho()});
    w.Blank(1);
    w.Filled(4, {cs.Vo(), cs.E, cs.Mo});
    w.Blank(1);
    WriteResultantPosition(w, 5, cs.B, cs.X, cs.E, cs.Summary);
}

// The edges of the stem base: the front face takes N/A + M/Z (a positive
// eccentricity lies toward the front), the back face N/A − M/Z.
constexpr EdgeLines kFrontFace{5, 11, 15, 13};
constexpr EdgeLines kBackFace{12, 6, 16, 14};
constexpr ShearLines kShearLines{8, 9, 17, 10, 18};
constexpr long kToleranceNote = 19;

void WriteTateStressCheck(const TateCase& cs)
{
    const double depth = cs.B * kMmPerM; // section depth h (mm)
    const StressRow& s = cs.Stress;
    SectionWriter w("たて壁_応力度(3)");
    // The heading and the bending formula, the edges, and the shear check with its
    // heading, each part after blank lines.
    w.Begin(PageStart::Continue, 2, 6 + EdgeStressLines(s, 1) + 4 + ShearCheckLines(s));
    w.Fixed(1);
    w.Blank(1);
    w.Filled(2, {cs.Vo(), cs.Mo});
    w.Fixed(3);
    w.Filled(4, {depth, depth});
    w.Blank(1);
    WriteEdgeStresses(w, s, kFrontFace, kBackFace, 1, kToleranceNote);
    w.Blank(2);
    w.Fixed(7);
    w.Blank(1);
    WriteShearCheck(w, s, kShearLines, cs.Ho(), depth, kToleranceNote);
}

} // namespace

bool WriteTateStress()
{
    return RunChapterEntry(kLinesPerPageResults, [] {
        TateTable t;
        t.CaseCount = Globals().TateCount;
        // Both cases are copied before anything is printed; a failure in the seismic
        // case (2) still lets the normal case be printed before the entry fails.
        std::exception_ptr seismicFailure;
        for (long c = 1; c <= t.CaseCount; ++c) {
            try {
                t.Cases.push_back(CollectCase(c));
            } catch (const std::exception&) {
                if (c == 1)
                    throw;
                seismicFailure = std::current_exception();
                break;
            }
        }
        for (long c = 1; c <= static_cast<long>(t.Cases.size()); ++c) {
            const TateCase& cs = t.Cases[static_cast<std::size_t>(c - 1)];
            WriteLoadSummary("たて壁_応力度(1)", t.CaseCount, cs.Summary, c);
            WriteTateForces(cs);
            WriteTateStressCheck(cs);
        }
        if (seismicFailure)
            std::rethrow_exception(seismicFailure);
    });
}

} // namespace kelpo

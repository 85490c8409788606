// 安定計算: the uplift along the base ("安定計算_浮力"), per condition a summary and,
// when the condition has an uplift, its distribution figure and the table of its
// pieces with their forces and moments about the toe.
#include <exception>
#include <vector>

#include "model/pressure.h"
#include "report/chapter_entries.h"
#include "report/chapters/pressure_piece_rows.h"
#include "report/chapters/result_objects.h"
#include "report/figures/zu_up.h"
#include "report/print_writer.h"
#include "report/report_state.h"

namespace kelpo {
namespace {

constexpr const char* kKey = "安定計算_浮力";
constexpr long kMaxPieces = 10;
constexpr double kNone = 0.001; // an uplift not above this counts as none

struct AntUpCase {
    bool Collected = false;
    std::vector<PieceRow> Detail;
    double P = 0; // net uplift (kN/m)
    double M = 0; // its moment about the toe (kN·m/m)
};

// Module result table, filled by the entry before any section.
struct AntUpTable {
    double Kh = 0;
    AntUpCase Cases[2];
    const AntUpCase& Case(long c) const { return Cases[c - 1]; }
};

AntUpCase CollectCase(long c)
{
    const clsPressure& up = Required(Globals().ResUp[c], "揚圧力の計算結果");
    AntUpCase out;
    out.Detail = CopyPieceRows(up, kMaxPieces);
    out.P = up.p();
    out.M = up.M();
    out.Collected = true;
    return out;
}

void WriteAntUpTable(const AntUpTable& t, long c)
{
    const AntUpCase& cs = t.Case(c);
    SectionWriter w(kKey);
    w.Figure(MakeZuUp(c, 125, 90), 0);
    PagedTable table;
    table.HeaderFirst = 6;
    table.HeaderLast = 10;
    table.Separator = 14;
    table.Closing = 17;
    table.EndLine = 15;
    table.PrintRow = [&](long k) { PrintPieceRow(w, cs.Detail[static_cast<std::size_t>(k - 1)], k, 11); };
    table.PrintTotals = [&] { w.Filled(16, {cs.P, cs.M}); };
    table.HeaderWhenEmpty = true;
    PrintPagedTable(w, static_cast<long>(cs.Detail.size()), table);
}

void WriteAntUpCase(const AntUpTable& t, long c)
{
    const AntUpCase& cs = t.Case(c);
    {
        SectionWriter w(kKey);
        if (c == 1) {
            w.Begin(PageStart::NewPage);
            w.Fixed(1);
            w.Blank(1);
            w.Fixed(2);
            if (SeismicDesigned(t.Kh)) {
                w.Blank(2);
                w.Fixed(3);
            }
        } else {
            if (t.Case(1).P > kNone)
                w.Begin(PageStart::NewPage);
            else
                w.Begin(PageStart::Continue, 2);
            w.Fixed(4);
        }
        if (cs.P < kNone) {
            w.Blank(1);
            w.Fixed(18);
        }
    }
    if (cs.P > kNone)
        WriteAntUpTable(t, c);
}

} // namespace

bool WriteAntUp()
{
    return RunChapterEntry(kLinesPerPageResults, [] {
        AntUpTable t;
        t.Kh = JyokenInput().Kh;
        t.Cases[0] = CollectCase(1);
        // The seismic condition is collected only when it is designed, and a failure
        // in it leaves the normal condition printed before the entry fails.
        std::exception_ptr seismicFailure;
        if (SeismicDesigned(t.Kh)) {
            try {
                t.Cases[1] = CollectCase(2);
            } catch (const std::exception&) {
                seismicFailure = std::current_exception();
            }
        }
        const bool seismic = t.Case(2).Collected;
        if (t.Case(1).P > kNone || (seismic && t.Case(2).P > kNone)) {
            WriteAntUpCase(t, 1);
            if (seismic)
                WriteAntUpCase(t, 2);
        }
        if (seismicFailure)
            std::rethrow_exception(seismicFailure);
    });
}

} // namespace kelpo

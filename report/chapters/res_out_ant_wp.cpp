// 安定計算 and たて壁の設計: the residual water pressure ("安定計算_残留水圧") of a rear
// water level above the front one, per condition the two levels, their difference
// and the pressure, and, when the condition has a water pressure, its distribution
// figure and the table of its pieces.
#include <algorithm>
#include <exception>
#include <vector>

#include "calc/stability/residual_water.h"
#include "report/chapter_entries.h"
#include "report/chapters/pressure_piece_rows.h"
#include "report/chapters/result_objects.h"
#include "report/figures/zu_wp.h"
#include "report/print_writer.h"
#include "report/report_state.h"

namespace kelpo {
namespace {

constexpr const char* kKey = "安定計算_残留水圧";
constexpr long kMaxPieces = 10;
constexpr double kNone = 0.001;

struct AntWpCase {
    bool Collected = false;
    double ELLWL = 0; // front water level (m)
    double ELRWL = 0; // rear water level (m)
    double DH = 0;    // ELRWL - ELLWL (m), negative when the rear level is lower
    double Gw = 0;    // unit weight of water (kN/m3)
    double Pw = 0;    // |DH| * Gw as the result holds it (kN/m2)
    std::vector<PieceRow> Detail;
    double P = 0; // resultant (kN/m)
    double M = 0; // its moment about the bottom of the range (kN·m/m)
    double H1 = 0; // bottom of the stem's range (m)

    // The pressure that acts: a rear level not above the front one gives none, so
    // nothing of |DH| * Gw is printed for it.
    double ActingPressure() const { return DH > kNone ? Pw : 0.0; }
};

// Module result table, filled by the entry before any section.
struct AntWpTable {
    double Kh = 0;
    bool Flag = true; // true: whole wall (stability), false: stem
    AntWpCase Cases[2];
    const AntWpCase& Case(long c) const { return Cases[c - 1]; }
};

AntWpCase CollectCase(bool flag, long c)
{
    const auto& ref = flag ? Globals().ResRWp[c] : Globals().ResTateRWp[c];
    const clsRWp& rwp = Required(ref, flag ? "残留水圧の計算結果" : "たて壁の残留水圧の計算結果");
    AntWpCase out;
    out.ELLWL = rwp.ELLWL;
    out.ELRWL = rwp.ELRWL;
    out.DH = rwp.DH;
    out.Gw = rwp.Gw;
    out.Pw = rwp.Pw;
    out.Detail = CopyPieceRows(rwp.Pressure, kMaxPieces);
    out.P = rwp.Pressure.p();
    out.M = rwp.Pressure.M();
    if (!flag)
        out.H1 = KeijyoInput().H1;
    out.Collected = true;
    return out;
}

void WriteAntWpTable(const AntWpTable& t, long c)
{
    const AntWpCase& cs = t.Case(c);
    SectionWriter w(kKey);
    w.Figure(MakeZuWp(t.Flag, c, 125, 90), 2);
    PagedTable table;
    table.HeaderFirst = 8;
    table.HeaderLast = 12;
    table.Separator = 16;
    table.Closing = 19;
    table.EndLine = 17;
    table.PrintRow = [&](long k) { PrintPieceRow(w, cs.Detail[static_cast<std::size_t>(k - 1)], k, 13); };
    table.PrintTotals = [&] { w.Filled(18, {cs.P, cs.M}); };
    table.HeaderWhenEmpty = false;
    PrintPagedTable(w, static_cast<long>(cs.Detail.size()), table);
}

// A front level below the stem base cuts the triangle of the pressure at the base:
// the stem's table ends at a smaller intensity than pw, worked out here.
void WriteStemBasePressure(const AntWpCase& cs)
{
    double p = 0;
    for (const PieceRow& r : cs.Detail)
        p = std::max(p, r.p);
    SectionWriter w(kKey);
    w.Begin(PageStart::Continue, 1, 4);
    w.Fixed(21);
    w.Blank(1);
    w.Filled(22, {cs.Pw, cs.ELRWL, cs.H1, cs.DH, p});
    w.Fixed(23);
}

void WriteAntWpCase(const AntWpTable& t, long c)
{
    const AntWpCase& cs = t.Case(c);
    {
        SectionWriter w(kKey);
        if (c == 1) {
            w.Begin(PageStart::NewPage);
            w.Fixed(1);
            if (SeismicDesigned(t.Kh)) {
                w.Blank(1);
                w.Fixed(2);
            }
        } else {
            if (t.Case(1).ActingPressure() > kNone)
                w.Begin(PageStart::NewPage);
            else
                w.Begin(PageStart::Continue, 1);
            w.Fixed(3);
        }
        w.Blank(1);
        w.Filled(4, {cs.ELRWL, cs.ELLWL, cs.DH});
        w.Blank(1);
        if (cs.ActingPressure() > kNone) {
            w.Fixed(5);
            w.Blank(1);
            w.Filled(6, {cs.Gw, cs.DH, cs.Pw});
        } else {
            // No residual water pressure in this condition: say so instead of a
            // pressure formula.
            w.Fixed(7);
        }
    }
    if (!(cs.ActingPressure() > kNone))
        return;
    if (!t.Flag && cs.Detail.empty()) {
        // Both water levels stand below the stem base: the stem carries no water
        // pressure, and an empty figure would say nothing. Say so instead.
        SectionWriter w(kKey);
        w.Begin(PageStart::Continue, 1);
        w.Fixed(20);
        return;
    }
    if (!t.Flag && cs.ELLWL < cs.H1)
        WriteStemBasePressure(cs);
    WriteAntWpTable(t, c);
}

} // namespace

bool WriteAntWp(bool chapterFlag)
{
    return RunChapterEntry(kLinesPerPageResults, [chapterFlag] {
        AntWpTable t;
        t.Kh = JyokenInput().Kh;
        t.Flag = chapterFlag;
        t.Cases[0] = CollectCase(chapterFlag, 1);
        // The seismic condition is collected only when it is designed; a failure in
        // it leaves the normal condition printed before the entry fails.
        std::exception_ptr seismicFailure;
        if (SeismicDesigned(t.Kh)) {
            try {
                t.Cases[1] = CollectCase(chapterFlag, 2);
            } catch (const std::exception&) {
                seismicFailure = std::current_exception();
            }
        }
        const bool seismic = t.Case(2).Collected;
        if (t.Case(1).DH > kNone || (seismic && t.Case(2).DH > kNone)) {
            WriteAntWpCase(t, 1);
            if (seismic)
                WriteAntWpCase(t, 2);
        }
        if (seismicFailure)
            std::rethrow_exception(seismicFailure);
    });
}

} // namespace kelpo

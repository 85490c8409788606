// 安定計算: the load summary and the checks of every load case: overturning
// ("安定計算_転倒照査"), sliding ("安定計算_滑動照査(1)" without, "(2)" with the passive
// resistance of the front soil) and the ground reaction ("安定計算_地盤反力度").
#include <cmath>
#include <exception>
#include <vector>

#include "calc/stability/antei.h"
#include "report/chapter_entries.h"
#include "report/chapters/load_summary.h"
#include "report/chapters/overturning_reading.h"
#include "report/chapters/result_objects.h"
#include "report/print_writer.h"
#include "report/report_state.h"

namespace kelpo {
namespace {

struct AnteiCase {
    LoadSummaryCase Summary; // title, items and the sums V, h, Mx, My
    long Stat = 1;           // 1 normal, 2 seismic condition
    double E = 0;
    double Ea = 0;
    double EaDivisor = 0; // n of Ea = B / n
    double X1 = 0;
    double B = 0;
    double Myu = 0;
    double C = 0;
    double Fk = 0;
    double Fak = 0;
    OverturningReading Overturning = OverturningReading::Compared;
    double Margin = 0;   // ea / e to two decimals, as the overturning verdict takes it
    double Required = 0; // the margin the verdict requires
    Verdict Ft;
    Verdict FkMark;
    double Pp = 0;
    long Keijyo = 0;
    bool OnBase = true; // the calculation's own test: some reaction holds the wall
    double p1 = 0;
    double p2 = 0;
    double Pa = 0;
    double Bx = 0;
    Verdict P1;
    Verdict P2;
    Verdict Reaction; // both edges
};

// Module result table, filled by the entry before any section.
struct AnteiTable {
    long CaseCount = 0;
    long IsPp = 1;
    bool WithKey = false; // the shear-key chapter checks sliding again with the key
    std::vector<AnteiCase> Cases;
    const AnteiCase& Case(long c) const { return Cases[static_cast<std::size_t>(c - 1)]; }
};

AnteiCase CollectCase(long c)
{
    const clsAntei& a = Required(Globals().ResAntei[static_cast<int>(c)], "安定計算の結果");
    AnteiCase out;
    out.Summary.Title = a.Title;
    out.Summary.Items = CopyLoadItems(a.Kajyu);
    out.Summary.V = a.V;
    out.Summary.h = a.h;
    out.Summary.Mx = a.Mx;
    out.Summary.My = a.My;
    out.Stat = a.Stat;
    out.E = a.E;
    out.X1 = a.X1;
    out.B = a.B;
    out.Ea = a.Ea;
    out.EaDivisor = a.B / a.Ea;
    if (!std::isfinite(out.EaDivisor))
        throw ReportFailure("許容偏心量が 0 です。");
    out.Myu = a.Myu;
    out.C = a.C;
    out.Fk = a.Fk;
    out.Fak = a.Fak;
    out.Overturning = ReadOverturning(a);
    out.Margin = a.Ft;
    out.Required = a.Fat;
    out.Ft = UpperLimitVerdict(a.HanteiFt, a.E, a.Ea);
    out.FkMark = LowerLimitVerdict(a.HanteiFk);
    out.Pp = a.Pp;
    out.Keijyo = a.Keijyo;
    out.OnBase = a.ResultantOnBase();
    out.p1 = a.p1;
    out.p2 = a.p2;
    out.Pa = a.Pa;
    out.Bx = a.Bx;
    out.P1 = UpperLimitVerdict(a.HanteiP1);
    out.P2 = UpperLimitVerdict(a.HanteiP2);
    out.Reaction = UpperLimitVerdict(a.HanteiP1 && a.HanteiP2);
    return out;
}

// The overturning check says what the verdict decides: on the toe side |e| against
// ea; for e past ea that the rounded margin still passes, the margin against the
// required factor; a resultant on the heel side or off the base in a sentence.
void WriteOverturnCheck(const AnteiCase& cs)
{
    const bool byRounding = cs.Overturning == OverturningReading::ByRounding;
    SectionWriter w("安定計算_転倒照査");
    w.Begin(PageStart::Continue, 1, (byRounding ? 5 : 4) + kResultantPositionLines);
    w.Fixed(1);
    w.Blank(1);
    switch (cs.Overturning) {
    case OverturningReading::Compared:
        // The signed eccentricity, then its magnitude against the allowable.
        w.Filled(2, {cs.E, std::fabs(cs.E), cs.EaDivisor, cs.Ea}, {cs.Ft.Sign, cs.Ft.Word});
        break;
    case OverturningReading::ByRounding:
        w.Filled(10, {cs.E, std::fabs(cs.E), cs.EaDivisor, cs.Ea});
        w.Filled(11, {cs.Ea, std::fabs(cs.E), cs.Margin, cs.Required}, {cs.Ft.Word});
        break;
    case OverturningReading::HeelSide:
        w.Filled(12, {cs.E}, {cs.Ft.Word});
        break;
    case OverturningReading::OffBase:
        w.Filled(13, {cs.E, cs.B / 2}, {cs.Ft.Word});
        break;
    }
    w.Blank(1);
    WriteResultantPosition(w, 3, cs.B, cs.X1, cs.E, cs.Summary);
}

// The sliding factor is (c·Bx + ΣV·μ [+ 0.5·Pp]) / |ΣH|: the width of the reaction
// and the magnitude of the horizontal sum are printed, so the printed formula
// gives the printed factor.
// Without a horizontal force (below the 0.01 at which the factor is taken as 99.99)
// there is no fraction to print: one line says so, with the factor and its verdict.
// A wall with a shear key has its sliding checked again in the key's chapter; a
// line after the check says so, so that its verdict is not read as the last word.
void WriteSlidingCheck(const AnteiCase& cs, long isPp, bool withKey)
{
    const double absH = std::fabs(cs.Summary.h);
    const bool pushed = absH >= kSlidingForce;
    const long keyLines = withKey ? 2 : 0;
    if (isPp == 1) {
        SectionWriter w("安定計算_滑動照査(1)");
        w.Begin(PageStart::Continue, 1, (pushed ? 5 : 3) + keyLines);
        w.Filled(1, {});
        w.Blank(1);
        if (!pushed) {
            w.Filled(5, {cs.Fk, cs.Fak}, {cs.FkMark.Sign, cs.FkMark.Word});
        } else {
            w.Filled(2, {cs.Summary.V, cs.Myu, cs.C, cs.Bx});
            w.Filled(3, {cs.Fk, cs.Fak}, {cs.FkMark.Sign, cs.FkMark.Word});
            w.Filled(4, {absH});
        }
        if (withKey) {
            w.Blank(1);
            w.Fixed(6);
        }
    } else {
        SectionWriter w("安定計算_滑動照査(2)");
        w.Begin(PageStart::Continue, 1, (pushed ? 9 : 7) + keyLines);
        w.Filled(1, {});
        w.Blank(1);
        w.Filled(2, {});
        w.Filled(3, {});
        w.Filled(4, {});
        w.Blank(1);
        if (!pushed) {
            w.Filled(8, {cs.Fk, cs.Fak}, {cs.FkMark.Sign, cs.FkMark.Word});
        } else {
            w.Filled(5, {cs.Summary.V, cs.Myu, cs.C, cs.Bx, cs.Pp});
            w.Filled(6, {cs.Fk, cs.Fak}, {cs.FkMark.Sign, cs.FkMark.Word});
            w.Filled(7, {absH});
        }
        if (withKey) {
            w.Blank(1);
            w.Fixed(9);
        }
    }
}

// Each reaction faces the allowable value on a line of its own, both with their unit.
void WriteReactionAgainstAllowable(SectionWriter& w, long line, double p, double pa, const Verdict& v)
{
    w.Filled(line, {p, pa}, {v.Sign, v.Word});
}

// A blank line between a reaction's formula and its comparisons.
void WriteReactionsAgainstAllowable(SectionWriter& w, const AnteiCase& cs, bool toe, bool heel)
{
    w.Blank(1);
    if (toe)
        WriteReactionAgainstAllowable(w, 19, cs.p1, cs.Pa, cs.P1);
    if (heel)
        WriteReactionAgainstAllowable(w, 20, cs.p2, cs.Pa, cs.P2);
}

void WriteReactionCheck(const AnteiCase& cs)
{
    const bool beyondEdge = !cs.OnBase;
    // The heading, the reaction's formula (one line beyond an edge, three for the
    // trapezoid and its two comparisons after a blank, nine for a triangle with its
    // comparison) and the three closing notes with their blanks.
    const long formulaLines = beyondEdge ? 1 : cs.Keijyo == 0 ? 6 : 9;
    SectionWriter w("安定計算_地盤反力度");
    w.Begin(PageStart::Continue, 1, 2 + formulaLines + 6);
    w.Fixed(1);
    w.Blank(1);
    if (beyondEdge) {
        // The resultant at or beyond an edge of the base, or with a contact too narrow
        // to carry it (the calculation's own test): no reaction holds the wall, so no
        // reaction formula is printed.
        w.Filled(18, {}, {cs.Reaction.Word});
    } else if (cs.Keijyo == 0) {
        w.Filled(2, {cs.Summary.V, cs.E});
        w.Fixed(3);
        w.Filled(4, {cs.B, cs.B});
        WriteReactionsAgainstAllowable(w, cs, true, true);
    } else if (cs.Keijyo == 1) {
        w.Filled(5, {cs.Summary.V});
        w.Filled(6, {cs.p1});
        w.Filled(7, {cs.B, cs.E});
        WriteReactionsAgainstAllowable(w, cs, true, false);
        w.Blank(1);
        w.Fixed(8);
        w.Blank(1);
        w.Filled(9, {cs.X1, cs.Bx});
    } else {
        w.Fixed(10);
        w.Blank(1);
        w.Filled(11, {cs.Summary.V});
        w.Filled(12, {cs.p2});
        w.Filled(13, {cs.B, cs.E});
        WriteReactionsAgainstAllowable(w, cs, false, true);
        w.Blank(1);
        w.Filled(14, {cs.B, cs.X1, cs.Bx});
    }
    for (long k = 15; k <= 17; ++k) {
        w.Blank(1);
        w.Fixed(k);
    }
}

void WriteCase(const AnteiTable& t, long c)
{
    const AnteiCase& cs = t.Case(c);
    WriteLoadSummary("安定計算_外力集計", t.CaseCount, cs.Summary, c);
    WriteOverturnCheck(cs);
    WriteSlidingCheck(cs, t.IsPp, t.WithKey);
    WriteReactionCheck(cs);
}

} // namespace

bool WriteAntAntei()
{
    return RunChapterEntry(kLinesPerPageResults, [] {
        AnteiTable t;
        t.CaseCount = Globals().AnteiCount;
        t.IsPp = JyokenInput().IsPp;
        const auto& key = Globals().InpTokki;
        t.WithKey = key && key->IsTokki == 1;
        // Every case is copied before anything is printed. A failure in a case of
        // the normal condition leaves the module's part empty; one in a later case
        // (a seismic one, or one whose result is missing) still lets the cases
        // copied before it be printed before the entry fails.
        std::exception_ptr seismicFailure;
        for (long c = 1; c <= t.CaseCount; ++c) {
            try {
                t.Cases.push_back(CollectCase(c));
            } catch (const std::exception&) {
                const auto& ref = Globals().ResAntei[static_cast<int>(c)];
                if (ref && ref->Stat == 1)
                    throw;
                seismicFailure = std::current_exception();
                break;
            }
        }
        for (long c = 1; c <= static_cast<long>(t.Cases.size()); ++c)
            WriteCase(t, c);
        if (seismicFailure)
            std::rethrow_exception(seismicFailure);
    });
}

} // namespace kelpo

// 設計条件, second part: allowable bearing capacity, passive resistance of the front
// soil, materials, earth-pressure method, other external loads and the conditions of
// the section-stress checks.
#include "report/chapter_entries.h"

#include <vector>

#include "calc/stability/bearing_capacity.h"
#include "model/globals.h"
#include "report/chapter_conditions_loads.h"
#include "report/required_object.h"
#include "report/print_writer.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

// The inputs (and the bearing-capacity result of the formula case) of the second
// part, copied before anything is written.
struct GroundConditions {
    CInpJyoken Jyoken;
    CInpQa Qa;
    CQa ResQa;            // only when Qa.Siji is not 1
    CInpZairyo Zairyo;
    CInpSpMethod Method;
    // The two values depend on Method.DeltaSW, and they are printed only when Method.Method is 1.
    double DeltaNormal = 0;
    double DeltaSeismic = 0;
    std::vector<OtherLoadRow> Loads;
};

// Collects everything by value before the first SectionWriter exists, so a failure here leaves no
// half-written section behind.
GroundConditions GatherGroundConditions()
{
    ProgramRecord& g = Globals();
    GroundConditions v;
    v.Jyoken = Required(g.InpJyoken, "InpJyoken");
    v.Qa = Required(g.InpQa, "InpQa");
    // With Siji 1 the input itself holds Qa and Qae, so a missing result must not fail the
    // chapter. WriteJyoken2 has to branch on the same test, or it would print a ResQa that was
    // never filled.
    if (v.Qa.Siji != 1)
        v.ResQa = Required(g.ResQa, "ResQa");
    v.Zairyo = Required(g.InpZairyo, "InpZairyo");
    v.Method = Required(g.InpSpMethod, "InpSpMethod");
    // DeltaSW 1 derives both values from the soil's Fai: 30 gives 20 for normal and 15 for
    // seismic. The factors must stay floating point, since 2 / 3 and 1 / 2 in integers would both
    // be 0. Any other DeltaSW takes the two entered values.
    if (v.Method.DeltaSW == 1) {
        v.DeltaNormal = 2.0 / 3.0 * v.Zairyo.Fai;
        v.DeltaSeismic = 1.0 / 2.0 * v.Zairyo.Fai;
    } else {
        v.DeltaNormal = v.Method.Delta1;
        v.DeltaSeismic = v.Method.Delta2;
    }
    // Too many loads or a missing one throws here, still ahead of all printing.
    v.Loads = OtherLoadRows(Required(g.InpSonota, "InpSonota").Gairyoku);
    return v;
}

void WriteGivenBearingCapacity(const CInpQa& qa)
{
    SectionWriter w("設計条件_許容支持力度(1)");
    w.Begin(PageStart::Continue, 1);
    for (long k = 1; k <= 4; ++k)
        w.Fixed(k);
    w.Filled(5, {qa.Qa});
    w.Fixed(6);
    w.Filled(7, {qa.Qae});
    w.Fixed(8);
}

// Prints both results with the numbers put into their formulas. All values come from the result r
// except fai, which the caller passes from the input.
void WriteFormulaBearingCapacity(const CQa& r, double fai)
{
    const std::vector<double> formula{r.C, r.Nc, r.G1, r.B, r.Nr, r.G2, r.Df, r.Nq};
    SectionWriter w("設計条件_許容支持力度(2)");
    w.Begin(PageStart::NewPage);
    for (long k = 1; k <= 3; ++k) {
        w.Fixed(k);
        w.Blank(1);
    }
    w.Fixed(4);
    w.Fixed(5);
    w.Fixed(6);
    w.Blank(1);
    w.Fixed(7);
    w.Filled(8, formula);
    w.Fixed(9);
    w.Blank(1);
    w.Filled(10, {r.Qa});
    w.Blank(1);
    w.Fixed(11);
    w.Blank(1);
    w.Fixed(12);
    w.Fixed(13);
    w.Fixed(14);
    w.Blank(1);
    w.Fixed(15);
    w.Filled(16, formula);
    w.Fixed(17);
    w.Blank(1);
    w.Filled(18, {r.Qae});
    for (long k = 19; k <= 25; ++k) {
        w.Blank(1);
        w.Fixed(k);
    }
    w.Filled(26, {fai, r.Nc, r.Nr, r.Nq});
    w.Blank(1);
    w.Fixed(27);
    w.Blank(1);
    w.Fixed(28);
}

void WritePassiveResistance(const CInpJyoken& j)
{
    SectionWriter w("設計条件_受働抵抗");
    w.Begin(PageStart::NewPage);
    w.Fixed(1);
    w.Blank(1);
    if (j.IsPp == 1) {
        w.Fixed(2);
        return;
    }
    w.Filled(3, {j.D});
    w.Blank(1);
    w.Fixed(4);
}

void WriteMaterials(const CInpZairyo& z)
{
    SectionWriter w("設計条件_材料");
    w.Begin(PageStart::Continue, 1);
    for (long k = 1; k <= 4; ++k)
        w.Fixed(k);
    // Each pair takes a filled line and the fixed line after it: k = 1 uses 5 and 6, k = 5 uses 13
    // and 14, so the text goes on at 15. Another pair would need the template and the later
    // numbers moved too.
    const double soil[5][2] = {{z.Gs, z.Gsf}, {z.Gsat, z.Gsatf}, {z.Gsd, z.Gsdf}, {z.Fai, z.Faif}, {z.C, z.Cf}};
    for (long k = 1; k <= 5; ++k) {
        w.Filled(2 * k + 3, {soil[k - 1][0], soil[k - 1][1]});
        w.Fixed(2 * k + 4);
    }
    w.Blank(1);
    w.Fixed(15);
    w.Blank(1);
    w.Filled(16, {z.Gc});
    w.Blank(1);
    w.Filled(17, {z.Sck});
    w.Blank(1);
    for (long k = 18; k <= 20; ++k)
        w.Fixed(k);
    const double allowable[3][2] = {{z.Sca, z.Scae}, {z.Scat, z.Scate}, {z.Tca, z.Tcae}};
    for (long k = 1; k <= 3; ++k) {
        w.Filled(2 * k + 19, {allowable[k - 1][0], allowable[k - 1][1]});
        w.Fixed(2 * k + 20);
    }
    w.Blank(1);
    w.Fixed(27);
    w.Blank(1);
    w.Filled(28, {z.Gw});
}

void WriteEarthPressureMethod(const GroundConditions& v)
{
    SectionWriter w("設計条件_適用土圧公式");
    w.Begin(PageStart::Continue, 1);
    w.Fixed(1);
    w.Blank(1);
    if (v.Method.Method != 1) {
        w.Fixed(20);
        return;
    }
    if (v.Method.DeltaSW == 1) {
        w.Fixed(2);
        w.Blank(1);
        for (long k = 3; k <= 5; ++k)
            w.Fixed(k);
        w.Filled(6, {v.DeltaNormal});
        w.Fixed(7);
        w.Filled(8, {v.DeltaSeismic});
        w.Fixed(9);
        return;
    }
    w.Fixed(10);
    w.Blank(1);
    w.Fixed(11);
    w.Blank(1);
    for (long k = 12; k <= 14; ++k)
        w.Fixed(k);
    w.Filled(15, {v.DeltaNormal});
    w.Fixed(16);
    w.Filled(17, {v.DeltaSeismic});
    w.Fixed(18);
}

void WriteOtherLoads(const std::vector<OtherLoadRow>& rows)
{
    SectionWriter w("設計条件_その他外力");
    w.Begin(PageStart::NewPage);
    w.Fixed(1);
    w.Blank(1);
    for (long k = 3; k <= 7; ++k)
        w.Fixed(k);
    const long n = static_cast<long>(rows.size());
    for (long r = 1; r <= n; ++r) {
        const OtherLoadRow& row = rows[static_cast<size_t>(r - 1)];
        // The first value is the row's number, counted from 1; it goes through the numeric list
        // and is therefore cast to double.
        w.Filled(8, {static_cast<double>(r), row.Pv, row.Ph, row.X, row.y}, {row.Name, row.Application});
        if (r < n)
            w.Fixed(9);
    }
    w.Fixed(10);
}

void WriteStressConditions()
{
    SectionWriter w("設計条件_応力度照査");
    w.Begin(PageStart::NewPage);
    w.Fixed(1);
    w.Blank(1);
    w.Fixed(2);
    w.Blank(1);
    for (long k = 3; k <= 5; ++k)
        w.Fixed(k);
    w.Blank(1);
    for (long k = 6; k <= 8; ++k)
        w.Fixed(k);
    for (long k = 9; k <= 17; ++k) {
        w.Blank(1);
        w.Fixed(k);
    }
}

} // namespace

// Gathers first, then writes the sections in their printed order. Several sections continue on the
// page of the one before, so moving a call changes the page layout as well.
bool WriteJyoken2()
{
    return RunChapterEntry(kLinesPerPageConditions, [] {
        const GroundConditions v = GatherGroundConditions();
        if (v.Qa.Siji == 1)
            WriteGivenBearingCapacity(v.Qa);
        else
            WriteFormulaBearingCapacity(v.ResQa, v.Qa.Fai);
        WritePassiveResistance(v.Jyoken);
        WriteMaterials(v.Zairyo);
        WriteEarthPressureMethod(v);
        if (!v.Loads.empty())
            WriteOtherLoads(v.Loads);
        WriteStressConditions();
    });
}

} // namespace kelpo

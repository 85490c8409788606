// 突起の照査: the shear key's dimensions and shear-plane parameters, then per load
// case the sliding check with the key and the stress check of the key's root.
#include "report/chapter_entries.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/stability/antei.h"
#include "calc/stability/stress.h"
#include "calc/stability/tokki.h"
#include "model/globals.h"
#include "report/chapters/stress_check_lines.h"
#include "report/chapters/stress_row.h"
#include "report/required_object.h"
#include "report/print_writer.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

// Section depth of the key's root (mm) from its width (m).
constexpr double kMillimetresPerMetre = 1000;

// One load case of the check, copied before anything is written.
struct TokkiCase {
    std::string Title;
    CTokki Key;
    CStress Stress;
};

std::vector<TokkiCase> GatherTokkiCases()
{
    ProgramRecord& g = Globals();
    if (g.AnteiCount < 1 || g.AnteiCount > 4)
        throw ReportFailure("突起を照査する荷重ｹｰｽがありません。");
    std::vector<TokkiCase> cases;
    for (long i = 1; i <= g.AnteiCount; ++i) {
        const clsAntei& antei = Required(g.ResAntei(i), "ResAntei");
        CTokki& key = Required(g.ResTokki(i), "ResTokki");
        cases.push_back({antei.Title, key, *key.Stress()});
    }
    return cases;
}

void WriteTokkiSpec(const CInpTokki& t)
{
    SectionWriter w("突起_突起諸元");
    w.Begin(PageStart::FirstOfChapter);
    w.Fixed(1);
    w.Blank(2);
    w.Fixed(2);
    w.Blank(2);
    const double values[6] = {t.X, t.B, t.h, t.Fai, t.C, t.Myu};
    for (long k = 3; k <= 8; ++k) {
        w.Filled(k, {values[k - 3]});
        w.Blank(k < 8 ? 1 : 2);
    }
    w.Fixed(9);
    w.Blank(1);
    for (long k = 10; k <= 12; ++k)
        w.Fixed(k);
    w.Blank(2);
    w.Fixed(13);
    w.Blank(1);
    for (long k = 14; k <= 16; ++k)
        w.Fixed(k);
}

// A filled line with a value, its limit and the verdict marks.
void FilledCheck(SectionWriter& w, long k, double value, double limit, const Verdict& verdict)
{
    w.Filled(k, {value, limit}, {verdict.Sign, verdict.Word});
}

// The reaction at the key and the reactions on the two planes, and from them the
// resistance: each from the printed values above it.
void WriteResistance(SectionWriter& w, const CTokki& k)
{
    w.Fixed(25);
    w.Filled(26, {k.Q1, k.Q2, k.Q1, k.Bd, k.L1, k.Q3});
    w.Blank(1);
    w.Filled(27, {k.Q1, k.Q3, k.L1, k.R1});
    w.Filled(28, {k.Q2, k.Q3, k.L2, k.R2});
    w.Blank(1);
    w.Fixed(29);
    w.Filled(30, {k.R1, k.Fai, k.R2, k.Myu, k.C, k.L1, k.Hk});
}

// The edges of the key's root: the force the key takes pushes its front face (toward
// the toe) toward the heel, so a positive moment stretches the front face and
// compresses the back face (+M/Z). Without axial force one edge is always compressed
// and the other stretched, unless the moment is zero.
constexpr EdgeLines kBackFace{19, 31, 0, 0};
constexpr EdgeLines kFrontFace{32, 20, 0, 33};
constexpr long kFacesLegend = 34;
constexpr ShearLines kShearLines{21, 22, 35, 23, 36};
constexpr long kToleranceNote = 37;

void WriteTokkiCheck(const TokkiCase& c, bool withTitle, double keyWidth)
{
    const CTokki& k = c.Key;
    const StressRow stress = CopyStressRow(c.Stress);
    const double depth = keyWidth * kMillimetresPerMetre;
    SectionWriter w("突起_照査結果");
    w.Begin(PageStart::NewPage);
    if (withTitle) {
        w.Filled(1, {}, {c.Title});
        w.Blank(1);
    }
    const double plane[7] = {k.Ho(), k.Q1, k.Q2, k.Q3, k.Bd, k.L1, k.L2};
    for (long line = 2; line <= 8; ++line) {
        w.Filled(line, {plane[line - 2]});
        w.Blank(1);
    }
    WriteResistance(w, k);
    w.Blank(2);
    w.Fixed(9);
    w.Blank(1);
    if (k.Ho() > kSlidingForceOnKey) {
        w.Filled(10, {k.Hk});
        FilledCheck(w, 11, k.Fk, k.Fka, LowerLimitVerdict(k.HanteiFk, k.Fk, k.Fka));
        w.Filled(12, {k.Ho()});
    } else {
        // No horizontal force: no fraction, one line with the factor taken as 99.99.
        FilledCheck(w, 24, k.Fk, k.Fka, LowerLimitVerdict(k.HanteiFk, k.Fk, k.Fka));
    }
    w.Blank(2);
    w.Fixed(13);
    w.Blank(1);
    w.Filled(14, {k.Ht});
    w.Blank(1);
    w.Filled(15, {k.Mt});
    w.Blank(1);
    w.Filled(16, {k.Mt});
    w.Fixed(17);
    w.Filled(18, {depth});
    w.Blank(1);
    w.Fixed(kFacesLegend);
    w.Blank(1);
    WriteEdgeStresses(w, stress, kBackFace, kFrontFace, 1, kToleranceNote);
    w.Blank(1);
    WriteShearCheck(w, stress, kShearLines, k.Ht, depth, kToleranceNote);
}

} // namespace

bool WriteTokki()
{
    return RunChapterEntry(kLinesPerPageResults, [] {
        const CInpTokki t = Required(Globals().InpTokki, "InpTokki");
        // Without a key the calculation makes no key checks: whatever the store
        // holds is of an earlier run.
        if (t.IsTokki == 0)
            throw ReportFailure("擁壁に突起がありません。");
        const std::vector<TokkiCase> cases = GatherTokkiCases();
        WriteTokkiSpec(t);
        for (const TokkiCase& c : cases)
            WriteTokkiCheck(c, cases.size() > 1, t.B);
    });
}

} // namespace kelpo

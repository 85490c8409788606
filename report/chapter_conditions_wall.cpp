// 設計条件, first part: design title, wall shape and water levels, embankment and
// surcharge, seismic coefficient and stability conditions. Everything printed is
// design input.
#include "report/chapter_entries.h"

#include "model/globals.h"
#include "report/required_object.h"
#include "report/figures/zu_keijyo.h"
#include "report/figures/zu_morido.h"
#include "report/print_writer.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

// Frame of the two shape figures (mm).
constexpr double kFigureWidth = 120;
constexpr double kFigureHeight = 100;

// The inputs of the first part, copied before anything is written.
struct WallConditions {
    CInpJyoken Jyoken;
    CInpKeijyo Keijyo;
    CInpMorido Morido;
    double EaNormal = 0;  // allowable eccentricity B / n, normal
    double EaSeismic = 0; // the same, seismic
};

// Copies the inputs and works out the two allowable eccentricities, so a zero divisor is reported
// before any section is begun.
WallConditions GatherWallConditions()
{
    ProgramRecord& g = Globals();
    WallConditions v{Required(g.InpJyoken, "InpJyoken"), Required(g.InpKeijyo, "InpKeijyo"),
                     Required(g.InpMorido, "InpMorido")};
    // Both divisors are tested ahead of the divisions below; a zero in either one stops the
    // chapter.
    if (v.Jyoken.N == 0 || v.Jyoken.Ne == 0)
        throw ReportFailure("許容偏心量 B/n の n が 0 です。");
    // The base width is the sum of the four parts: 0.5 + 0.3 + 0.2 + 2.0 gives 3.0, and with N = 6
    // and Ne = 3 the limits are 0.5 and 1.0.
    const double b = v.Keijyo.B1 + v.Keijyo.B2 + v.Keijyo.B3 + v.Keijyo.B4;
    v.EaNormal = b / v.Jyoken.N;
    v.EaSeismic = b / v.Jyoken.Ne;
    return v;
}

void WriteShapeAndWater(const WallConditions& v)
{
    SectionWriter w("設計条件_条件");
    w.Begin(PageStart::FirstOfChapter);
    w.Fixed(1);
    w.Blank(2);
    w.Filled(2, {}, {v.Jyoken.Title});
    w.Blank(2);
    for (long k = 3; k <= 8; ++k) {
        w.Fixed(k);
        w.Blank(1);
    }
    w.Fixed(9);
    w.Figure(MakeZuKeijyo(kFigureWidth, kFigureHeight), 2);
    for (long k = 21; k <= 24; ++k)
        w.Fixed(k);
    w.Filled(25, {v.Keijyo.Hwf, v.Keijyo.Hwb});
    w.Fixed(26);
    w.Filled(27, {v.Keijyo.Hwfe, v.Keijyo.Hwbe});
    w.Fixed(28);
    w.Blank(1);
    w.Filled(29, {v.Keijyo.Hs});
}

void WriteEmbankment(const CInpMorido& m)
{
    SectionWriter w("設計条件_盛土");
    w.Begin(PageStart::NewPage);
    w.Fixed(1);
    w.Figure(MakeZuMorido(kFigureWidth, kFigureHeight), 2);
    if (m.Morido > 2) {
        w.Filled(13, {m.X1});
        w.Blank(1);
        w.Filled(14, {m.X2});
        w.Blank(1);
        w.Filled(15, {m.Ho});
        w.Blank(1);
        for (long k = 16; k <= 19; ++k)
            w.Fixed(k);
        w.Filled(20, {m.Q1, m.Q2, m.Q3});
        w.Fixed(21);
        w.Filled(22, {m.Q1e, m.Q2e, m.Q3e});
        for (long k = 23; k <= 27; ++k)
            w.Fixed(k);
        return;
    }
    // Only 1 has a fixed text; whatever else reaches this point prints N.
    if (m.Morido == 1)
        w.Fixed(3);
    else
        w.Filled(4, {m.N});
    w.Blank(1);
    for (long k = 5; k <= 8; ++k)
        w.Fixed(k);
    w.Filled(9, {m.X, m.Q});
    w.Fixed(10);
    w.Filled(11, {m.xe, m.Qe});
    w.Fixed(12);
}

void WriteStabilityConditions(const WallConditions& v)
{
    const CInpJyoken& j = v.Jyoken;
    SectionWriter w("設計条件_設計水平震度");
    w.Begin(PageStart::NewPage);
    w.Fixed(1);
    w.Blank(1);
    w.Filled(2, {j.Kh});
    w.Blank(1);
    for (long k = 3; k <= 6; ++k)
        w.Fixed(k);
    w.Filled(7, {j.N, v.EaNormal});
    w.Fixed(8);
    w.Filled(9, {j.Ne, v.EaSeismic});
    w.Fixed(10);
    w.Blank(1);
    w.Fixed(11);
    w.Blank(1);
    for (long k = 12; k <= 15; ++k)
        w.Fixed(k);
    w.Filled(16, {j.Fa});
    w.Fixed(17);
    w.Filled(18, {j.Fae});
    w.Fixed(19);
    w.Blank(1);
    w.Filled(20, {j.Myu});
    w.Blank(1);
    w.Filled(21, {j.CB});
}

} // namespace

// Gathering comes before the three writers, which read only the copy for their values; the figures
// are given just their frame size.
bool WriteJyoken1()
{
    return RunChapterEntry(kLinesPerPageConditions, [] {
        const WallConditions v = GatherWallConditions();
        WriteShapeAndWater(v);
        WriteEmbankment(v.Morido);
        WriteStabilityConditions(v);
    });
}

} // namespace kelpo

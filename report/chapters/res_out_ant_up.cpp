// 安定計算: the uplift along the base ("安定計算_浮力"), per condition a summary and,
// when the condition has an uplift, how its intensities at the toe and the heel are
// obtained, its distribution figure and the table of its pieces with their forces
// and moments about the toe.
#include <cmath>
#include <exception>
#include <vector>

#include "calc/stability/uplift.h"
#include "model/load_toolkit.h"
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
// The same intensity worked out along another road (kN/m²).
constexpr double kSameValue = 1e-9;

// The water of a condition as the calculation put it together, and the net
// intensities at the toe and the heel that the summed layer holds.
struct UpliftSteps {
    UpliftWater Water;
    double H1 = 0, H2 = 0, B1 = 0, B2 = 0, B4 = 0, Hs = 0;
    double Toe = 0;  // kN/m²
    double Heel = 0; // kN/m²
};

struct AntUpCase {
    bool Collected = false;
    std::vector<PieceRow> Detail;
    double P = 0; // net uplift (kN/m)
    double M = 0; // its moment about the toe (kN·m/m)
    UpliftSteps Steps;
};

// Module result table, filled by the entry before any section.
struct AntUpTable {
    double Kh = 0;
    AntUpCase Cases[2];
    const AntUpCase& Case(long c) const { return Cases[c - 1]; }
};

UpliftSteps CollectSteps(long c)
{
    const CInpKeijyo& k = KeijyoInput();
    UpliftSteps s;
    s.Water = UpliftWaterOf(k, ZairyoInput().Gw, static_cast<int>(c));
    s.H1 = k.H1;
    s.H2 = k.H2;
    s.B1 = k.B1;
    s.B2 = k.B2;
    s.Hs = k.Hs;
    s.B4 = k.B4;
    const colCalcLdQ& summed = Required(Required(Globals().ResUpLd[c], "揚圧力の荷重").Qd(), "揚圧力の荷重");
    s.Toe = Required(summed.Q(1), "揚圧力の荷重").QL;
    s.Heel = Required(summed.Q(summed.Count()), "揚圧力の荷重").QR;
    return s;
}

AntUpCase CollectCase(long c)
{
    const clsPressure& up = Required(Globals().ResUp[c], "揚圧力の計算結果");
    AntUpCase out;
    out.Detail = CopyPieceRows(up, kMaxPieces);
    out.P = up.p();
    out.M = up.M();
    out.Steps = CollectSteps(c);
    out.Collected = true;
    return out;
}

// Lines of the steps: the water pressure, the water weighing down in front and
// behind, the net intensities at the toe and the heel.
enum UpliftStepLine : long {
    kRule = 19,
    kUpToe = 20,
    kUpHeel = 21,
    kFrontOnBase = 22,
    kFrontOnSoil = 23,
    kFrontSpread = 24,
    kFrontWidthOnBase = 25,
    kFrontWidthOnSoil = 26,
    kBack = 27,
    kBackSpread = 28,
    kBackWidth = 29,
    kToeLessFront = 30,
    kToeBare = 31,
    kHeelLessBack = 32,
    kHeelBare = 33,
    kHeelLessFront = 34,
    kBeyondTheBase = 35,
    kLegend = 36,
    kFrontAtBase = 37,
    kFrontAtSoil = 38,
    kFrontAtWater = 39,
    kFrontLegend = 40,
    kFrontWaterLine = 41,
    kBackWaterLine = 42,
};

bool IsFrontStretch(UpliftStretch s) { return s == UpliftStretch::Toe || s == UpliftStretch::FrontFace; }

bool HasStretch(const UpliftWater& u, UpliftStretch stretch)
{
    for (const UpliftDownSegment& seg : u.Down)
        if (seg.Stretch == stretch)
            return true;
    return false;
}

// Where the distribution of the table bends, measured from the toe: the front face
// where the free water in front stands on it, the front face at the front water
// level and the back face at the back water level.
void WriteBreakPoints(SectionWriter& w, const UpliftSteps& s)
{
    const UpliftWater& u = s.Water;
    const bool toe = HasStretch(u, UpliftStretch::Toe);
    const bool frontFace = HasStretch(u, UpliftStretch::FrontFace);
    const bool backFace = HasStretch(u, UpliftStretch::BackFace);
    if (toe || frontFace) {
        if (u.Lev == s.H1)
            w.Filled(kFrontAtBase, {u.Xt});
        else
            w.Filled(u.Lev == s.Hs ? kFrontAtSoil : kFrontAtWater, {s.B1, u.Lev, s.H1, s.B2, s.H2, u.Xt});
        w.Fixed(kFrontLegend);
    }
    if (frontFace)
        w.Filled(kFrontWaterLine, {u.Xt, u.WFront, u.Xt + u.WFront});
    if (backFace)
        w.Filled(kBackWaterLine, {u.B, u.WBack, u.B - u.WBack});
}

// How the intensities at the toe and the heel come about, for a checker to redo.
void WriteUpliftSteps(SectionWriter& w, const UpliftSteps& s)
{
    const UpliftWater& u = s.Water;
    const double wf = u.Gw * u.Df;
    const double wb = u.Gw * u.Db;
    bool front = false; // the front water weighs on the base
    bool back = false;  // the back water weighs on the back face
    for (const UpliftDownSegment& seg : u.Down) {
        front = front || (IsFrontStretch(seg.Stretch) && seg.Left != 0);
        back = back || (seg.Stretch == UpliftStretch::BackFace && seg.Right != 0);
    }
    w.Blank(1);
    w.Fixed(kRule);
    w.Filled(kUpToe, {u.Gw, u.Hwf, u.UpToe()});
    w.Filled(kUpHeel, {u.Gw, u.Hwb, u.UpHeel()});
    if (front) {
        // The free water in front stands on the top of the base or on the front soil.
        const bool onBase = u.Lev == s.H1;
        w.Filled(onBase ? kFrontOnBase : kFrontOnSoil, {u.Gw, u.Hwf, u.Lev, wf});
        w.Filled(kFrontSpread, {u.Xt});
        w.Filled(onBase ? kFrontWidthOnBase : kFrontWidthOnSoil, {u.Hwf, u.Lev, s.B2, s.H2, u.WFront});
    }
    if (back) {
        w.Filled(kBack, {u.Gw, u.Hwb, s.H1, wb});
        w.Fixed(kBackSpread);
        w.Filled(kBackWidth, {u.Hwb, s.H1, s.B4, s.H2, u.WBack});
    }
    if (front || back)
        w.Fixed(kLegend);

    // The water weighing on each end: the first and the last segment of the layer.
    const UpliftDownSegment none;
    const UpliftDownSegment& first = u.Down.empty() ? none : u.Down.front();
    const UpliftDownSegment& last = u.Down.empty() ? none : u.Down.back();
    const bool toeLoaded = IsFrontStretch(first.Stretch) && first.Left != 0;
    const bool heelLoaded = last.Right != 0;
    const double heelLoad = last.Stretch == UpliftStretch::BackFace ? wb : wf;
    // Water above the crest spreads its weight wider than the base, so that the summed
    // layer no longer begins at the toe: the ends are then those of the table alone.
    const bool ends = std::fabs(u.UpToe() - (toeLoaded ? wf : 0) - s.Toe) <= kSameValue &&
                      std::fabs(u.UpHeel() - (heelLoaded ? heelLoad : 0) - s.Heel) <= kSameValue;
    if (!ends) {
        w.Fixed(kBeyondTheBase);
    } else {
        if (toeLoaded)
            w.Filled(kToeLessFront, {u.UpToe(), wf, s.Toe});
        else
            w.Filled(kToeBare, {s.Toe});
        if (!heelLoaded)
            w.Filled(kHeelBare, {s.Heel});
        else
            w.Filled(last.Stretch == UpliftStretch::BackFace ? kHeelLessBack : kHeelLessFront,
                     {u.UpHeel(), heelLoad, s.Heel});
    }
    WriteBreakPoints(w, s);
}

void WriteAntUpTable(const AntUpTable& t, long c)
{
    const AntUpCase& cs = t.Case(c);
    SectionWriter w(kKey);
    WriteUpliftSteps(w, cs.Steps);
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

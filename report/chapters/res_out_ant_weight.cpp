// 安定計算: the weights that open the stability chapter: the wall body cut into
// parts and the soil over the toe cut into pieces, with their centroids and
// moments about the toe, and the block-division figure; "安定計算_重量(1)" for the
// normal condition, "安定計算_重量(2)" (with heights, moments about the base and the
// inertia force) for the seismic one.
#include <vector>

#include "calc/stability/weights.h"
#include "report/chapter_entries.h"
#include "report/chapters/result_objects.h"
#include "report/chapters/weight_rows.h"
#include "report/figures/zu_block.h"
#include "report/print_writer.h"
#include "report/report_state.h"

namespace kelpo {
namespace {

constexpr double kPresent = 0.001;

// Module result table: the entry fills Kh and Written1, each section the rest from
// its own condition before it prints.
struct AntWeightTable {
    double Kh = 0;
    bool Written1 = false;
    std::vector<WeightRow> Body;
    WeightTotal BodyTotal;
    std::vector<WeightRow> Soil; // empty: no soil over the toe
    WeightTotal SoilTotal;
};

void Collect(AntWeightTable& t, long c)
{
    const clsWc& wc = Required(Globals().ResWc[c], "躯体重量の計算結果");
    t.Body = CopyWeightRows(wc.Weight);
    t.BodyTotal = CopyWeightTotal(wc.Weight);
    t.BodyTotal.He = wc.He;
    const clsWsf& wsf = Required(Globals().ResWsf[c], "前面土砂重量の計算結果");
    t.Soil.clear();
    t.SoilTotal = WeightTotal{};
    if (wsf.Weight.Count() > 2) {
        t.Soil = CopyWeightRows(wsf.Weight);
        t.SoilTotal = CopyWeightTotal(wsf.Weight);
    }
}

constexpr WeightTableLines kLines1{7, 11, 12, 14, 15, 16, 17, false};
constexpr WeightTableLines kLines2{7, 12, 13, 15, 16, 17, 18, true};
// The front soil's volumes are held to two decimals (the body's to three), so its
// rows and totals print them from lines of their own.
constexpr WeightTableLines kSoilLines1{7, 11, 22, 14, 15, 24, 17, false};
constexpr WeightTableLines kSoilLines2{7, 12, 27, 15, 16, 29, 18, true};

void WriteAntWeight1(AntWeightTable& t)
{
    Collect(t, 1);
    t.Written1 = true;
    SectionWriter w("安定計算_重量(1)");
    w.Begin(PageStart::FirstOfChapter);
    w.Fixed(1);
    w.Blank(1);
    w.Fixed(2);
    if (SeismicDesigned(t.Kh)) {
        w.Blank(1);
        w.Fixed(3);
    }
    w.Blank(1);
    w.Fixed(4);
    w.Figure(MakeZuBlock(1, 120, 100), 0);
    const bool soil = !t.Soil.empty();
    if (soil) {
        w.Blank(1);
        w.Fixed(5);
    }
    PrintWeightTable(w, t.Body, t.BodyTotal, kLines1);
    PrintWeightResultant(w, 18, t.BodyTotal, nullptr);
    if (soil) {
        w.NewPage();
        w.Fixed(6);
        PrintWeightTable(w, t.Soil, t.SoilTotal, kSoilLines1);
        w.Blank(1);
        w.Filled(18, {t.SoilTotal.Weight});
    }
}

void WriteAntWeight2(AntWeightTable& t)
{
    Collect(t, 2);
    SectionWriter w("安定計算_重量(2)");
    if (t.Written1) {
        w.Begin(PageStart::NewPage);
        w.Fixed(3);
        w.Blank(1);
        w.Fixed(4);
    } else {
        w.Begin(PageStart::FirstOfChapter);
        w.Fixed(1);
        w.Blank(1);
        w.Fixed(2);
        w.Blank(1);
        w.Fixed(4);
    }
    w.Figure(MakeZuBlock(2, 120, 100), 0);
    const bool soil = !t.Soil.empty();
    if (soil) {
        w.Blank(1);
        w.Fixed(5);
    }
    PrintWeightTable(w, t.Body, t.BodyTotal, kLines2);
    PrintWeightResultant(w, 19, t.BodyTotal, &t.Kh);
    if (soil) {
        w.NewPage();
        w.Fixed(6);
        PrintWeightTable(w, t.Soil, t.SoilTotal, kSoilLines2);
        w.Blank(1);
        w.Filled(19, {t.SoilTotal.Weight});
    }
}

} // namespace

bool WriteAntWeight()
{
    return RunChapterEntry(kLinesPerPageResults, [] {
        AntWeightTable t;
        t.Kh = JyokenInput().Kh;
        t.Written1 = false;
        // With front soil the seismic section follows the normal one when the
        // seismic condition is designed; without it one section only, the seismic
        // form from Kh 0.001 on.
        if (KeijyoInput().Hs >= kPresent) {
            WriteAntWeight1(t);
            if (SeismicDesigned(t.Kh))
                WriteAntWeight2(t);
        } else if (t.Kh >= kPresent) {
            WriteAntWeight2(t);
        } else {
            WriteAntWeight1(t);
        }
    });
}

} // namespace kelpo

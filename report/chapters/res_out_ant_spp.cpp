// The passive-resistance sections of the stability chapter: per condition the
// explanation, the table of the front-soil layers, the passive-pressure figure and
// the piece table with the total passive resistance.
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "calc/earth_pressure/sp_coulomb.h"
#include "model/globals.h"
#include "report/chapter_entries.h"
#include "report/chapters/designed_conditions.h"
#include "report/chapters/pressure_piece_rows.h"
#include "report/required_object.h"
#include "report/figures/zu_spp.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

// The most layers and pieces a condition's tables hold.
constexpr long kMaxLayers = 10;
constexpr long kMaxPieces = 10;
constexpr double kFigureWidth = 100;
constexpr double kFigureHeight = 50;

struct SppCase {
    std::vector<clsSpJiban> Layers;
    std::vector<PieceRow> Pieces;
    double Ph = 0;
};

SppCase CollectSppCase(const CSpCoulomb& passive)
{
    SppCase t;
    const colSpJiban& layers = Required(passive.Jiban(), "front-soil layers");
    if (layers.Count() > kMaxLayers)
        throw ReportFailure("前面土の層が表に入りきりません。");
    for (const auto& l : layers)
        t.Layers.push_back(Required(l, "front-soil layer"));
    t.Pieces = CopyPieceRows(Required(passive.Pressure(), "passive-pressure diagram"), kMaxPieces);
    t.Ph = passive.Ph();
    return t;
}

// The layer table, three lines a layer; the normal and the seismic table differ in
// their header length and in the values of a row.
void WriteLayerTable(SectionWriter& w, const SppCase& t, long headerLast,
                     const std::function<void(long, const clsSpJiban&)>& printRow)
{
    w.Begin(PageStart::Continue, 1);
    w.Fixed(1);
    PagedTable paged;
    paged.HeaderFirst = 2;
    paged.HeaderLast = headerLast;
    paged.Separator = headerLast + 4;
    paged.Closing = headerLast + 5;
    paged.RowLines = 3;
    paged.PrintRow = [&](long i) { printRow(i, t.Layers[static_cast<std::size_t>(i - 1)]); };
    PrintPagedTable(w, static_cast<long>(t.Layers.size()), paged);
}

void WriteSppLayers(const SppCase& t)
{
    SectionWriter w("受働抵抗_常時(2)");
    WriteLayerTable(w, t, 6, [&](long i, const clsSpJiban& l) {
        w.Filled(7, {l.GHU, l.PaU});
        w.Filled(8, {static_cast<double>(i), l.h, l.Gs, l.GH, l.Fai, l.CU, l.KaU});
        w.Filled(9, {l.GHL, l.PaL});
    });
}

void WriteSppLayersE(const SppCase& t)
{
    SectionWriter w("受働抵抗_地震時(2)");
    WriteLayerTable(w, t, 7, [&](long i, const clsSpJiban& l) {
        w.Filled(8, {l.GHU, l.KhU, l.TU, l.KaU, l.PaU});
        w.Filled(9, {static_cast<double>(i), l.h, l.Gs, l.GH, l.Fai, l.CU});
        w.Filled(10, {l.GHL, l.KhL, l.TL, l.KaL, l.PaL});
    });
}

void WriteSppForceTable(const SppCase& t, long c)
{
    SectionWriter w("受働抵抗_水平力");
    w.Begin(PageStart::NewPage);
    w.Fixed(1);
    if (t.Pieces.empty()) {
        // No front soil below the depth left out (or no pressure in it): nothing to
        // draw or add up. Say so instead of an empty figure and table.
        w.Blank(1);
        w.Fixed(15);
        return;
    }
    w.Figure(MakeZuSpp(c, kFigureWidth, kFigureHeight), 2, 2, true);
    PagedTable paged;
    paged.HeaderFirst = 3;
    paged.HeaderLast = 7;
    paged.Separator = 11;
    paged.EndLine = 12;
    paged.Closing = 14;
    paged.PrintRow = [&](long j) {
        const PieceRow& p = t.Pieces[static_cast<std::size_t>(j - 1)];
        const double kind = std::nearbyint(p.Section);
        if (kind == 0 || kind == 1 || kind == 2)
            w.Filled(8 + static_cast<long>(kind), {p.h, p.p, p.Pi, p.y}, {RowLabel(j)});
    };
    paged.PrintTotals = [&] { w.Filled(13, {t.Ph}); };
    PrintPagedTable(w, static_cast<long>(t.Pieces.size()), paged);
}

// The explanation of a condition after its first line: line 2, lines 3 to 7, then
// lines 8 to lastLine each after a blank line.
void WriteSppExplanation(SectionWriter& w, long lastLine)
{
    w.Blank(1);
    w.Fixed(2);
    w.Blank(1);
    for (long k = 3; k <= 7; ++k)
        w.Fixed(k);
    for (long k = 8; k <= lastLine; ++k) {
        w.Blank(1);
        w.Fixed(k);
    }
}

void WriteSppCase(const SppCase& t, long c, double kh, double d)
{
    if (c == 1) {
        {
            SectionWriter w("受働抵抗");
            w.Begin(PageStart::NewPage);
            w.Fixed(1);
            w.Blank(1);
            w.Filled(2, {d});
            w.Blank(1);
            w.Fixed(3);
            w.Blank(1);
        }
        {
            SectionWriter w("受働抵抗_常時(1)");
            w.Begin(PageStart::Continue, 0);
            if (SeismicDesigned(kh))
                w.Fixed(1);
            WriteSppExplanation(w, 14);
        }
        WriteSppLayers(t);
    } else {
        {
            SectionWriter w("受働抵抗_地震時(1)");
            w.Begin(PageStart::NewPage);
            w.Fixed(1);
            WriteSppExplanation(w, 16);
        }
        WriteSppLayersE(t);
    }
    WriteSppForceTable(t, c);
}

} // namespace

bool WriteAntSpp()
{
    return RunChapterEntry(kLinesPerPageResults, [] {
        const ProgramRecord& g = Globals();
        const CInpJyoken& jyoken = Required(g.InpJyoken, "design conditions");
        // The seismic condition is collected only when it is designed, after the
        // normal one is written, so that a fault in it never costs the normal one.
        const int cases = DesignedConditions(jyoken.Kh);
        for (int c = 1; c <= cases; ++c)
            WriteSppCase(CollectSppCase(Required(g.ResSpp[c], "passive resistance")), c, jyoken.Kh, jyoken.D);
    });
}

} // namespace kelpo

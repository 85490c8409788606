// 結果一覧: the governing value of every check, with its limit, sign and verdict,
// for every case of every designed part: stability, shear key, stem and toe slab.
#include "report/chapter_entries.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/stability/antei.h"
#include "calc/stability/stem.h"
#include "calc/stability/stress.h"
#include "calc/stability/tokki.h"
#include "model/globals.h"
#include "report/chapters/overturning_reading.h"
#include "report/chapters/stress_row.h"
#include "report/required_object.h"
#include "report/print_writer.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

// Parts whose dimension is at most this (m) are not designed.
constexpr double kNegligibleDimension = 0.001;

// One filled table row: its values and texts in field order, and the template line
// when it is not the table's row line.
struct SummaryRow {
    std::vector<double> Values;
    std::vector<std::string> Texts;
    long Line = 0;
    bool ByTolerance = false; // a check passes by the calculation's tolerance ("≒")
};

// The table lines of the stability summary: the row, its forms for a resultant
// that no ground reaction holds (no eccentricity to compare, no reactions) and for
// one on the heel side (it does not overturn about the toe), and the note on a pass
// by the rounding of the margin.
constexpr long kStabilityRowLine = 9;
constexpr long kOffBaseStabilityLine = 14;
constexpr long kHeelSideStabilityLine = 15;
constexpr long kStabilityNoteLine = 16;

SummaryRow StabilityRow(const clsAntei& a)
{
    const OverturningReading reading = ReadOverturning(a);
    const Verdict ft = UpperLimitVerdict(a.HanteiFt, a.E, a.Ea);
    const Verdict fk = LowerLimitVerdict(a.HanteiFk);
    const Verdict p1 = UpperLimitVerdict(a.HanteiP1);
    const Verdict p2 = UpperLimitVerdict(a.HanteiP2);
    const Verdict p = UpperLimitVerdict(a.HanteiP1 && a.HanteiP2);
    if (reading == OverturningReading::OffBase)
        return {{a.Fk, a.Fak}, {a.Title, ft.Word, fk.Sign, fk.Word, p.Word}, kOffBaseStabilityLine};
    if (reading == OverturningReading::HeelSide)
        return {{a.Fk, a.Fak, a.p1, a.p2, a.Pa},
                {a.Title, ft.Word, fk.Sign, fk.Word, p1.Sign, p2.Sign, p.Word},
                kHeelSideStabilityLine};
    return {{std::fabs(a.E), a.Ea, a.Fk, a.Fak, a.p1, a.p2, a.Pa},
            {a.Title, ft.Sign, ft.Word, fk.Sign, fk.Word, p1.Sign, p2.Sign, p.Word},
            kStabilityRowLine,
            ft.ByTolerance()};
}

SummaryRow KeySlidingRow(const std::string& title, const CTokki& k)
{
    const Verdict fk = LowerLimitVerdict(k.HanteiFk, k.Fk, k.Fka);
    return {{k.Fk, k.Fka}, {title, fk.Sign, fk.Word}};
}

// The table lines of a stress summary, from its row line: the row; its forms for a
// section without a stretched edge and without a compressed one, each saying so in
// that column; and the note on a pass by the tolerance.
struct StressTableLines {
    long Row;
    long NoTension() const { return Row + 3; }
    long NoCompression() const { return Row + 4; }
    long Note() const { return Row + 5; }
};
constexpr StressTableLines kKeyStressTable{17};
constexpr StressTableLines kStressTable{7};

SummaryRow StressSummaryRow(const std::string& label, const CStress& stress, const StressTableLines& table)
{
    const StressRow s = CopyStressRow(stress);
    const double shear = std::fabs(s.Tc);
    const Verdict& sc = s.ScMark;
    const Verdict& sct = s.SctMark;
    const Verdict& tc = s.TcMark;
    const bool byTolerance = sc.ByTolerance() || sct.ByTolerance() || tc.ByTolerance();
    if (s.NoTension())
        return {{s.Sc(), s.Sca, shear, s.Tca},
                {label, sc.Sign, sc.Word, sct.Word, tc.Sign, tc.Word},
                table.NoTension(),
                byTolerance};
    if (s.NoCompression())
        return {{-s.Sct(), s.Scat, shear, s.Tca},
                {label, sc.Word, sct.Sign, sct.Word, tc.Sign, tc.Word},
                table.NoCompression(),
                byTolerance};
    return {{s.Sc(), s.Sca, -s.Sct(), s.Scat, shear, s.Tca},
            {label, sc.Sign, sc.Word, sct.Sign, sct.Word, tc.Sign, tc.Word},
            table.Row,
            byTolerance};
}

// Every row of the summary, prepared before anything is written.
struct SummaryRows {
    std::string DesignTitle;
    bool WithKey = false; // sliding is checked again with the shear key
    std::vector<SummaryRow> Stability;
    std::vector<SummaryRow> KeySliding;
    std::vector<SummaryRow> KeyStress;
    std::vector<SummaryRow> Stem;
    std::vector<SummaryRow> ToeSlab;
};

SummaryRows GatherSummaryRows()
{
    ProgramRecord& g = Globals();
    const CInpKeijyo& shape = Required(g.InpKeijyo, "InpKeijyo");
    const bool withKey = Required(g.InpTokki, "InpTokki").IsTokki == 1;
    const bool withStem = shape.H1 > kNegligibleDimension;
    const bool withToeSlab = shape.B1 > kNegligibleDimension && shape.H1 > kNegligibleDimension;
    if (g.AnteiCount < 1 || g.AnteiCount > 4)
        throw ReportFailure("結果一覧にする荷重ｹｰｽがありません。");

    SummaryRows rows;
    rows.DesignTitle = Required(g.InpJyoken, "InpJyoken").Title;
    rows.WithKey = withKey;
    for (long i = 1; i <= g.AnteiCount; ++i) {
        const clsAntei& antei = Required(g.ResAntei(i), "ResAntei");
        rows.Stability.push_back(StabilityRow(antei));
        if (withKey) {
            CTokki& key = Required(g.ResTokki(i), "ResTokki");
            rows.KeySliding.push_back(KeySlidingRow(antei.Title, key));
            rows.KeyStress.push_back(StressSummaryRow(antei.Title, *key.Stress(), kKeyStressTable));
        }
        if (withToeSlab)
            rows.ToeSlab.push_back(
                StressSummaryRow(antei.Title, Required(g.ResMaeStress(i), "ResMaeStress"), kStressTable));
    }
    if (withStem) {
        if (g.TateCount < 1 || g.TateCount > 2)
            throw ReportFailure("結果一覧にするたて壁の照査がありません。");
        for (long j = 1; j <= g.TateCount; ++j) {
            CTate& tate = Required(g.ResTate(j), "ResTate");
            rows.Stem.push_back(StressSummaryRow(tate.Title, *tate.Stress(), kStressTable));
        }
    }
    return rows;
}

bool AnyByTolerance(const std::vector<SummaryRow>& rows)
{
    for (const SummaryRow& row : rows)
        if (row.ByTolerance)
            return true;
    return false;
}

// Rows on line `rowLine` (or their own), separated by line `rowLine` + 1, closed by
// line `rowLine` + 2; then the note line when a row passes a check by the tolerance.
void PrintRows(SectionWriter& w, const std::vector<SummaryRow>& rows, long rowLine, long noteLine = 0)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        w.Filled(rows[i].Line != 0 ? rows[i].Line : rowLine, rows[i].Values, rows[i].Texts);
        if (i + 1 < rows.size())
            w.Fixed(rowLine + 1);
    }
    w.Fixed(rowLine + 2);
    if (noteLine > 0 && AnyByTolerance(rows))
        w.Fixed(noteLine);
}

void WriteStabilitySummary(const SummaryRows& rows)
{
    SectionWriter w("結果一覧_安定計算");
    w.Begin(PageStart::FirstOfChapter);
    w.Filled(1, {}, {rows.DesignTitle});
    w.Blank(2);
    // With a shear key the sliding column is headed as the check without the key,
    // and a note after the table points to the check with it.
    for (long k = 2; k <= 8; ++k)
        w.Fixed(k == 5 && rows.WithKey ? 12 : k);
    PrintRows(w, rows.Stability, kStabilityRowLine, kStabilityNoteLine);
    if (rows.WithKey)
        w.Fixed(13);
}

void WriteKeySummary(const SummaryRows& rows)
{
    SectionWriter w("結果一覧_突起");
    w.Begin(PageStart::Continue, 2);
    w.Fixed(1);
    w.Blank(1);
    for (long k = 2; k <= 7; ++k)
        w.Fixed(k);
    PrintRows(w, rows.KeySliding, 8);
    w.Blank(1);
    for (long k = 11; k <= 16; ++k)
        w.Fixed(k);
    PrintRows(w, rows.KeyStress, kKeyStressTable.Row, kKeyStressTable.Note());
}

// The stem and toe-slab sections: head lines 1 to 6, then the stress rows.
void WriteStressSummary(SectionWriter& w, const std::vector<SummaryRow>& rows)
{
    for (long k = 1; k <= 6; ++k)
        w.Fixed(k);
    PrintRows(w, rows, kStressTable.Row, kStressTable.Note());
}

} // namespace

bool WriteIchiran()
{
    return RunChapterEntry(kLinesPerPageResults, [] {
        const SummaryRows rows = GatherSummaryRows();
        WriteStabilitySummary(rows);
        if (!rows.KeySliding.empty())
            WriteKeySummary(rows);
        if (!rows.Stem.empty()) {
            SectionWriter w("結果一覧_たて壁");
            w.Begin(PageStart::Continue, 2);
            WriteStressSummary(w, rows.Stem);
        }
        if (!rows.ToeSlab.empty()) {
            const long n = static_cast<long>(rows.ToeSlab.size());
            SectionWriter w("結果一覧_つま先版");
            w.CheckPageBreak(2 * n + 10 + (AnyByTolerance(rows.ToeSlab) ? 1 : 0), 2);
            WriteStressSummary(w, rows.ToeSlab);
        }
    });
}

} // namespace kelpo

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
};

// The stability row of a resultant that no ground reaction holds: no reactions to
// compare, one line that says so.
constexpr long kOffBaseStabilityLine = 14;

SummaryRow StabilityRow(const clsAntei& a)
{
    const Verdict ft = UpperLimitVerdict(a.HanteiFt);
    const Verdict fk = LowerLimitVerdict(a.HanteiFk);
    const Verdict p1 = UpperLimitVerdict(a.HanteiP1);
    const Verdict p2 = UpperLimitVerdict(a.HanteiP2);
    const Verdict p = UpperLimitVerdict(a.HanteiP1 && a.HanteiP2);
    if (!a.ResultantOnBase())
        return {{std::fabs(a.E), a.Ea, a.Fk, a.Fak}, {a.Title, ft.Sign, ft.Word, fk.Sign, fk.Word, p.Word},
                kOffBaseStabilityLine};
    return {{std::fabs(a.E), a.Ea, a.Fk, a.Fak, a.p1, a.p2, a.Pa},
            {a.Title, ft.Sign, ft.Word, fk.Sign, fk.Word, p1.Sign, p2.Sign, p.Word}};
}

SummaryRow KeySlidingRow(const std::string& title, const CTokki& k)
{
    const Verdict fk = LowerLimitVerdict(k.HanteiFk);
    return {{k.Fk, k.Fka}, {title, fk.Sign, fk.Word}};
}

SummaryRow StressRow(const std::string& label, const CStress& s)
{
    const Verdict sc = UpperLimitVerdict(s.HanteiSc);
    const Verdict sct = UpperLimitVerdict(s.HanteiSct);
    const Verdict tc = UpperLimitVerdict(s.HanteiTc);
    return {{s.Sc, s.Sca, std::fabs(s.Sct), s.Scat, s.Tc, s.Tca},
            {label, sc.Sign, sc.Word, sct.Sign, sct.Word, tc.Sign, tc.Word}};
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
            rows.KeyStress.push_back(StressRow(antei.Title, *key.Stress()));
        }
        if (withToeSlab)
            rows.ToeSlab.push_back(StressRow(antei.Title, Required(g.ResMaeStress(i), "ResMaeStress")));
    }
    if (withStem) {
        if (g.TateCount < 1 || g.TateCount > 2)
            throw ReportFailure("結果一覧にするたて壁の照査がありません。");
        for (long j = 1; j <= g.TateCount; ++j) {
            CTate& tate = Required(g.ResTate(j), "ResTate");
            rows.Stem.push_back(StressRow(tate.Title, *tate.Stress()));
        }
    }
    return rows;
}

// Rows on line `rowLine`, separated by line `rowLine` + 1, closed by line `rowLine` + 2.
void PrintRows(SectionWriter& w, const std::vector<SummaryRow>& rows, long rowLine)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        w.Filled(rows[i].Line != 0 ? rows[i].Line : rowLine, rows[i].Values, rows[i].Texts);
        if (i + 1 < rows.size())
            w.Fixed(rowLine + 1);
    }
    w.Fixed(rowLine + 2);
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
    PrintRows(w, rows.Stability, 9);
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
    PrintRows(w, rows.KeyStress, 17);
}

// The stem and toe-slab sections: head lines 1 to 6, then the stress rows.
void WriteStressSummary(SectionWriter& w, const std::vector<SummaryRow>& rows)
{
    for (long k = 1; k <= 6; ++k)
        w.Fixed(k);
    PrintRows(w, rows, 7);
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
            w.CheckPageBreak(2 * n + 10, 2);
            WriteStressSummary(w, rows.ToeSlab);
        }
    });
}

} // namespace kelpo

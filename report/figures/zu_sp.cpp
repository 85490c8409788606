/*
 * Draws the earth-pressure distribution for one of two conditions, taken either from the results
 * in the ResSp records or from those in the ResTateSp records. A load function picks the result
 * that matches the chosen method and copies it into one shared table; scaling and drawing then
 * read that table. Loading must therefore come before drawing, and a new load replaces the
 * previous one.
 */
#include "report/figures/zu_sp.h"

#include "calc/earth_pressure/sp_diagram.h"
#include "model/globals.h"
#include "model/pressure.h"
#include "report/figures/figure_error.h"
#include "report/figures/layout_file.h"

namespace kelpo {

namespace {

constexpr int kSpTableRows = 30;
// Pieces 21 to 50 carry an empty label.
constexpr BunpuVariant kSpVariant{50, false};
constexpr const char* kLayoutTitle = "荷重分布図";

// Runs before the condition is used as an index into the result arrays.
void CheckCondition(long condition)
{
    if (condition != 1 && condition != 2)
        throw FigureError("condition out of range");
}

const CInpSpMethod& SpMethod()
{
    const auto& method = Globals().InpSpMethod;
    if (!method)
        throw FigureError("no earth-pressure method");
    return *method;
}

// Turns an absent result into a FigureError before it is dereferenced.
template <class T>
const T& Need(const Ref<T>& result)
{
    if (!result)
        throw FigureError("no earth-pressure result");
    return *result;
}

} // namespace

// One table for the whole program, created on first use; callers share its contents and must not
// expect them to survive another load.
LayerTable& SpTable()
{
    static LayerTable table(kSpTableRows);
    return table;
}

void LoadSpTableAnt(long condition)
{
    CheckCondition(condition);
    const CInpSpMethod& m = SpMethod();
    const int c = static_cast<int>(condition);
    const ProgramRecord& g = Globals();
    // Method 1 with Bunpu above 2 takes the TryX result, method 1 otherwise the Ant result, and
    // other methods the Inp result.
    if (m.Method == 1 && m.Bunpu > 2)
        FillFromJiban(SpTable(), *Need(g.ResSpTryX[c]).Jiban());
    else if (m.Method == 1)
        FillFromJiban(SpTable(), *Need(g.ResSpAnt[c]).Jiban());
    else
        FillFromJiban(SpTable(), *Need(g.ResSpInp[c]).Jiban());
}

void LoadSpTableTate(long condition)
{
    CheckCondition(condition);
    const CInpSpMethod& m = SpMethod();
    const int c = static_cast<int>(condition);
    const ProgramRecord& g = Globals();
    if (m.Method == 1 && m.Bunpu > 2) {
        FillFromJiban(SpTable(), *Need(g.ResTateSpTryX[c]).Jiban());
    } else if (m.Method == 1) {
        FillFromJiban(SpTable(), *Need(g.ResTateSpAnt[c]).Jiban());
    } else {
        // The given distribution of the stem is read through its diagram clipped
        // to the stem.
        const clsSpInp& source = Need(g.ResTateSpInp[c]);
        // The top elevation comes from the source's ELGL and not from the first segment, so the
        // scaled range starts there.
        FillFromPressure(SpTable(), source.ELGL, Need(source.Pressure()));
    }
}

void DrawSpBunpu(double referenceWidth, double pressureScale, double lengthScale)
{
    DrawPressureBunpu(SpTable(), kSpVariant, referenceWidth, pressureScale, lengthScale);
}

std::string MakeZuSp(bool chapterFlag, long condition, double W, double H, const std::string& styleFolder)
{
    return RunFigureBuilder(
        FigureKind::Distribution,
        [&] {
            if (chapterFlag)
                LoadSpTableAnt(condition);
            else
                LoadSpTableTate(condition);
            // The scale uses the height only; fitting to W is left to the framed drawing below.
            const DiagramScales s = ApplyScaleRule(SpTable(), H);
            DrawPressureBunpuInFrame(SpTable(), kSpVariant, s, W, H);
            const std::string layout = NewLayoutFile();
            WriteLayoutTop(layout, kLayoutTitle, W, H);
            return layout;
        },
        styleFolder);
}

} // namespace kelpo

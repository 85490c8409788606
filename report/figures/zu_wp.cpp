/*
 * Builds the residual water-pressure diagram of one condition for either of two chapters, in the
 * order fill, scale, draw, layout. Both chapters share WpTable, so each build replaces the rows of
 * the one before.
 */
#include "report/figures/zu_wp.h"

#include "calc/stability/residual_water.h"
#include "model/globals.h"
#include "report/figures/figure_error.h"
#include "report/figures/layout_file.h"

namespace kelpo {

namespace {

constexpr int kWpTableRows = 20;
constexpr BunpuVariant kWpVariant{20, false};
constexpr const char* kLayoutTitle = "荷重分布図";

} // namespace

LayerTable& WpTable()
{
    static LayerTable table(kWpTableRows);
    return table;
}

void DrawWpBunpu(double referenceWidth, double pressureScale, double lengthScale)
{
    DrawPressureBunpu(WpTable(), kWpVariant, referenceWidth, pressureScale, lengthScale);
}

std::string MakeZuWp(bool chapterFlag, long condition, double W, double H, const std::string& styleFolder)
{
    return RunFigureBuilder(
        FigureKind::Distribution,
        [&] {
            // Other values must stop here, since the condition becomes the array index below.
            if (condition != 1 && condition != 2)
                throw FigureError("condition out of range");
            const ProgramRecord& g = Globals();
            const int c = static_cast<int>(condition);
            // Each chapter has its own result per condition; a missing one is refused before
            // source is dereferenced.
            const Ref<clsRWp>& source = chapterFlag ? g.ResRWp[c] : g.ResTateRWp[c];
            if (!source)
                throw FigureError("no water-pressure result");
            FillFromPressure(WpTable(), source->ELGL, source->Pressure);
            // Needs the filled table, as the scales come from its rows and the frame height H.
            const DiagramScales s = ApplyScaleRule(WpTable(), H);
            DrawPressureBunpuInFrame(WpTable(), kWpVariant, s, W, H);
            const std::string layout = NewLayoutFile();
            WriteLayoutTop(layout, kLayoutTitle, W, H);
            return layout;
        },
        styleFolder);
}

} // namespace kelpo

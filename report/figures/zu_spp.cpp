/*
 * Turns the stored passive-pressure result of one condition into a mirrored pressure diagram and
 * the layout file that places it. MakeZuSpp fills the shared SppTable first, because both the
 * scales and the drawing are taken from its rows, and writes the layout last.
 */
#include "report/figures/zu_spp.h"

#include "calc/earth_pressure/sp_coulomb.h"
#include "model/globals.h"
#include "report/figures/figure_error.h"
#include "report/figures/layout_file.h"

namespace kelpo {

namespace {

constexpr int kSppTableRows = 20;
constexpr BunpuVariant kSppVariant{20, true};
constexpr const char* kLayoutTitle = "荷重分布図";

} // namespace

LayerTable& SppTable()
{
    // Built on the first call and kept until the program ends, so DrawSppBunpu can draw the rows
    // left by the last fill.
    static LayerTable table(kSppTableRows);
    return table;
}

void DrawSppBunpu(double referenceWidth, double pressureScale, double lengthScale)
{
    DrawPressureBunpu(SppTable(), kSppVariant, referenceWidth, pressureScale, lengthScale);
}

std::string MakeZuSpp(long condition, double W, double H, const std::string& styleFolder)
{
    return RunFigureBuilder(
        FigureKind::Distribution,
        [&] {
            // Checked before the value is used as an index into ResSpp.
            if (condition != 1 && condition != 2)
                throw FigureError("condition out of range");
            const Ref<CSpCoulomb>& source = Globals().ResSpp[static_cast<int>(condition)];
            if (!source)
                throw FigureError("no passive-pressure result");
            FillFromJiban(SppTable(), *source->Jiban());
            const DiagramScales s = ApplyScaleRule(SppTable(), H);
            DrawPressureBunpuInFrame(SppTable(), kSppVariant, s, W, H);
            const std::string layout = NewLayoutFile();
            WriteLayoutTop(layout, kLayoutTitle, W, H);
            return layout;
        },
        styleFolder);
}

} // namespace kelpo

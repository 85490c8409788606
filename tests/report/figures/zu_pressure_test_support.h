// Helpers of the pressure-figure tests: layered results built from rows, runs of
// the calculation on an example design, and look-ups in the drawing buffers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/earth_pressure/sp_jiban.h"
#include "calc/stability/calc_main.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "model/pressure.h"
#include "preview/core/figure_files.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/zu_pressure_diagram.h"
#include "tests/report/figures/figure_test_support.h"

namespace kelpo::test {

// A result whose layer list holds the rows (EU, h, PU as PaU, PL as PaL).
template <class T>
std::shared_ptr<T> WithLayers(const std::vector<LayerRow>& rows)
{
    auto result = std::make_shared<T>();
    long no = 1;
    for (const LayerRow& r : rows) {
        auto layer = result->Jiban()->Add(no++, r.EU, r.h, 0, 18, 30, 0, 0, 0, 0);
        layer->PaU = r.PU;
        layer->PaL = r.PL;
    }
    return result;
}

// `count` layers of 1 m from elevation `count` down to 0, each of pressure 10 + i.
inline std::vector<LayerRow> SteppedLayers(int count)
{
    std::vector<LayerRow> rows;
    for (int i = 0; i < count; ++i) {
        const double p = 10.0 + i;
        rows.push_back({static_cast<double>(count - i), static_cast<double>(count - i - 1), 1.0, p, p});
    }
    return rows;
}

// Loads an example design and runs the calculation on it.
inline void RunExample(const std::string& name)
{
    long err = 0;
    ASSERT_TRUE(LoadInputFile(std::string(KELPO_SOURCE_DIR) + "/examples/" + name, err)) << name << " " << err;
    ASSERT_TRUE(CalcMain()) << name;
}

// The texts of the drawing buffers equal to `text`.
inline long CountTexts(const std::string& text)
{
    long n = 0;
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.TextCount; ++i)
        n += f.TextTable[static_cast<int>(i)].Text == text ? 1 : 0;
    return n;
}

inline long CountSegmentsOfStyle(long style)
{
    long n = 0;
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.SegmentCount; ++i)
        n += f.SegmentTable[static_cast<int>(i)].LineStyle == style ? 1 : 0;
    return n;
}

inline long CountArrowsOfKind(long kind)
{
    long n = 0;
    const DrawingBuffers& f = Figs();
    for (long i = 1; i <= f.ArrowCount; ++i)
        n += f.ArrowTable[static_cast<int>(i)].Kind == kind ? 1 : 0;
    return n;
}

// A layout written by a pressure figure: its frame, its one figure file (the
// drawing's headers) placed at the top left of the frame, and its title.
inline void ExpectTopLayout(const std::string& layout, double frameW, double frameH)
{
    ASSERT_FALSE(layout.empty());
    const preview::LayoutData read = preview::ReadLayoutFile(layout);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_DOUBLE_EQ(read.width, frameW);
    EXPECT_DOUBLE_EQ(read.height, frameH);
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].path, Figs().SubFigTable[1].Path);
    std::vector<preview::FigPoint> points;
    const preview::FigureData fig = preview::ReadFigureFile(read.entries[0].path, points);
    ASSERT_TRUE(fig.ok) << fig.error;
    EXPECT_EQ(fig.header1, "土圧の計算");
    EXPECT_EQ(fig.header2, "土圧分布図");
    EXPECT_NEAR(read.entries[0].x, -fig.extents.xmin, 1e-9);
    EXPECT_NEAR(read.entries[0].y, frameH - fig.extents.h - fig.extents.ymin, 1e-9);
    const auto lines = ReadCrLfLines(layout);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "荷重分布図");
}

} // namespace kelpo::test

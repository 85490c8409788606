#include "report/margin_charts.h"
#include "ui/margin_chart_page.h"

#include <QApplication>
#include <QBarSeries>
#include <QChart>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <gtest/gtest.h>

#include <set>

namespace kelpo {
namespace {

// The bars as the chart draws them: rectangles in a series colour inside the plot area
// (the legend's markers lie outside it), in chart coordinates.
std::vector<QRectF> DrawnBars(const MarginChartPage& page, const std::set<QRgb>& colours)
{
    std::vector<QRectF> bars;
    const QRectF plot = page.chart()->plotArea();
    for (QGraphicsItem* item : page.chart()->scene()->items()) {
        auto* rect = dynamic_cast<QGraphicsRectItem*>(item);
        if (rect == nullptr || !rect->isVisible() || colours.count(rect->brush().color().rgb()) == 0)
            continue;
        const QRectF r = page.chart()->mapRectFromScene(rect->sceneBoundingRect());
        if (plot.intersects(r))
            bars.push_back(r);
    }
    return bars;
}

// Margins from 0.80 to 1.20 beside bars both taller and shorter: no value label is
// crossed by the dashed limit line or by a bar other than its own.
TEST(MarginChartLabels, NoLabelStandsOnTheLimitLineOrAnotherBar)
{
    const ChartColour colours[3] = {{255, 128, 128}, {128, 128, 255}, {128, 255, 128}};
    for (int hundredths = 80; hundredths <= 120; ++hundredths) {
        const double v = hundredths / 100.0;
        SCOPED_TRACE(MarginLabel(v));
        MarginChart data;
        data.Header = "安定計算";
        data.CaseTitles = {"常時", "地震時"};
        const std::vector<double> values[3] = {{v, 2.0}, {1.5, v}, {0.3, v - 0.03}};
        for (int s = 0; s < 3; ++s) {
            MarginSeries series;
            series.Label = "照査" + std::to_string(s + 1);
            series.Colour = colours[s];
            for (double value : values[s]) {
                series.Values.push_back(value);
                series.ValueLabels.push_back(MarginLabel(value));
                series.Fails.push_back(value < 1.0);
            }
            data.Series.push_back(series);
        }
        MarginChartPage page(data);
        page.resize(640, 420);
        page.show();
        QApplication::processEvents();

        std::set<QRgb> rgb;
        for (const ChartColour& c : colours)
            rgb.insert(QColor(c.Red, c.Green, c.Blue).rgb());
        const std::vector<QRectF> bars = DrawnBars(page, rgb);
        ASSERT_EQ(bars.size(), 6u);
        const double lineY = page.chart()->mapToPosition(QPointF(0.0, 1.0), page.limitLine()).y();
        ASSERT_EQ(page.barLabels().size(), 6u);
        for (const auto& label : page.barLabels()) {
            const QString text = label.Item->text();
            const QRectF box = page.chart()->mapRectFromScene(label.Item->sceneBoundingRect());
            EXPECT_FALSE(box.top() <= lineY && lineY <= box.bottom())
                << text.toStdString() << " from " << box.top() << " to " << box.bottom() << ", line at " << lineY;
            int own = 0;
            for (const QRectF& bar : bars) {
                // Its own bar is the one it is centred on.
                if (std::abs(bar.center().x() - box.center().x()) < 1.0)
                    ++own;
                else
                    EXPECT_FALSE(bar.intersects(box)) << text.toStdString();
            }
            EXPECT_EQ(own, 1) << text.toStdString();
        }
    }
}

} // namespace
} // namespace kelpo

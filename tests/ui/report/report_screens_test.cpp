// The report windows on an example wall, grabbed as images into the build folder
// (report-windows/) to be looked at; each chart must show its bars in the series
// colours.
#include "calc/stability/calc_main.h"
#include "model/input_file.h"
#include "report/margin_charts.h"
#include "ui/frm_inp_renban.h"
#include "ui/frm_menu_print.h"
#include "ui/frm_res_out_ant.h"
#include "ui/margin_chart_page.h"
#include "ui/number_field.h"
#include "ui/program_font.h"
#include "tests/report/fake_chapter_writers.h"
#include "tests/ui/ui_fixture.h"

#include <QApplication>
#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTabBar>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>

#include <cmath>

namespace kelpo {
namespace {

// Pixels of exactly this colour in the image.
int PixelsOf(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

class ReportScreens : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        long err = 0;
        ASSERT_TRUE(LoadInputFile(std::string(KELPO_SOURCE_DIR) + "/examples/key_toe_water_seismic.klp", err));
        ASSERT_TRUE(CalcMain());
        QDir().mkpath(out);
        // The face of the program's windows.
        QApplication::setFont(ProgramFont(QApplication::font()));
    }
    void TearDown() override
    {
        QApplication::setFont(QFont());
        UiTest::TearDown();
    }
    bool save(QWidget& w, const QString& name)
    {
        QApplication::processEvents();
        return w.grab().toImage().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    const QString out = QStringLiteral(KELPO_BINARY_DIR "/report-windows");
    test::FakeWriters fake;
};

TEST_F(ReportScreens, ResultWindowTabsShowTheirBars)
{
    frmResOutAnt w(fake.Table());
    w.Load();
    w.show();
    for (int i = 0; i < w.TabStrip1->count(); ++i) {
        w.TabStrip1->setCurrentIndex(i);
        const QString key = w.TabKeys()[i];
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(save(w, QStringLiteral("result-") + key));
        const QImage chart = w.ChartPage(key)->view()->grab().toImage();
        const MarginChart core = ChartOfTab(key.toStdString());
        for (const MarginSeries& s : core.Series) {
            bool anyBar = false;
            for (double v : s.Values)
                anyBar = anyBar || (v != kMarginHole && v > 0.05);
            if (anyBar) {
                EXPECT_GT(PixelsOf(chart, QColor(s.Colour.Red, s.Colour.Green, s.Colour.Blue)), 30) << s.Label;
            }
        }
    }
    w.reject();
}

// The example wall fails its sliding check in the last seismic case, the key's
// sliding and the toe slab's tension: the tabs say so, every bar carries its margin
// (a failing one in red) and the limit line crosses the charts at 1.0.
TEST_F(ReportScreens, ResultWindowShowsTheLimitTheMarginsAndTheFailingTabs)
{
    frmResOutAnt w(fake.Table());
    w.Load();
    w.show();
    QStringList titles;
    for (int i = 0; i < w.TabStrip1->count(); ++i) {
        titles << w.TabStrip1->tabText(i);
        const bool fails = w.TabStrip1->tabText(i).endsWith(QString::fromUtf8(kFailMark));
        EXPECT_EQ(w.TabStrip1->tabBar()->tabTextColor(i) == QColor(Qt::red), fails) << i;
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("安定計算（OUT）"), QStringLiteral("突起の照査（OUT）"),
                                   QStringLiteral("たて壁の設計"), QStringLiteral("つま先の設計（OUT）")}));
    // The mark is drawn in the program's own font, not left to a substitute.
    const QFontMetrics metrics(w.TabStrip1->tabBar()->font());
    for (const QChar c : QString::fromUtf8(kFailMark))
        EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();

    for (int t = 0; t < w.TabStrip1->count(); ++t) {
        w.TabStrip1->setCurrentIndex(t);
        const QString key = w.TabKeys()[t];
        SCOPED_TRACE(key.toStdString());
        QApplication::processEvents();
        MarginChartPage* page = w.ChartPage(key);
        const MarginChart core = ChartOfTab(key.toStdString());

        QLineSeries* limit = page->limitLine();
        ASSERT_NE(limit, nullptr);
        EXPECT_TRUE(page->chart()->series().contains(limit));
        EXPECT_EQ(limit->name(), QStringLiteral("許容値 1.0"));
        ASSERT_EQ(limit->count(), 2);
        EXPECT_EQ(limit->at(0), QPointF(-0.5, 1.0));
        EXPECT_EQ(limit->at(1), QPointF(static_cast<double>(core.CaseTitles.size()) - 0.5, 1.0));
        const auto markers = page->chart()->legend()->markers(limit);
        ASSERT_EQ(markers.size(), 1);
        EXPECT_EQ(markers[0]->label(), QStringLiteral("許容値 1.0"));

        // One label per bar: the true margin, red where the check fails.
        std::vector<std::string> expected, shown;
        for (const MarginSeries& series : core.Series)
            for (const std::string& label : series.ValueLabels)
                if (!label.empty())
                    expected.push_back(label);
        for (const auto& label : page->barLabels()) {
            shown.push_back(label.Item->text().toStdString());
            const MarginSeries& series = core.Series[static_cast<size_t>(label.Series)];
            EXPECT_EQ(label.Item->text().toStdString(), series.ValueLabels[static_cast<size_t>(label.Case)]);
            EXPECT_EQ(label.Fails, series.Fails[static_cast<size_t>(label.Case)]);
            EXPECT_EQ(label.Item->brush().color(), label.Fails ? QColor(Qt::red) : QColor(Qt::black));
        }
        EXPECT_EQ(shown, expected);

        // Each label stands over its own bar: below its middle, at half the limit, the
        // bar's colour; and just above the bar's end, or, where that is on the limit
        // line, just under the end inside the bar or just above the line. The line never
        // runs through a label.
        const double lineY = page->chart()->mapToScene(page->chart()->mapToPosition(QPointF(0, kMarginLimit), limit)).y();
        const QImage image = page->view()->grab().toImage();
        QBarSeries* bars = qobject_cast<QBarSeries*>(page->chart()->series().value(0));
        ASSERT_NE(bars, nullptr);
        for (const auto& label : page->barLabels()) {
            const MarginSeries& series = core.Series[static_cast<size_t>(label.Series)];
            const double value = series.Values[static_cast<size_t>(label.Case)];
            if (value < 0.7)
                continue;
            const QRectF box = label.Item->sceneBoundingRect();
            const QPointF low = page->chart()->mapToScene(page->chart()->mapToPosition(QPointF(0, 0.5), bars));
            const QPoint onBar = page->view()->mapFromScene(QPointF(box.center().x(), low.y()));
            EXPECT_EQ(image.pixelColor(onBar), QColor(series.Colour.Red, series.Colour.Green, series.Colour.Blue))
                << label.Item->text().toStdString();
            const QPointF end = page->chart()->mapToScene(page->chart()->mapToPosition(QPointF(0, value), bars));
            const bool aboveEnd = std::abs(box.bottom() - end.y()) <= 3.0;
            const bool underEnd = value < kMarginLimit && std::abs(box.top() - end.y()) <= 3.0;
            const bool overLine = std::abs(box.bottom() - lineY) <= 3.0;
            EXPECT_TRUE(aboveEnd || underEnd || overLine)
                << label.Item->text().toStdString() << ": " << box.top() << " to " << box.bottom() << ", end at "
                << end.y() << ", line at " << lineY;
            EXPECT_FALSE(box.top() <= lineY && lineY <= box.bottom()) << label.Item->text().toStdString();
        }
        // The limit line is drawn in red at 1.0.
        const QPointF atLimit = page->chart()->mapToPosition(QPointF(-0.45, kMarginLimit), limit);
        const QPoint onLine = page->view()->mapFromScene(page->chart()->mapToScene(atLimit));
        int red = 0;
        for (int dx = 0; dx < 20; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = image.pixelColor(onLine + QPoint(dx, dy));
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        EXPECT_GT(red, 5);
    }
    w.reject();
}

TEST_F(ReportScreens, PrintAndNumberingDialogs)
{
    {
        frmMenuPrint d(fake.Table());
        d.Load();
        d.show();
        EXPECT_TRUE(save(d, QStringLiteral("print-dialog")));
        d.reject();
    }
    frmInpRenban r;
    Attach(r);
    r.Load();
    r.SelectMethod(3);
    r.numMargin[1]->setValue(2);
    r.numMargin[2]->setValue(4);
    for (int i = 0; i < 4; ++i)
        r.cboStyle[static_cast<size_t>(i)]->setCurrentIndex(i * 2);
    r.show();
    for (int i = 0; i < r.TabStrip1->count(); ++i) {
        r.TabStrip1->setCurrentIndex(i);
        EXPECT_TRUE(save(r, QStringLiteral("numbering-%1").arg(i + 1)));
    }
    r.ClickCancel();
}

} // namespace
} // namespace kelpo

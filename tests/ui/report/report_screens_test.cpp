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
#include <QChartView>
#include <QDir>
#include <QTabWidget>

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
    r.show();
    for (int i = 0; i < r.TabStrip1->count(); ++i) {
        r.TabStrip1->setCurrentIndex(i);
        EXPECT_TRUE(save(r, QStringLiteral("numbering-%1").arg(i + 1)));
    }
    r.ClickCancel();
}

} // namespace
} // namespace kelpo

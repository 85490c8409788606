// The sample report built with the installed fonts and drawn as PNG images; the images
// are kept in the build folder (preview-pages/) to be looked at.
#include "preview/ui/page_renderer.h"
#include "preview/ui/qt_text_metrics.h"

#include "fixture_report.h"
#include "pui_test_util.h"

#include <QDir>

#include <gtest/gtest.h>

namespace preview {
namespace {

constexpr double kDpi = 100.0;

int ToPixels(int twips)
{
    return static_cast<int>(twips * kDpi / 1440.0);
}

TEST(RenderedPages, SampleReportDrawsTextFiguresAndPictures)
{
    test::FixtureReport fixture;
    ASSERT_TRUE(fixture.ok());
    QtTextMetrics metrics;
    const Document doc = fixture.build(metrics);
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_EQ(doc.pages[2].orientation, Orientation::Landscape);

    const QString out = QStringLiteral(KELPO_BINARY_DIR "/preview-pages");
    QDir().mkpath(out);
    std::vector<QImage> images;
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        images.push_back(RenderPageImage(doc.pages[i], kDpi));
        EXPECT_TRUE(images.back().save(out + QStringLiteral("/page%1.png").arg(i + 1)));
    }
    EXPECT_GT(images[2].width(), images[2].height());

    // The figure frame (120 x 100 mm) stands below the fourth line of page 1, at the
    // "?" of its code: the ink of the wall's outline lies inside it.
    const Page& p1 = doc.pages[0];
    int lines = 0;
    for (const PageItem& item : p1.items)
        if (const auto* line = std::get_if<LineItem>(&item))
            lines += line->x1 >= 0 ? 1 : 0;
    EXPECT_GT(lines, 10);
    const int frameTop = ToPixels(p1.margins.top);
    const QRect frame(ToPixels(p1.margins.left), frameTop, static_cast<int>(120 / 25.4 * kDpi),
                      static_cast<int>(100 / 25.4 * kDpi) + static_cast<int>(10 / 25.4 * kDpi));
    EXPECT_GT(test::InkIn(images[0], frame), 500);

    // The picture on page 2 draws dark blue pixels.
    int blue = 0;
    const QImage& p2 = images[1];
    for (int y = 0; y < p2.height(); y += 2)
        for (int x = 0; x < p2.width(); x += 2)
            if (QColor(p2.pixel(x, y)).blue() > 100 && QColor(p2.pixel(x, y)).red() < 60)
                ++blue;
    EXPECT_GT(blue, 20);

    // Every page has its footer with its number centred near the bottom.
    for (const QImage& image : images) {
        const QRect bottom(image.width() / 3, image.height() - ToPixels(850) - 20, image.width() / 3, 20);
        EXPECT_GT(test::InkIn(image, bottom), 3);
        EXPECT_EQ(test::InkIn(image, QRect(0, image.height() - ToPixels(850), image.width(), ToPixels(850))), 0);
    }
}

} // namespace
} // namespace preview

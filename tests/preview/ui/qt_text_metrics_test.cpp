#include "preview/ui/qt_text_metrics.h"

#include "large_png.h"
#include "pui_test_util.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace preview {
namespace {

struct WidthCase {
    const char* font;
    double size;
    const char* text;
    double width; // twips
};

// The installed Japanese fonts are truly fixed-pitch: a double-byte character takes one
// em (20 twips per point), a single-byte one half an em.
TEST(QtTextMetrics, FixedPitchWidthsInTwips)
{
    const WidthCase cases[] = {
        {"ＭＳ 明朝", 10.0, "あ", 200.0},
        {"ＭＳ 明朝", 10.5, "あ", 210.0},
        {"ＭＳ 明朝", 8.0, "A", 80.0},
        {"ＭＳ ゴシック", 10.0, "設計", 400.0},
        {"MVD外字", 10.0, "Ж", 200.0},
        {"ＭＳ 明朝", 10.0, "1.2", 300.0},
    };
    QtTextMetrics metrics;
    for (const WidthCase& c : cases) {
        FontSpec f;
        f.name = c.font;
        f.size = c.size;
        const TextExtent e = metrics.Measure(f, c.text);
        EXPECT_NEAR(e.width, c.width, 0.01) << c.font << " " << c.text;
        EXPECT_GT(e.height, c.size * 20.0 * 0.9) << c.font;
        EXPECT_LT(e.height, c.size * 20.0 * 1.5) << c.font;
    }
}

TEST(QtTextMetrics, HeightGrowsWithSizeAndEmptyTextHasNoWidth)
{
    QtTextMetrics metrics;
    const TextExtent small = metrics.Measure(test::BodyFont(8), "");
    const TextExtent big = metrics.Measure(test::BodyFont(16), "");
    EXPECT_EQ(small.width, 0.0);
    EXPECT_NEAR(big.height, 2 * small.height, 0.01);
    // A text's cell is one em high (20 twips to the point), as the report's 72 lines
    // to an A4 page assume; the fonts' own ascent plus descent is more.
    EXPECT_DOUBLE_EQ(small.height, 160.0);
    EXPECT_DOUBLE_EQ(big.height, 320.0);
}

TEST(QtTextMetrics, RealizedSizeKeepsHundredthsAndRefusesNonsense)
{
    QtTextMetrics metrics;
    const struct {
        double requested;
        double realized;
    } cases[] = {{10.0, 10.0}, {10.5, 10.5}, {6.0, 6.0}, {10.004, 10.0}, {0.0, 10.0}, {-3.0, 10.0},
                 {std::numeric_limits<double>::quiet_NaN(), 10.0}, {1e9, 1638.0}};
    for (const auto& c : cases)
        EXPECT_EQ(metrics.RealizedSize(c.requested), c.realized) << c.requested;
}

TEST(QtTextMetrics, PictureSizeIsTheScreenSizeInTwips)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("p.png");
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    QtTextMetrics metrics;
    const auto size = metrics.PictureSize(path.toStdString());
    ASSERT_TRUE(size.has_value());
    EXPECT_DOUBLE_EQ(size->width, 1440.0);
    EXPECT_DOUBLE_EQ(size->height, 720.0);
    EXPECT_FALSE(metrics.PictureSize(dir.filePath("missing.png").toStdString()).has_value());
    EXPECT_FALSE(metrics.PictureSize("").has_value());
}

// A picture of up to 8000 × 8000 pixels is read; one of more pixels, one that is
// decoded whole before it is scaled (16 bits a channel, interlaced) with more than
// 4096 × 4096, and one that cannot be decoded to its end count as pictures that cannot
// be read (the viewer and the Word export then place nothing).
TEST(QtTextMetrics, PictureThatCannotBeReadWholeHasNoSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtTextMetrics metrics;
    struct Case {
        int width;
        int height;
        int bits;
        test::PngForm form;
        bool read;
    };
    const Case cases[] = {
        {8000, 8000, 8, {}, true},
        {16000, 4000, 8, {}, true},
        {8001, 8000, 8, {}, false},
        {4096, 4096, 16, {true, false}, true},
        {4097, 4096, 16, {}, false},
        {2048, 8192, 8, {true, true}, true},
        {2049, 8192, 8, {false, true}, false},
    };
    for (const Case& c : cases) {
        const std::string path = test::WriteBlackPngIn(dir.path().toStdString(), c.width, c.height, c.bits, c.form);
        ASSERT_FALSE(path.empty());
        const auto size = metrics.PictureSize(path);
        ASSERT_EQ(size.has_value(), c.read) << path;
        if (size) {
            EXPECT_DOUBLE_EQ(size->width, c.width * 15.0) << path;
            EXPECT_DOUBLE_EQ(size->height, c.height * 15.0) << path;
        }
    }
    // A picture cut short: its header tells its size, but its rows end early.
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 100; ++y)
        image.setPixel(y, y, qRgb(y, 2 * y, 255 - y));
    const QString whole = dir.filePath(QStringLiteral("whole.png"));
    ASSERT_TRUE(image.save(whole));
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const QString cut = dir.filePath(QStringLiteral("cut.png"));
    QFile out(cut);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.left(bytes.size() / 2));
    out.close();
    EXPECT_TRUE(metrics.PictureSize(whole.toStdString()).has_value());
    EXPECT_FALSE(metrics.PictureSize(cut.toStdString()).has_value());
}

} // namespace
} // namespace preview

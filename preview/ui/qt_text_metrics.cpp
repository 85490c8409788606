/*
 * Answers the layout's questions about sizes in twips, using the same font and picture helpers as
 * the rest of the viewer. Nothing is drawn or scaled here, because the raw fonts already report
 * their lengths in twips.
 */
#include "preview/ui/qt_text_metrics.h"

#include "preview/ui/picture_file.h"
#include "preview/ui/qt_fonts.h"

#include <QRawFont>
#include <QString>
#include <QVector>

namespace preview {

namespace {
constexpr double kScreenDpi = 96.0;
constexpr double kTwipsPerInch = 1440.0;
} // namespace

TextExtent QtTextMetrics::Measure(const FontSpec& font, std::string_view text) const
{
    const QRawFont& raw = RawFontTwips(font);
    TextExtent extent;
    // A font that cannot be loaded gives a zero extent, whereas empty text in a usable font keeps
    // the cell height with zero width.
    if (!raw.isValid())
        return extent;
    extent.height = CellHeightTwips(raw);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (s.isEmpty())
        return extent;
    const QList<quint32> glyphs = raw.glyphIndexesForString(s);
    // Separate advances leave kerning out, in line with the drawing font.
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances);
    double width = 0;
    for (const QPointF& a : advances)
        width += a.x();
    extent.width = width;
    return extent;
}

double QtTextMetrics::RealizedSize(double requested) const
{
    return UsableFontSize(requested);
}

std::optional<TextExtent> QtTextMetrics::PictureSize(const std::string& path) const
{
    const std::optional<QSize> size = ReadablePictureSize(path);
    if (!size)
        return std::nullopt;
    // Pictures count as 96 pixels to the inch, so a pixel is 15 twips and 200 × 100 pixels become
    // 3000 × 1500.
    const double perPixel = kTwipsPerInch / kScreenDpi;
    return TextExtent{size->width() * perPixel, size->height() * perPixel};
}

} // namespace preview

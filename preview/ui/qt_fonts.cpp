/*
 * Builds the fonts for measuring and for drawing from one common base, so that both use the same
 * family, style and rounded size. Measuring fonts have one pixel to the twip, while drawing fonts
 * are sized for the device's resolution.
 */
#include "preview/ui/qt_fonts.h"

#include "preview/core/font_substitute.h"

#include <QHash>
#include <QString>

#include <cmath>

namespace preview {

namespace {

constexpr double kDefaultFontSize = 10.0;
constexpr double kLargestFontSize = 1638.0;
constexpr double kTwipsPerPoint = 20.0;

QFont baseFont(const FontSpec& fontSpec)
{
    QFont font(QString::fromStdString(SubstituteFontFamily(fontSpec.name)));
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning, drawn text keeps to the sum of single glyph advances that QtTextMetrics
    // measures.
    font.setKerning(false);
    return font;
}

} // namespace

double UsableFontSize(double requested)
{
    if (!std::isfinite(requested) || requested <= 0.0)
        return kDefaultFontSize;
    if (requested > kLargestFontSize)
        return kLargestFontSize;
    // Rounding to hundredths lets nearly equal sizes share one cache entry: 10.501 becomes 10.5.
    return std::round(requested * 100.0) / 100.0;
}

const QRawFont& RawFontTwips(const FontSpec& fontSpec)
{
    static QHash<QString, QRawFont> cache;
    const double size = UsableFontSize(fontSpec.size);
    const QString key = QString::fromStdString(fontSpec.name) + QLatin1Char('|') + QString::number(size, 'g', 10)
        + QLatin1Char('|') + QLatin1Char(fontSpec.bold ? '1' : '0') + QLatin1Char(fontSpec.italic ? '1' : '0');
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont font = baseFont(fontSpec);
        // This size only serves to pick the font; the real one is set on the raw font, 10.5 points
        // becoming 210 pixels.
        font.setPixelSize(100);
        QRawFont raw = QRawFont::fromFont(font);
        raw.setPixelSize(size * kTwipsPerPoint);
        it = cache.insert(key, raw);
    }
    return it.value();
}

double CellHeightTwips(const QRawFont& raw)
{
    return raw.isValid() ? raw.pixelSize() : 0.0;
}

QFont DrawingFont(const FontSpec& fontSpec, double deviceDpi)
{
    QFont font = baseFont(fontSpec);
    font.setUnderline(false); // the renderer draws the underline under the whole run
    // The painter maps twips to device pixels, so the font's size is given in twips.
    const double dpi = deviceDpi > 0 ? deviceDpi : 96.0;
    // Qt turns points into pixels by dpi / 72, which this cancels: 10 points at 600 dpi gives 24,
    // and 24 × 600 / 72 is 200 units, the 200 twips wanted.
    font.setPointSizeF(UsableFontSize(fontSpec.size) * kTwipsPerPoint * 72.0 / dpi);
    return font;
}

} // namespace preview

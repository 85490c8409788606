#include "preview/ui/page_renderer.h"

#include "preview/ui/picture_file.h"
#include "preview/ui/qt_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QCache>
#include <QHash>
#include <QDateTime>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

namespace preview {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerMm = 1440.0 / 25.4;
// The largest side a picture's box is counted at on the device, in pixels.
constexpr int kMaxPictureSide = 1 << 20;
// The bytes of the decoded pictures kept between pages.
constexpr qsizetype kCachedPictureBytes = qsizetype(256) << 20;
// How far (twips) a cell may lie from the font's own advance and still join a run.
constexpr double kRunTolerance = 0.5;

// The thinnest line of the figures and tables, millimetres: it shows on a 300-dpi
// printer as on the screen.
constexpr double kThinnestLineMm = 0.1;
// The two dash patterns, millimetres of paper: dash, gap, ...
constexpr double kDashedMm[] = {1.0, 0.6};
constexpr double kDashDotMm[] = {2.4, 0.6, 0.3, 0.6};

} // namespace

double DrawnLineWidthMm(const Pen& pen)
{
    return pen.width_mm > 0 && std::isfinite(pen.width_mm) ? pen.width_mm : kThinnestLineMm;
}

std::span<const double> DashPatternMm(PenStyle style)
{
    switch (style) {
    case PenStyle::Dot:
        return kDashedMm;
    case PenStyle::DashDot:
        return kDashDotMm;
    default:
        return {};
    }
}

namespace {

class PageDrawer {
public:
    PageDrawer(QPainter& painter, double deviceDpi) : p_(painter), dpi_(deviceDpi) {}

    void draw(const Page& page)
    {
        for (const PageItem& item : page.items)
            std::visit([this](const auto& it) { drawItem(it); }, item);
        drawHeaderFooter(page, page.header, true);
        drawHeaderFooter(page, page.footer, false);
    }

private:
    QPainter& p_;
    double dpi_;

    // Whether bold text must be thickened here. A face without a bold cut (the IPA
    // fonts have none) is emboldened by the PDF and print engines, but the raster
    // engine draws it in its regular weight at the painter's twips scale.
    bool emulateBold(const FontSpec& fontSpec, const QFont& font)
    {
        if (!fontSpec.bold || !p_.paintEngine() || p_.paintEngine()->type() != QPaintEngine::Raster)
            return false;
        const QString family = QFontInfo(font).family();
        auto it = hasBoldCut_.find(family);
        if (it == hasBoldCut_.end()) {
            bool bold = false;
            for (const QString& style : QFontDatabase::styles(family))
                bold = bold || style.contains(QLatin1String("Bold"), Qt::CaseInsensitive);
            it = hasBoldCut_.insert(family, bold);
        }
        return !it.value();
    }
    QHash<QString, bool> hasBoldCut_;

    const QFont& font(const FontSpec& fontSpec)
    {
        const QString key = QString::fromStdString(fontSpec.name) + QLatin1Char('|') + QString::number(fontSpec.size, 'g', 10)
            + QLatin1Char(fontSpec.bold ? '1' : '0') + QLatin1Char(fontSpec.italic ? '1' : '0');
        auto it = fonts_.find(key);
        if (it == fonts_.end())
            it = fonts_.insert(key, DrawingFont(fontSpec, dpi_));
        return it.value();
    }
    QHash<QString, QFont> fonts_;

    // Lines are sized on paper, so that a page reads the same on the screen, in a PDF
    // and from a printer: the thinnest line is kThinnestLineMm wide, and the dash
    // patterns are millimetres of paper. Where the line is narrower than a device
    // pixel (the screen at low zoom) it is drawn one pixel wide, its pattern still
    // measured on paper.
    void setPen(const Pen& pen)
    {
        QPen qpen(Qt::black);
        const double widthMm = DrawnLineWidthMm(pen);
        const double widthTwips = widthMm * kTwipsPerMm;
        const QTransform& world = p_.worldTransform();
        const double pixelsPerTwip = std::hypot(world.m11(), world.m12());
        // The length in twips of one unit of the dash pattern (the pen's width).
        double unitTwips = widthTwips;
        if (!(widthTwips * pixelsPerTwip >= 1.0) && pixelsPerTwip > 0.0) {
            qpen.setWidth(0);
            qpen.setCosmetic(true);
            unitTwips = 1.0 / pixelsPerTwip;
        } else {
            qpen.setWidthF(widthTwips);
        }
        const std::span<const double> pattern = DashPatternMm(pen.style);
        if (pattern.empty()) {
            qpen.setStyle(Qt::SolidLine);
        } else {
            QList<qreal> units;
            for (double mm : pattern)
                units.append(mm * kTwipsPerMm / unitTwips);
            qpen.setDashPattern(units);
            qpen.setCapStyle(Qt::FlatCap);
        }
        p_.setPen(qpen);
        p_.setBrush(Qt::NoBrush);
    }

    // Draws text with its box's top-left corner at the painter's origin.
    void drawRun(const TextItem& t)
    {
        const QRawFont& raw = RawFontTwips(t.font);
        const double ascent = raw.isValid() ? raw.ascent() : 0.0;
        const QString s = QString::fromStdString(t.text);
        const QFont& f = font(t.font);
        p_.setFont(f);
        p_.setPen(Qt::black);
        // Emulated bold: a second pass a 24th of the em to the right, the stroke
        // width a font engine adds when it emboldens a face.
        const double boldOffset = emulateBold(t.font, f) ? UsableFontSize(t.font.size) * 20.0 / 24.0 : 0.0;
        const auto drawText = [this, boldOffset](const QPointF& at, const QString& text) {
            p_.drawText(at, text);
            if (boldOffset > 0.0)
                p_.drawText(at + QPointF(boldOffset, 0.0), text);
        };
        double endX = 0;
        if (t.char_x.empty()) {
            drawText(QPointF(0, ascent), s);
            endX = raw.isValid() ? advance(raw, s) : 0.0;
        } else {
            // Characters stand in the interpreter's cells. Where the cells follow the
            // font's own advances (a fixed-pitch font in its body size) a stretch of
            // them is drawn as one run; elsewhere each character is drawn at its cell.
            const QList<uint> codes = s.toUcs4();
            const qsizetype n = std::min<qsizetype>(codes.size(), static_cast<qsizetype>(t.char_x.size()));
            QString segment;
            double segmentX = 0;
            double expectedX = 0;
            for (qsizetype k = 0; k < n; ++k) {
                const char32_t c = codes[k];
                const QString one = QString::fromUcs4(&c, 1);
                const double x = t.char_x[static_cast<size_t>(k)] - t.x;
                if (!segment.isEmpty() && std::abs(x - expectedX) > kRunTolerance) {
                    drawText(QPointF(segmentX, ascent), segment);
                    segment.clear();
                }
                if (segment.isEmpty())
                    segmentX = x;
                segment += one;
                const double w = raw.isValid() ? advance(raw, one) : 0.0;
                expectedX = x + w;
                if (k == n - 1)
                    endX = x + w;
            }
            if (!segment.isEmpty())
                drawText(QPointF(segmentX, ascent), segment);
        }
        if (t.font.underline && raw.isValid() && endX > 0) {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(raw.lineThickness(), 1.0));
            p_.setPen(pen);
            const double y = ascent + std::max(raw.underlinePosition(), 1.0);
            const double startX = t.char_x.empty() ? 0.0 : t.char_x.front() - t.x;
            p_.drawLine(QPointF(startX, y), QPointF(endX, y));
        }
    }

    static double advance(const QRawFont& raw, const QString& s)
    {
        double w = 0;
        for (const QPointF& a : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(s), QRawFont::SeparateAdvances))
            w += a.x();
        return w;
    }

    void drawItem(const TextItem& t)
    {
        if (t.text.empty())
            return;
        p_.save();
        p_.translate(t.x, t.y);
        if (t.angle != 0)
            p_.rotate(-t.angle / 10.0);
        drawRun(t);
        p_.restore();
    }

    void drawItem(const LineItem& l)
    {
        setPen(l.pen);
        p_.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }

    void drawItem(const EllipseItem& e)
    {
        setPen(e.pen);
        p_.drawEllipse(QRectF(QPointF(e.left, e.top), QPointF(e.right, e.bottom)).normalized());
    }

    void drawItem(const PictureItem& pic)
    {
        if (pic.width <= 0 || pic.height <= 0 || pic.path.empty())
            return;
        const QRectF target(pic.x, pic.y, pic.width, pic.height);
        const QImage image = loadPicture(pic.path, DevicePixels(p_.worldTransform().mapRect(target).size()));
        if (image.isNull())
            return;
        p_.drawImage(target, image);
    }

    void drawItem(const TagItem&) {}

    // The pixels a picture covers on the device, at least one a side.
    static QSize DevicePixels(const QSizeF& size)
    {
        const auto side = [](double pixels) {
            return std::isfinite(pixels) ? static_cast<int>(std::clamp(std::ceil(pixels), 1.0, double(kMaxPictureSide)))
                                         : 1;
        };
        return QSize(side(size.width()), side(size.height()));
    }

    // Pictures are read once per file version, at the size the device needs (a file
    // changed on disk is read again, and so is one wanted larger than read before);
    // picture_file.h bounds the pixels decoded. The pictures kept take at most
    // kCachedPictureBytes together.
    static QImage loadPicture(const std::string& path, const QSize& needed)
    {
        struct Read {
            QSize natural; // the file's own size; invalid when the reader cannot tell it
            QImage image;  // null when the picture could not be read
        };
        static QCache<QString, Read> cache(kCachedPictureBytes);
        const QString file = QString::fromStdString(path);
        const QFileInfo info(file);
        if (!info.isFile())
            return QImage();
        const QString key = file + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch())
            + QLatin1Char('|') + QString::number(info.size());
        if (const Read* kept = cache.object(key)) {
            const QSize wanted = DecodedPictureSize(kept->natural, needed);
            // A picture that could not be read is not read again until its file changes.
            if (kept->image.isNull() || !wanted.isValid() ||
                (kept->image.width() >= wanted.width() && kept->image.height() >= wanted.height()))
                return kept->image;
        }
        auto read = std::make_unique<Read>();
        {
            PictureReader picture(path);
            read->natural = picture.reader().size();
            read->image = picture.read(needed);
        }
        const QImage image = read->image;
        const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes());
        cache.insert(key, read.release(), cost);
        return image;
    }

    void drawHeaderFooter(const Page& page, const HeaderFooter& hf, bool header)
    {
        if (!hf.enabled)
            return;
        const QRawFont& raw = RawFontTwips(hf.font);
        if (!raw.isValid())
            return;
        const double height = CellHeightTwips(raw);
        const double top = header ? hf.distance : page.height - hf.distance - height;
        const double left = page.margins.left;
        const double right = page.width - page.margins.right;
        const struct {
            const std::string& text;
            int align;
        } parts[] = {{hf.left, -1}, {hf.centre, 0}, {hf.right, 1}};
        for (const auto& part : parts) {
            if (part.text.empty())
                continue;
            TextItem t;
            t.font = hf.font;
            t.text = part.text;
            const double w = advance(raw, QString::fromStdString(part.text));
            double x = left;
            if (part.align == 0)
                x = (left + right - w) / 2.0;
            else if (part.align > 0)
                x = right - w;
            p_.save();
            p_.translate(x, top);
            drawRun(t);
            p_.restore();
        }
    }
};

} // namespace

double TwipsTransformScale(double deviceDpi, double zoom)
{
    return deviceDpi / kTwipsPerInch * zoom;
}

void RenderPage(QPainter& painter, const Page& page, double deviceDpi)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    PageDrawer(painter, deviceDpi).draw(page);
    painter.restore();
}

QImage RenderPageImage(const Page& page, double dpi)
{
    const double scale = TwipsTransformScale(dpi);
    const int w = std::max(1, static_cast<int>(std::lround(page.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(page.height * scale)));
    QImage image(w, h, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    RenderPage(painter, page, image.logicalDpiY());
    painter.end();
    return image;
}

} // namespace preview

#include "preview/ui/picture_file.h"

#include "model/atomic_file.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageIOHandler>

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

// How many files ReadablePictureSize remembers before it starts afresh.
constexpr int kRememberedPictures = 256;
// The side of the small image a picture is decoded to when it is only tested.
constexpr int kTestSide = 16;

// The start of a PNG file and the places of its header's bit depth and interlace
// method (the IHDR chunk comes first).
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kPngBitDepthAt = 24;
constexpr qsizetype kPngInterlaceAt = 28;

// Whether the reader scales the picture down while reading it, without decoding it
// whole first.
bool ScaledWhileRead(const QByteArray& bytes, const QByteArray& format)
{
    if (format == "jpeg" || format == "jpg" || format == "svg" || format == "svgz")
        return true;
    if (format != "png")
        return false;
    if (!bytes.startsWith(QByteArray::fromRawData(kPngSignature, sizeof kPngSignature - 1)) ||
        bytes.size() <= kPngInterlaceAt)
        return false;
    return static_cast<unsigned char>(bytes[kPngBitDepthAt]) <= 8 && bytes[kPngInterlaceAt] == 0;
}

} // namespace

std::optional<QByteArray> ReadPictureFile(const std::string& path)
{
    const std::optional<std::string> bytes = kelpo::ReadWholeFile(path, kMaxPictureFileBytes);
    if (!bytes)
        return std::nullopt;
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

PictureReader::PictureReader(const std::string& path)
    : bytes_(ReadPictureFile(path).value_or(QByteArray())), buffer_(std::make_unique<QBuffer>(&bytes_))
{
    buffer_->open(QIODevice::ReadOnly);
    reader_.setDevice(buffer_.get());
    const QSize size = reader_.size();
    const long long pixels = size.isValid() ? static_cast<long long>(size.width()) * size.height() : 0;
    const bool readable = pixels > 0 && pixels <= kMaxPicturePixels &&
                          (pixels <= kMaxDecodedPicturePixels || ScaledWhileRead(bytes_, reader_.format().toLower()));
    if (!readable) {
        reader_.setDevice(nullptr);
        buffer_->close();
        bytes_.clear();
    }
}

PictureReader::~PictureReader()
{
    reader_.setDevice(nullptr);
}

QImage PictureReader::read(const QSize& needed)
{
    if (!reader_.device())
        return QImage();
    const QSize natural = reader_.size();
    const QSize wanted = DecodedPictureSize(natural, needed);
    if (wanted != natural)
        reader_.setScaledSize(wanted);
    return reader_.read();
}

QSize DecodedPictureSize(const QSize& natural, const QSize& needed)
{
    if (!natural.isValid() || natural.isEmpty())
        return natural;
    QSize wanted = natural.boundedTo(needed.expandedTo(QSize(1, 1)));
    const double pixels = static_cast<double>(wanted.width()) * wanted.height();
    if (pixels > static_cast<double>(kMaxDecodedPicturePixels)) {
        const double scale = std::sqrt(static_cast<double>(kMaxDecodedPicturePixels) / pixels);
        wanted = QSize(std::max(1, static_cast<int>(wanted.width() * scale)),
                       std::max(1, static_cast<int>(wanted.height() * scale)));
    }
    return wanted;
}

std::optional<QSize> ReadablePictureSize(const std::string& path)
{
    static QHash<QString, std::optional<QSize>> known;
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (path.empty() || !info.isFile())
        return std::nullopt;
    const QString key = file + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch()) +
                        QLatin1Char('|') + QString::number(info.size());
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    PictureReader picture(path);
    const QSize natural = picture.reader().size();
    std::optional<QSize> readable;
    // Decoded to a few pixels, every row of the picture is still read.
    if (!picture.read(QSize(kTestSide, kTestSide)).isNull())
        readable = natural;
    if (known.size() >= kRememberedPictures)
        known.clear();
    known.insert(key, readable);
    return readable;
}

} // namespace preview

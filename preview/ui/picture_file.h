// Picture files as the viewer and its exports read them: through the one bounded
// reader of regular files, so that a pipe or device named as a picture is refused
// without waiting on it, as a missing picture is; and within bounds of pixels, so that
// every picture that is read is decoded and drawn in some hundred MB at most.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class QBuffer;

namespace preview {

// The largest picture file read.
inline constexpr std::size_t kMaxPictureFileBytes = 64u << 20;

// The most pixels a picture may have: those of one of 8000 × 8000.
inline constexpr long long kMaxPicturePixels = 8000LL * 8000LL;
// The most pixels a picture is decoded at, whatever the page needs (those of 4096 ×
// 4096, some 500 dots an inch across an A4 page). A PNG of 8 bits a channel that is
// not interlaced, a JPEG and an SVG picture are scaled down while they are read; a
// picture of any other kind (a PNG of 16 bits a channel or interlaced, BMP, GIF, PPM,
// XPM, ...) is decoded whole first, at up to 8 bytes a pixel and then copied once to
// be scaled, and so may have no more pixels than this: one of more counts as one that
// cannot be read.
inline constexpr long long kMaxDecodedPicturePixels = 4096LL * 4096LL;

// The bytes of the picture file at path; nothing when it cannot be read.
std::optional<QByteArray> ReadPictureFile(const std::string& path);

// An image reader over a picture file's bytes, read as ReadPictureFile does; its
// format is guessed from the bytes. A file that cannot be read, a picture whose size
// its reader cannot tell, or one past the bounds of pixels above gives a reader that
// reads nothing.
class PictureReader {
public:
    explicit PictureReader(const std::string& path);
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    QImageReader& reader() { return reader_; }
    // The file's bytes as read (empty when it could not be read or was refused).
    const QByteArray& bytes() const { return bytes_; }

    // The picture decoded at DecodedPictureSize of its own size and `needed`; a null
    // image when it cannot be decoded whole (a file cut short reads as none). Once.
    QImage read(const QSize& needed);

private:
    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    QImageReader reader_;
};

// The size a picture of `natural` pixels is decoded at for a box of `needed` device
// pixels: each side at most the box's, and then both scaled down alike to no more than
// kMaxDecodedPicturePixels.
QSize DecodedPictureSize(const QSize& natural, const QSize& needed);

// The picture's own size in pixels when it can be read whole, else nothing. The one
// test of the viewer's layout and of the Word export, so that a picture that cannot be
// drawn stands in neither; remembered for each version of a file.
std::optional<QSize> ReadablePictureSize(const std::string& path);

} // namespace preview

// Picture files as the viewer and its exports read them: through the one bounded
// reader of regular files, so that a pipe or device named as a picture is refused
// without waiting on it, as a missing picture is.
#pragma once

#include <QByteArray>
#include <QImageReader>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class QBuffer;

namespace preview {

// The largest picture file read.
inline constexpr std::size_t kMaxPictureFileBytes = 64u << 20;

// The most pixels a picture may have: those of one of 8000 × 8000. A picture is read at
// the pixels the page needs, but one of 16 bits a channel is decoded whole first, at 8
// bytes a pixel; a picture of more pixels counts as one that cannot be read.
inline constexpr long long kMaxPicturePixels = 8000LL * 8000LL;
// The megabytes the image reader may take for a picture decoded whole.
inline constexpr int kPictureAllocationMb = static_cast<int>((kMaxPicturePixels * 8) >> 20) + 1;

// The bytes of the picture file at path; nothing when it cannot be read.
std::optional<QByteArray> ReadPictureFile(const std::string& path);

// An image reader over a picture file's bytes, read as ReadPictureFile does; its
// format is guessed from the bytes. A file that cannot be read, or a picture of more
// than kMaxPicturePixels, gives a reader that reads nothing.
class PictureReader {
public:
    explicit PictureReader(const std::string& path);
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    QImageReader& reader() { return reader_; }
    // The file's bytes as read (empty when it could not be read).
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    QImageReader reader_;
};

} // namespace preview

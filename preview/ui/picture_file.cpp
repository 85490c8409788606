#include "preview/ui/picture_file.h"

#include "model/atomic_file.h"

#include <QBuffer>

namespace preview {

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
    if (size.isValid() && static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels) {
        reader_.setDevice(nullptr);
        buffer_->close();
        bytes_.clear();
    }
}

PictureReader::~PictureReader()
{
    reader_.setDevice(nullptr);
}

} // namespace preview

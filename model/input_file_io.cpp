#include "model/input_file_io.h"

#include "model/atomic_file.h"
#include "model/input_file.h"

#include <cerrno>

namespace kelpo {

long FileErrorFromErrno(int err)
{
    switch (err) {
    case ENOENT:
        return InputFileErrors::FileNotFound;
    case ENOTDIR:
        return InputFileErrors::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return InputFileErrors::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return InputFileErrors::DiskFull;
    case EIO:
        return InputFileErrors::DeviceIo;
    default:
        return InputFileErrors::PathFileAccess;
    }
}

long ReadInputFileBytes(const std::string& path, std::string& bytes)
{
    const int err = ReadWholeFileErrno(path, bytes, MaxInputFileBytes);
    // The reader's own refusals: no regular file, or one past the bound.
    if (err == EINVAL)
        return InputFileErrors::NotAFile;
    if (err == EFBIG)
        return InputFileErrors::TooLarge;
    return err == 0 ? 0 : FileErrorFromErrno(err);
}

long WriteInputFileBytes(const std::string& path, std::string_view bytes)
{
    const int err = WriteFileAtomicallyErrno(path, bytes);
    if (err == 0)
        return 0;
    // Writing, a missing entry is always the folder: the temporary file is made there.
    return err == ENOENT ? InputFileErrors::PathNotFound : FileErrorFromErrno(err);
}

} // namespace kelpo

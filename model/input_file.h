// The input data file (extension "klp"): the nine input groups of the program-wide
// record as cp932 text with CR LF line ends, one value on most lines.
//
// A failed save leaves any file that was at the path untouched; a failed read leaves
// the input groups in memory as they were. Failures pass out an error number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelpo {

// Error numbers passed out by the input-file operations.
struct InputFileErrors {
    static constexpr long Overflow = 6;          // a number beyond its type's range
    static constexpr long OutOfMemory = 7;
    static constexpr long InternalError = 51;
    static constexpr long TypeMismatch = 13;     // a value that is not of its field's type
    static constexpr long FileNotFound = 53;
    static constexpr long DeviceIo = 57;         // the disk failed while reading or writing
    static constexpr long DiskFull = 61;
    static constexpr long InputPastEnd = 62;     // the file ends before its last value
    static constexpr long PermissionDenied = 70;
    static constexpr long PathFileAccess = 75;   // the file cannot be created, opened or replaced
    static constexpr long PathNotFound = 76;
    static constexpr long ObjectNotSet = 91;     // an input group is missing from the record
    static constexpr long InvalidValue = 380;    // a value outside its set, or a row count out of bounds or not whole
    static constexpr long TextNotStorable = 1001; // a title or load name the format cannot carry
    static constexpr long EmptyFile = 1002;       // the file holds nothing at all
    static constexpr long NotAFile = 1003;        // a folder, pipe or device, no regular file
    static constexpr long TooLarge = 1004;        // more than MaxInputFileBytes
};

// The largest input data file read; a written one holds a few kilobytes.
inline constexpr std::size_t MaxInputFileBytes = 16u << 20;

// The version of the format that is written, and the only one that is read.
inline constexpr std::string_view InputFileVersion = "1.00";

// The most rows one layer list or load list of a file may hold.
inline constexpr long MaxInputFileRows = 1000;

// Writes the input groups of the record into path. On failure gives false and sets
// errCode; otherwise leaves errCode unchanged.
bool SaveInputFile(const std::string& path, long& errCode);

// Replaces the input groups of the record by those read from path. On failure gives
// false, sets errCode and keeps the groups in memory as they were.
bool LoadInputFile(const std::string& path, long& errCode);

// Why the file at path cannot be read at all: 0 when it can be read and holds
// something; otherwise the error number (FileNotFound, PermissionDenied, PathNotFound,
// PathFileAccess, ..., or EmptyFile for a file of no bytes).
long InputFileReadProblem(const std::string& path);

// The version text in the header of the file at path ("1.00" for the current
// format), or "error" when the file cannot be read that far.
std::string ReadInputFileVersion(const std::string& path);

// The text of the message box of a failed read or write: message, the error number
// as "（ｴﾗｰｺｰﾄﾞ ： 1,234）", the reason for the numbers that have a plain one (a missing
// file or folder, a refused access, an empty file, no regular file, a file too large, a
// text the format cannot carry), and the closing request to quote them.
std::string InputFileErrorMessage(std::string_view message, long errCode);

} // namespace kelpo

// Text forms of the input data file: how a number, a flag and a quoted text are
// written, and a scanner that reads values back from the file's bytes (cp932).
#pragma once

#include "model/input_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelpo {

// A number as the file holds it: one blank (a minus sign when negative), the value in
// plain decimal text of at most 15 significant digits (exponent form "1E-05" for very
// small or large values), then one blank. The value must be finite.
std::string FormatFileNumber(double value);

// A flag as the file holds it: "#TRUE#" or "#FALSE#".
std::string FormatFileFlag(bool value);

// Reads the values of an input data file from its bytes. Every read gives true, or
// false with error() set to the error number of the failure.
class InputFileScanner {
public:
    explicit InputFileScanner(std::string_view bytes) : bytes_(bytes) {}

    // Skips one whole line, ended by CR LF, CR or LF (or the end of the data).
    bool SkipLine();
    // Gives one whole line without its line end; the bytes as they stand.
    bool ReadLine(std::string& line);

    bool ReadFlag(bool& value);
    bool ReadDouble(double& value);
    // A whole number within 32 bits; a fraction is rounded to the nearest whole
    // number, halves to even.
    bool ReadLong(long& value);
    // A row count: a whole number ("2", "2.0"); a fraction such as "2.5" is refused
    // (InvalidValue) rather than rounded, so that no row is dropped or made up.
    bool ReadCount(long& value);
    // A text, quoted or not, turned from cp932 into UTF-8.
    bool ReadText(std::string& value);

    long error() const { return error_; }

private:
    // The text of the next value delimited by commas, blanks or line ends.
    bool NextToken(std::string_view& token);
    // After a value: skips blanks, then one comma or one line end.
    void SkipDelimiter();
    void SkipBlanks();
    bool AtLineEnd() const;
    void SkipLineEnd();
    bool Fail(long code);
    // The whole number nearest to number (halves to even), within 32 bits.
    bool ReadLongFrom(double number, long& value);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    long error_ = 0;
};

} // namespace kelpo

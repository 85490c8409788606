// Reads the comma-delimited text files of the figures (figure, layout and style
// files) item by item or line by line over text already decoded to UTF-8. Both
// programs read these files, so both use this one reader.
//
// An item ends at a comma or at the end of a line; blanks around it are dropped;
// an item in double quotes may hold commas. A number item also ends at a blank. Reading past the end of the
// text is a failure, reported by an empty optional.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelpo {

class FieldReader {
public:
    explicit FieldReader(std::string text) : text_(std::move(text)) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    // The next item; nullopt at the end of the text.
    std::optional<std::string> Item();
    // The rest of the current line (its line end consumed); nullopt at the end.
    std::optional<std::string> Line();

    // The next number item: like Item, but a blank also ends it (numbers of one
    // line may stand in print zones separated by blanks only).
    std::optional<std::string> NumberItem();
    // The next item as a finite real whose magnitude is at most `limit`.
    std::optional<double> Real(double limit);
    // The next item as a whole number within lo..hi (a real is taken to the
    // nearest whole number, halves to even).
    std::optional<int> Whole(int lo, int hi);

private:
    void SkipLineEnd();

    std::string text_;
    std::size_t pos_ = 0;
};

// A finite number read from the whole of `text` (blanks around it allowed);
// nullopt for anything else.
std::optional<double> ParseReal(std::string_view text);

} // namespace kelpo

#include "report/figures/style_files.h"

#include <optional>

#include "model/atomic_file.h"
#include "model/cp932.h"
#include "model/field_reader.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"

namespace kelpo {

namespace {

// A style file's items, each failure a failed figure.
class ItemReader {
public:
    explicit ItemReader(std::string text) : in_(std::move(text)) {}

    // Drops the rest of the current line with its line end.
    bool SkipLine() { return in_.Line().has_value(); }

    // The next item; an item ends at a comma or a line end.
    std::string Item()
    {
        auto item = in_.Item();
        if (!item)
            throw FigureError("style file ends before END");
        return std::move(*item);
    }

    // The next item as a whole number within lo..hi (a real taken to the nearest
    // whole number, halves to even), read exactly as Preview reads it.
    long Whole(long lo, long hi)
    {
        if (in_.AtEnd())
            throw FigureError("style file ends before END");
        auto value = in_.Whole(static_cast<int>(lo), static_cast<int>(hi));
        if (!value)
            throw FigureError("style file holds a bad number");
        return *value;
    }

private:
    FieldReader in_;
};

// Codes and attributes of a style; sizes of text styles up to 1000 points.
constexpr long kMaxCode = 1000000;
constexpr long kMaxSizeTwips = 20000;

// The largest style file read; the program's own hold a few lines.
constexpr std::size_t kMaxStyleFileBytes = 1u << 20;

ItemReader OpenStyleFile(const std::string& path)
{
    const std::optional<std::string> bytes = ReadWholeFile(path, kMaxStyleFileBytes);
    if (!bytes)
        throw FigureError("style file cannot be opened: " + path);
    auto text = Cp932ToUtf8(*bytes);
    if (!text)
        throw FigureError("style file is not cp932 text: " + path);
    ItemReader in(std::move(*text));
    if (!in.SkipLine())
        throw FigureError("style file ends before END");
    return in;
}

} // namespace

void LoadLinePrnDef(const std::string& path)
{
    DrawingBuffers& f = Figs();
    f.LineStyleCount = 0;
    ItemReader in = OpenStyleFile(path);
    for (std::string key = in.Item(); key != "END"; key = in.Item()) {
        if (f.LineStyleCount >= kMaxLineStyles)
            throw FigureError("too many line styles");
        LineStyleEntry entry;
        entry.Width = in.Whole(-kMaxCode, kMaxCode);
        entry.Dash = in.Whole(-kMaxCode, kMaxCode);
        in.Item(); // name, not used
        ++f.LineStyleCount;
        f.LineStyleTable[static_cast<int>(f.LineStyleCount)] = entry;
    }
}

void LoadStrPrnDef(const std::string& path)
{
    DrawingBuffers& f = Figs();
    f.TextStyleCount = 0;
    ItemReader in = OpenStyleFile(path);
    for (std::string key = in.Item(); key != "END"; key = in.Item()) {
        if (f.TextStyleCount >= kMaxTextStyles)
            throw FigureError("too many text styles");
        TextStyleEntry entry;
        entry.Number = in.Whole(-kMaxCode, kMaxCode);
        entry.FontName = in.Item();
        entry.Size = in.Whole(0, kMaxSizeTwips);
        entry.Bold = in.Whole(-kMaxCode, kMaxCode);
        entry.Italic = in.Whole(-kMaxCode, kMaxCode);
        entry.Underline = in.Whole(-kMaxCode, kMaxCode);
        in.Item(); // name, not used
        ++f.TextStyleCount;
        f.TextStyleTable[static_cast<int>(f.TextStyleCount)] = std::move(entry);
    }
}

} // namespace kelpo

/*
 * Lays a print file out on a character grid. Build resets everything through Begin, which also
 * measures the grid from the realised font, then feeds each line's characters to Line. Line offers
 * each position to DoControlCode first and writes a character only when no code was consumed
 * there. The position lives in state_ and is copied to the surface; the page-start handler moves
 * it back to the top margin whenever a page opens.
 */
#include "preview/core/print_interpreter.h"

#include "preview/core/failure_reasons.h"
#include "preview/core/print_bounds.h"
#include "preview/core/print_lines.h"

#include "model/atomic_file.h"

#include <cerrno>

namespace preview {

// context.metrics is dereferenced here, so it must be set before construction.
PrintInterpreter::PrintInterpreter(const BuildContext& context)
    : context_(context), surface_(*context.metrics), events_(context.settings, context.macros)
{
}

void PrintInterpreter::MeasurePitch()
{
    const TextExtent ext = surface_.Measure("あ");
    int full = RoundHalfEvenToInt(ext.width);
    // An even full pitch makes two half-width characters exactly as wide as one full-width one:
    // 211 becomes 210, with halves of 105.
    if (full % 2 != 0)
        full -= 1;
    state_.full_pitch = full;
    state_.half_pitch = full / 2;
    state_.line_pitch = RoundHalfEvenToInt(ext.height);
}

void PrintInterpreter::MeasureTextHeight()
{
    state_.text_height = RoundHalfEvenToInt(surface_.Measure("あ").height);
}

int PrintInterpreter::ReadBack() const
{
    // Whole hundredths of a point (10.5 gives 1050) let sizes be compared with == without
    // floating-point noise.
    return RoundHalfEvenToInt(surface_.Font().size * 100.0);
}

int PrintInterpreter::Advance(bool double_byte) const
{
    if (state_.current_size == state_.normal_size || state_.current_size == state_.reduced_size)
        return double_byte ? state_.full_pitch : state_.half_pitch;
    if (state_.current_size > state_.normal_size)
        return double_byte ? ClampedSum(state_.full_pitch, state_.full_pitch) : state_.full_pitch;
    // Below normal size, and not the reduced size, both widths advance by the half pitch.
    return state_.half_pitch;
}

void PrintInterpreter::Begin()
{
    const PageSettings& settings = context_.settings;
    state_ = LayoutState{};
    events_.Restart();
    events_.ApplySettings(surface_);
    state_.left_start = settings.margins.left;
    state_.top_start = settings.margins.top;
    // Must be set before StartDocument, because page 1 raises the callback too.
    surface_.SetPageStartHandler([this](PageSurface& surface) {
        state_.x = state_.left_start;
        state_.y = state_.top_start;
        events_.OnPageStart(surface, state_.x, state_.y);
    });
    surface_.StartDocument();
    state_.base_size = settings.size0;
    surface_.SetFontName(settings.std_font_name);
    // This size is set just to read back what the device realises; the normal size follows, so
    // that MeasurePitch measures that one.
    surface_.SetFontSize(settings.size1);
    state_.reduced_size = ReadBack();
    surface_.SetFontSize(settings.size0);
    state_.normal_size = ReadBack();
    state_.current_size = state_.normal_size;
    MeasurePitch();
    state_.line_advance = state_.line_pitch;
    state_.y = state_.top_start;
}

void PrintInterpreter::Line(const std::vector<Cp932Char>& line)
{
    state_.x = state_.left_start;
    surface_.current_x = state_.x;
    surface_.current_y = state_.y;
    state_.object_flag = false;
    const std::size_t n = line.size();
    std::size_t i = 0;
    // The body runs once even for an empty line, so DoControlCode can be called with i equal to
    // the line's size.
    do {
        if (!DoControlCode(i, line)) {
            if (i < n) {
                const Cp932Char& c = line[i];
                if (c.double_byte) {
                    const bool cyrillic =
                        std::string_view(kCyrillicCapitals).find(c.text) != std::string_view::npos;
                    if (cyrillic)
                        surface_.SetFontName(kCyrillicFontName);
                    surface_.WriteGridChar(c.text, state_.x);
                    state_.x = ClampedSum(state_.x, Advance(true));
                    if (cyrillic)
                        surface_.SetFontName(context_.settings.std_font_name);
                } else {
                    surface_.WriteGridChar(c.text, state_.x);
                    state_.x = ClampedSum(state_.x, Advance(false));
                }
            }
            ++i;
        }
        surface_.current_x = state_.x;
    } while (i < n);
    // A line that set object_flag moves down by the object's height instead of the usual advance.
    state_.y =
        ClampedSum(state_.y, state_.object_flag ? MmToTwips(state_.object_height) : state_.line_advance);
}

Document PrintInterpreter::Build(std::string_view bytes)
{
    Begin();
    // A file past the bounds of its work is laid out as an empty one; the loaders say why.
    if (PrintFileOverBounds(bytes).empty())
        for (std::string_view line : SplitPrintLines(bytes))
            Line(SplitCp932(line));
    surface_.EndDocument();
    return surface_.TakeDocument();
}

Document PrintInterpreter::BuildFile(const std::string& path)
{
    return Build(ReadPrintFile(path).value_or(std::string()));
}

std::optional<std::string> ReadPrintFile(const std::string& path)
{
    return kelpo::ReadWholeFile(path, kMaxPrintFileBytes);
}

BoundedPrintFile ReadBoundedPrintFile(const std::string& path)
{
    BoundedPrintFile file;
    std::string bytes;
    const int error = kelpo::ReadWholeFileErrno(path, bytes, kMaxPrintFileBytes);
    std::string why;
    // EFBIG marks a file over the size limit; for other read errors why stays empty and the
    // message carries no reason.
    if (error == EFBIG)
        why = PrintFileTooLarge();
    else if (error == 0)
        why = PrintFileOverBounds(bytes);
    if (error == 0 && why.empty()) {
        file.bytes = std::move(bytes);
        return file;
    }
    file.over_bounds = !why.empty();
    file.failure = CannotReadPrintFile(path) + (why.empty() ? "" : "：" + why);
    return file;
}

Document ShowPrintFile(const std::string& path, const BuildContext& context)
{
    PrintInterpreter interpreter(context);
    return interpreter.BuildFile(path);
}

} // namespace preview

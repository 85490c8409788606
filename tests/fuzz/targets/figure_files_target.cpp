/*
 * Turns one fuzz input into a run of one of six readers of figure, layout and style data.
 * FigureFiles takes the first byte as the choice and hands the rest on, either as text converted
 * from cp932 or as a file in the scratch folder. Where a reader has a bound to keep, the result is
 * checked against it, and a broken bound aborts so that the fuzzer records the input. A
 * FigureError is a proper refusal of bad input and is swallowed.
 */
#include "tests/fuzz/targets/fuzz_targets.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "preview/core/cp932_chars.h"
#include "preview/core/figure_files.h"
#include "preview/core/figure_render.h"
#include "preview/core/fixed_pitch_metrics.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/layout_file.h"
#include "report/figures/style_files.h"
#include "tests/fuzz/targets/scratch_folder.h"

namespace kelpo::fuzz {

namespace {

// The readers, chosen by the input's first byte.
enum Reader { kLayoutText, kFigureText, kStyleTexts, kDrawnFigure, kKelpoStyles, kKelpoExtents, kReaders };

// Whatever the text held, the points must stay within kMaxPoints, and p1 and radius must be
// finite, so a NaN or infinity is caught at the reader and not later in drawing.
void CheckFigure(const preview::FigureData& figure, const std::vector<preview::FigPoint>& points)
{
    if (points.size() > static_cast<std::size_t>(preview::kMaxPoints))
        std::abort();
    for (const preview::FigureOp& op : figure.ops) {
        if (!std::isfinite(op.p1.x) || !std::isfinite(op.p1.y) || !std::isfinite(op.radius))
            std::abort();
    }
}

// A layout that places the input as its one figure file, drawn as Preview draws it.
void DrawFigure(std::string_view figure)
{
    const std::string fig = WriteScratchFile("figure.fig", figure);
    const std::string lay =
        WriteScratchFile("figure.lay", "\x90\x7d\r\n 120          100 \r\n" + fig + "\r\n 10  5 \r\nEND\r\n");
    static const preview::FixedPitchMetrics metrics;
    preview::PageSurface surface(metrics);
    surface.StartDocument();
    const preview::FigureResult result = preview::DrawLayout(surface, 10.0, 20.0, lay, ScratchFolder());
    // The layout must count as placed however broken its figure is, and the text angle must be
    // back at 0, or text drawn after the figure would come out turned.
    if (!result.placed || surface.text_angle != 0)
        std::abort();
}

} // namespace

void FigureFiles(std::string_view bytes)
{
    if (bytes.empty())
        return;
    // The cast to unsigned char comes first because a negative char would give a negative
    // remainder. Byte 0x80 is 128, and 128 % 6 = 2 chooses kStyleTexts.
    const auto reader = static_cast<Reader>(static_cast<unsigned char>(bytes[0]) % kReaders);
    bytes.remove_prefix(1);
    std::vector<preview::FigPoint> points;
    switch (reader) {
    case kLayoutText: {
        const preview::LayoutData layout = preview::ReadLayoutText(preview::Cp932ToUtf8Lenient(bytes));
        if (layout.ok && layout.entries.size() > static_cast<std::size_t>(preview::kMaxLayoutEntries))
            std::abort();
        break;
    }
    case kFigureText:
        // CheckFigure takes points by reference, so it sees what ReadFigureText put there
        // whichever argument is evaluated first.
        CheckFigure(preview::ReadFigureText(preview::Cp932ToUtf8Lenient(bytes), points), points);
        break;
    case kStyleTexts:
        preview::LoadLineStylesText(preview::Cp932ToUtf8Lenient(bytes));
        preview::LoadTextStylesText(preview::Cp932ToUtf8Lenient(bytes));
        break;
    case kDrawnFigure:
        DrawFigure(bytes);
        break;
    case kKelpoStyles: {
        const std::string path = WriteScratchFile("style.def", bytes);
        try {
            LoadLinePrnDef(path);
        } catch (const FigureError&) {
        }
        // A try block of its own, so that a refusal by the line style reader does not skip the
        // text style reader.
        try {
            LoadStrPrnDef(path);
        } catch (const FigureError&) {
        }
        break;
    }
    // This is kKelpoExtents. ReadBackExtents takes no arguments and works from the buffers of
    // Figs(), so a single entry is set up at index 1 and reset first to drop what an earlier input
    // left.
    default: {
        DrawingBuffers& figs = Figs();
        figs.SubFigCount = 1;
        figs.SubFigTable[1] = SubFigEntry{};
        figs.SubFigTable[1].Path = WriteScratchFile("extents.fig", bytes);
        try {
            ReadBackExtents();
        } catch (const FigureError&) {
        }
        break;
    }
    }
}

} // namespace kelpo::fuzz

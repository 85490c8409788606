// libFuzzer entry of the Preview readers (built with clang only). The first byte
// of an input chooses the reader, the rest is the file's text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "preview/core/cp932_chars.h"
#include "preview/core/document_file.h"
#include "preview/core/figure_files.h"
#include "preview/core/fixed_pitch_metrics.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/rtf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no byte to choose a reader, and without this return size - 1 would wrap
    // round to the largest size_t.
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Made once and kept for the whole run, because each context holds only a pointer to it.
    static const preview::FixedPitchMetrics metrics;
    preview::BuildContext context;
    context.metrics = &metrics;
    context.settings.std_font_name = "ＭＳ 明朝";
    context.settings.size0 = 10.0;
    context.settings.size1 = 8.0;
    context.settings.margins = preview::Margins{1000, 1000, 1000, 1000};
    std::vector<preview::FigPoint> points;
    // The modulo sends each byte value to some reader: 7 gives case 1, 255 gives case 3, and a
    // remainder of 5 lands in default.
    switch (data[0] % 6) {
    case 0: {
        preview::PrintInterpreter interpreter(context);
        interpreter.Build(bytes);
        break;
    }
    // The layout, figure and style readers get UTF-8, so the bytes are converted first; the print,
    // RTF and document readers take them raw.
    case 1: preview::ReadLayoutText(preview::Cp932ToUtf8Lenient(bytes)); break;
    case 2: preview::ReadFigureText(preview::Cp932ToUtf8Lenient(bytes), points); break;
    case 3:
        preview::LoadLineStylesText(preview::Cp932ToUtf8Lenient(bytes));
        preview::LoadTextStylesText(preview::Cp932ToUtf8Lenient(bytes));
        break;
    case 4: preview::LayoutRtf(preview::ParseRtf(bytes, preview::FontSpec{"x", 10.0, false, false, false}), context); break;
    default: {
        preview::Document document;
        preview::ReadDocumentText(bytes, document);
        break;
    }
    }
    return 0;
}

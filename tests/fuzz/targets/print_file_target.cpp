/*
 * Chooses by the input's leading bytes between rereading a document file, laying out RTF and
 * interpreting a print file, then demands that the resulting document survives being written and
 * read back. A document file may be refused, which ends the run quietly. The other two ways must
 * give at least one page for any input, even an empty one.
 */
#include "tests/fuzz/targets/fuzz_targets.h"

#include <cstdlib>
#include <string>

#include "preview/core/document_file.h"
#include "preview/core/fixed_pitch_metrics.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/rtf_reader.h"
#include "tests/fuzz/targets/scratch_folder.h"
#include "tests/preview/core/test_settings.h"

namespace kelpo::fuzz {

namespace {

constexpr std::string_view kRtfStart = "{\\rtf";
constexpr std::string_view kDocumentStart = "PREVIEW-DOCUMENT";

preview::BuildContext Context()
{
    // Static because the context keeps only the address of the metrics, which must stay valid
    // after this function has returned.
    static const preview::FixedPitchMetrics metrics;
    preview::BuildContext context;
    context.metrics = &metrics;
    context.settings = preview::test::TestSettings();
    context.program_folder = ScratchFolder();
    context.print_file_folder = ScratchFolder();
    return context;
}

// Whatever was built is saved as a document file and reads back the same.
void CheckRoundTrip(const preview::Document& document)
{
    preview::Document back;
    if (!preview::ReadDocumentText(preview::WriteDocumentText(document), back) || !(back == document))
        std::abort();
}

} // namespace

void PrintFile(std::string_view bytes)
{
    const preview::BuildContext context = Context();
    if (bytes.starts_with(kDocumentStart)) {
        preview::Document document;
        // Only an accepted document is checked, since mutated bytes behind the right start are
        // often no document at all.
        if (preview::ReadDocumentText(std::string(bytes), document))
            CheckRoundTrip(document);
        return;
    }
    preview::Document document;
    if (bytes.starts_with(kRtfStart)) {
        const preview::FontSpec base{context.settings.std_font_name, context.settings.size0, false, false, false};
        document = preview::LayoutRtf(preview::ParseRtf(bytes, base), context);
    } else {
        preview::PrintInterpreter interpreter(context);
        document = interpreter.Build(bytes);
    }
    if (document.pages.empty())
        std::abort();
    CheckRoundTrip(document);
}

} // namespace kelpo::fuzz

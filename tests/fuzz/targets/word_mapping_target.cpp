/*
 * Runs the Word export over the raw input with fixed font, sizes and margins. The result is not
 * looked at, so only a crash or a sanitizer report marks an input as bad.
 */
#include "tests/fuzz/targets/fuzz_targets.h"

#include "preview/core/docx_report.h"
#include "preview/core/fixed_pitch_metrics.h"
#include "tests/fuzz/targets/scratch_folder.h"

namespace kelpo::fuzz {

void WordMapping(std::string_view bytes)
{
    static const preview::FixedPitchMetrics metrics;
    preview::WordSettings settings;
    settings.font_name = "ＭＳ 明朝";
    settings.size0 = 9.0;
    settings.size1 = 8.0;
    settings.top_mm = 20;
    settings.left_mm = 20;
    const preview::WordExportFolders folders{ScratchFolder(), ScratchFolder()};
    preview::WriteWordDocument(bytes, settings, folders, metrics);
}

} // namespace kelpo::fuzz

// A print file laid out as Preview lays it out: Preview's own interpreter on the page
// of a fresh Preview.ini, with the metrics of the fixed-pitch faces Preview draws with
// (a line one em high, a double-byte character one em wide), and the figures' style
// files of the source tree.
#pragma once

#include <cstdio>
#include <string>

#include "preview/core/fixed_pitch_metrics.h"
#include "preview/core/path_tools.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/settings_file.h"
#include "tests/report/report_test_support.h"

namespace kelpo::test {

inline const preview::FixedPitchMetrics& FixedPitch()
{
    static const preview::FixedPitchMetrics metrics(1.0, 1.0);
    return metrics;
}

// The page settings of a fresh Preview.ini.
inline const preview::PageSettings& FreshPreviewSettings()
{
    static const preview::PageSettings settings = [] {
        const std::string ini = UniqueTempName("Preview.ini");
        preview::CreateINIFile(ini);
        preview::PageSettings s = preview::LoadSettings(ini);
        std::remove(ini.c_str());
        return s;
    }();
    return settings;
}

// The document Preview shows for the print bytes, read as if from a file in folder.
inline preview::Document LayOutPrintBytes(const std::string& bytes, const std::string& folder)
{
    preview::BuildContext context;
    context.settings = FreshPreviewSettings();
    context.metrics = &FixedPitch();
    context.program_folder = std::string(KELPO_SOURCE_DIR) + "/data";
    context.print_file_folder = folder;
    preview::PrintInterpreter interpreter(context);
    return interpreter.Build(bytes);
}

// The document Preview shows for the print file.
inline preview::Document LayOutPrintFile(const std::string& printFile)
{
    return LayOutPrintBytes(preview::ReadPrintFile(printFile).value_or(std::string()),
                            preview::GetFolderName(printFile));
}

} // namespace kelpo::test

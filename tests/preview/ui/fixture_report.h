// The sample report of these tests (tests/preview/ui/data): a print file of three pages
// with headings, every kind of figure record, a picture and a landscape page, written
// as cp932 into a folder of its own with the style files beside it.
#pragma once

#include "preview/core/page_model.h"
#include "preview/core/text_metrics.h"

#include <QTemporaryDir>

#include <string>

namespace preview::test {

// Builds Preview's document of a print file whose style files and Preview.ini lie in
// folder, with fixed date and time macros.
Document BuildPrintFile(const TextMetrics& metrics, const std::string& printFile, const std::string& folder);

class FixtureReport {
public:
    FixtureReport();
    bool ok() const { return ok_; }
    std::string folder() const { return dir_.path().toStdString(); }
    std::string printFile() const { return folder() + "/report.tmp"; }
    // A print file of four pages with every control code, page breaks inside a line,
    // floating figures and pictures, and a landscape section between portrait ones.
    std::string codesFile() const { return folder() + "/codes.tmp"; }
    // Builds the document (of the report, or of the print file given) with the
    // default settings of a fresh Preview.ini.
    Document build(const TextMetrics& metrics) const { return build(metrics, printFile()); }
    Document build(const TextMetrics& metrics, const std::string& printFile) const
    {
        return BuildPrintFile(metrics, printFile, folder());
    }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

} // namespace preview::test

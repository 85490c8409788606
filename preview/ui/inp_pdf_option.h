// The PDF export options of one run. They are never stored: every start begins with
// compression on.
#pragma once

namespace preview {

class CInpPDFOption {
public:
    bool InpFlg = true;
    long IsCompress = 1; // 1 compress, 0 do not compress
};

// The one option record of the run, created at its first use.
CInpPDFOption& PDFOption();
// Back to a fresh record (for tests: a new run).
void ResetPDFOption();

} // namespace preview

/*
 * Keeps one lazily built record in a function-local static; a reference from PDFOption() is valid
 * only until ResetPDFOption() destroys it.
 */
#include "preview/ui/inp_pdf_option.h"

#include <memory>

namespace preview {

namespace {
std::unique_ptr<CInpPDFOption>& holder()
{
    static std::unique_ptr<CInpPDFOption> option;
    return option;
}
} // namespace

CInpPDFOption& PDFOption()
{
    if (!holder())
        holder() = std::make_unique<CInpPDFOption>();
    return *holder();
}

void ResetPDFOption()
{
    holder().reset();
}

} // namespace preview

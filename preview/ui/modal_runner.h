// Preview's own modal windows (the PDF notice, the print dialog, the About box) are shown
// through this one function, so that a test can answer them in advance instead of
// leaving a modal loop open.
#pragma once

#include <functional>

class QDialog;

namespace preview {

using ModalRunner = std::function<int(QDialog& dialog)>;

// Shows the dialog modally and returns its result (QDialog::Accepted or Rejected).
int RunModal(QDialog& dialog);
// Installs a runner (an empty one restores QDialog::exec).
void SetModalRunner(ModalRunner runner);

// Installs a runner for the lifetime of a test scope.
class ScopedModalRunner {
public:
    explicit ScopedModalRunner(ModalRunner runner) { SetModalRunner(std::move(runner)); }
    ~ScopedModalRunner() { SetModalRunner(nullptr); }
    ScopedModalRunner(const ScopedModalRunner&) = delete;
    ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;
};

} // namespace preview

/*
 * Sends a dialog through a replaceable function held in a static; while that is empty, the
 * dialog's own exec() runs.
 */
#include "preview/ui/modal_runner.h"

#include <QDialog>

namespace preview {

namespace {
ModalRunner& current()
{
    static ModalRunner runner;
    return runner;
}
} // namespace

int RunModal(QDialog& dialog)
{
    if (current())
        return current()(dialog);
    return dialog.exec();
}

void SetModalRunner(ModalRunner runner)
{
    current() = std::move(runner);
}

} // namespace preview

/*
 * Carries each request of a window either to Qt or to a script of prepared answers. Ui() picks the
 * target on every call: the object that SetUiServices stored, or else the one Qt object. The Qt
 * side blocks in a modal loop for boxes and file dialogs and turns the outcome into the program's
 * own types. The scripted side opens nothing: it records the call first, then answers from a queue
 * or with a fixed default.
 */
#include "model/qt/ui_services.h"

#include "model/qt/file_dialog.h"
#include "model/qt/help_window.h"
#include "model/qt/message_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>

namespace kelpo {

namespace {

QMessageBox::StandardButtons toButtons(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumeration, since the switch returns for each
    // enumerator.
    return QMessageBox::Ok;
}

QMessageBox::Icon toIcon(MsgIcon i)
{
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

class QtUiServices : public UiServices {
public:
    MsgResult messageBox(QWidget* parent, const QString& text, const QString& title,
                         MsgButtons buttons, MsgIcon icon) override
    {
        // The box lives on the stack, so it is gone before the caller sees the answer.
        QMessageBox box(toIcon(icon), title, UnbrokenBrackets(text), toButtons(buttons), parent);
        switch (box.exec()) {
        case QMessageBox::Ok: return MsgResult::Ok;
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Retry: return MsgResult::Retry;
        // Of the buttons toButtons can offer, only Cancel is left for this branch.
        default: return MsgResult::Cancel;
        }
    }

    QString fileDialog(QWidget* parent, const FileDialogRequest& r) override
    {
        const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(parent, r);
        // An accepted dialog without a file counts as cancelled, which also keeps constFirst off
        // an empty list.
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return {};
        return dialog->selectedFiles().constFirst();
    }

    void beep() override { QApplication::beep(); }

    bool startProcess(const QString& program, const QStringList& arguments) override
    {
        // Detached, the started program lives on when this one ends; the result tells only whether
        // it started.
        return QProcess::startDetached(program, arguments);
    }

    void showHelp(QWidget* parent, const QString& topic) override { HelpWindow::ShowTopic(parent, topic); }
};

QtUiServices& qtServices()
{
    static QtUiServices s;
    return s;
}

// Not owned: an installed object must stay alive until SetUiServices replaces it or resets it to
// nullptr.
UiServices* current = nullptr;

} // namespace

UiServices& Ui() { return current ? *current : qtServices(); }

void SetUiServices(UiServices* services) { current = services; }

MsgResult ScriptedUiServices::messageBox(QWidget*, const QString& text, const QString& title,
                                         MsgButtons buttons, MsgIcon icon)
{
    messages.push_back({text, title, buttons, icon});
    // Answers go out in call order and are not checked against the buttons offered. With only No
    // queued, two YesNo boxes give No, then the default Yes.
    if (!messageAnswers.empty()) {
        MsgResult r = messageAnswers.front();
        messageAnswers.pop_front();
        return r;
    }
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Cancel;
    default: return MsgResult::Ok;
    }
}

QString ScriptedUiServices::fileDialog(QWidget*, const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    if (fileAnswers.empty())
        return {};
    QString r = fileAnswers.front();
    fileAnswers.pop_front();
    return r;
}

void ScriptedUiServices::beep() { ++beeps; }

bool ScriptedUiServices::startProcess(const QString& program, const QStringList& arguments)
{
    // Recorded even when startSucceeds is false, so a test can see the failed attempt too.
    started.push_back({program, arguments});
    return startSucceeds;
}

void ScriptedUiServices::showHelp(QWidget*, const QString& topic)
{
    helpTopics.push_back(topic);
}

} // namespace kelpo

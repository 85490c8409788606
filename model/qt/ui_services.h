// The one seam through which windows reach message boxes, file dialogs, the beep,
// process start and the help window. The program uses the Qt implementation; tests
// install a scripted one, answered in advance, so that no modal box ever blocks a test
// run.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class QWidget;

namespace kelpo {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

struct FileDialogRequest {
    QString title;
    QString directory;
    QString fileName;   // proposed name
    QString filter;     // Qt filter text, e.g. "入力ﾃﾞｰﾀﾌｧｲﾙ (*.klp)"
    int filterIndex = 1;    // 1-based filter the dialog starts on
    QString defaultSuffix;  // given to a saved name that has none, before the overwrite question
    bool save = false;
    bool confirmOverwrite = true;
};

class UiServices {
public:
    virtual ~UiServices() = default;
    virtual MsgResult messageBox(QWidget* parent, const QString& text, const QString& title,
                                 MsgButtons buttons, MsgIcon icon) = 0;
    // Returns the chosen path, or an empty string when the user cancelled.
    virtual QString fileDialog(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual void beep() = 0;
    // Starts a program with an argument list (never through a shell), without waiting.
    virtual bool startProcess(const QString& program, const QStringList& arguments) = 0;
    // Shows a help topic (a page below the help folder, "kelpo/inp_jyoken.html") in the
    // help window, usable while parent runs modally.
    virtual void showHelp(QWidget* parent, const QString& topic) = 0;
};

// The services in force; the Qt implementation unless a test installed another.
UiServices& Ui();
// Installs services (nullptr restores the Qt implementation). The caller keeps ownership.
void SetUiServices(UiServices* services);

// Services for tests: answers queued in advance, every call recorded.
class ScriptedUiServices : public UiServices {
public:
    struct Message {
        QString text;
        QString title;
        MsgButtons buttons;
        MsgIcon icon;
    };
    struct Started {
        QString program;
        QStringList arguments;
    };

    std::deque<MsgResult> messageAnswers;   // empty: Ok, Yes, or Cancel for RetryCancel
    std::deque<QString> fileAnswers;        // empty: cancelled
    bool startSucceeds = true;

    std::vector<Message> messages;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<Started> started;
    std::vector<QString> helpTopics;
    int beeps = 0;

    MsgResult messageBox(QWidget* parent, const QString& text, const QString& title,
                         MsgButtons buttons, MsgIcon icon) override;
    QString fileDialog(QWidget* parent, const FileDialogRequest& request) override;
    void beep() override;
    bool startProcess(const QString& program, const QStringList& arguments) override;
    void showHelp(QWidget* parent, const QString& topic) override;
};

// Installs scripted services for the lifetime of a test scope.
class ScopedScriptedUi {
public:
    ScopedScriptedUi() { SetUiServices(&services); }
    ~ScopedScriptedUi() { SetUiServices(nullptr); }
    ScopedScriptedUi(const ScopedScriptedUi&) = delete;
    ScopedScriptedUi& operator=(const ScopedScriptedUi&) = delete;
    ScriptedUiServices services;
};

} // namespace kelpo

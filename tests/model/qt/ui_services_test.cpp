/*
 * Checks the message-box and file-dialog services reached through Ui(). A ScopedScriptedUi stands
 * in for them while it lives: a test queues answers in its services member, calls Ui() as the
 * program would, then reads the calls recorded in that same member.
 */
#include "model/qt/ui_services.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

TEST(UiServices, ScriptedAnswersAreUsedInOrderAndRecorded)
{
    ScopedScriptedUi ui;
    ui.services.messageAnswers = {MsgResult::No, MsgResult::Cancel};
    EXPECT_EQ(Ui().messageBox(nullptr, QStringLiteral("保存しますか？"), QStringLiteral("T"),
                              MsgButtons::YesNoCancel, MsgIcon::Question),
              MsgResult::No);
    EXPECT_EQ(Ui().messageBox(nullptr, QStringLiteral("b"), QStringLiteral("T"), MsgButtons::OkCancel,
                              MsgIcon::Warning),
              MsgResult::Cancel);
    // With no answer left, a question defaults to Yes.
    EXPECT_EQ(Ui().messageBox(nullptr, QStringLiteral("c"), QStringLiteral("T"), MsgButtons::YesNo,
                              MsgIcon::Question),
              MsgResult::Yes);
    // Asserted, not just expected, because the next line indexes the first record.
    ASSERT_EQ(ui.services.messages.size(), 3u);
    EXPECT_EQ(ui.services.messages[0].text, QStringLiteral("保存しますか？"));
}

TEST(UiServices, FileDialogWithoutAnswerIsCancelled)
{
    ScopedScriptedUi ui;
    FileDialogRequest r;
    r.title = QStringLiteral("開く");
    EXPECT_TRUE(Ui().fileDialog(nullptr, r).isEmpty());
    ui.services.fileAnswers.push_back(QStringLiteral("/tmp/a.klp"));
    EXPECT_EQ(Ui().fileDialog(nullptr, r), QStringLiteral("/tmp/a.klp"));
    EXPECT_EQ(ui.services.fileRequests.size(), 2u);
}

TEST(UiServices, ScopeRestoresTheQtServices)
{
    // Declared outside the block to outlast the scripted services; afterwards the pointer is
    // compared but not dereferenced, as its object is gone.
    UiServices* inside = nullptr;
    {
        ScopedScriptedUi ui;
        inside = &Ui();
        EXPECT_EQ(inside, &ui.services);
    }
    EXPECT_NE(&Ui(), inside);
}

} // namespace
} // namespace kelpo

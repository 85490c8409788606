/*
 * Drives HelpWindow through ShowTopic, its actions and its browser, and checks which page is shown
 * after each step; the functions that turn a topic into a URL are checked on their own first. The
 * window is shared and found through HelpWindow::Instance(), so the fixture closes it after each
 * test. The fixture's ScopedScriptedUi collects messages, which lets a test see that none was
 * raised. The last test runs a modal dialog beside the window and follows the events by which Qt
 * blocks and frees it.
 */
#include "model/qt/help_window.h"

#include "model/folders.h"
#include "model/qt/ui_services.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace kelpo {
namespace {

// Expected pages are absolute paths, because toLocalFile gives the whole path, without the anchor.
QString Page(const QString& relative)
{
    return HelpFolder() + QLatin1Char('/') + relative;
}

TEST(HelpPages, TopicsNameFilesBelowTheHelpFolderBesideTheProgram)
{
    EXPECT_EQ(HelpFolder(), QString::fromStdString(ProgramFolder()) + QStringLiteral("/help"));
    // The contents are the index.html of the folder the topic lies in: "preview/viewer.html#print"
    // leads to "preview/index.html", and a topic without a folder to the index.html at the top. An
    // empty anchor stands for a URL without a fragment.
    struct Case {
        const char* topic;
        const char* page;
        const char* anchor;
        const char* contents;
    } const cases[] = {
        {"kelpo/inp_jyoken.html", "kelpo/inp_jyoken.html", "", "kelpo/index.html"},
        {"preview/viewer.html#print", "preview/viewer.html", "print", "preview/index.html"},
        {"index.html", "index.html", "", "index.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        const QUrl url = HelpPageUrl(QString::fromLatin1(c.topic));
        EXPECT_EQ(url.toLocalFile(), Page(QString::fromLatin1(c.page)));
        EXPECT_EQ(url.fragment(), QString::fromLatin1(c.anchor));
        EXPECT_EQ(HelpContentsUrl(QString::fromLatin1(c.topic)).toLocalFile(),
                  Page(QString::fromLatin1(c.contents)));
    }
}

class HelpWindowTest : public ::testing::Test {
protected:
    // ShowTopic reuses an open window, so one left open would carry over into the next test.
    // Instance() is null when there is none to close.
    void TearDown() override
    {
        if (HelpWindow* w = HelpWindow::Instance())
            w->close();
    }
    ScopedScriptedUi ui;
};

TEST_F(HelpWindowTest, ShowsThePageGoesBackAndForthAndToTheContents)
{
    HelpWindow* w = HelpWindow::ShowTopic(nullptr, QStringLiteral("kelpo/inp_qa.html"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // It stands at the right edge of the screen, not over the window that asked.
    const QRect area = w->screen()->availableGeometry();
    // QRect::right() is left + width - 1, hence the + 1: on an area from 0 to 1919 a window 600
    // wide stands at 1320. The max keeps a window wider than the area at its left edge.
    EXPECT_EQ(w->pos().x(), std::max(area.left(), area.right() + 1 - w->width()));
    EXPECT_GE(w->pos().y(), area.top());
    EXPECT_EQ(w->browser->source().toLocalFile(), Page(QStringLiteral("kelpo/inp_qa.html")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ﾍﾙﾌﾟ - 地盤の許容支持力度の入力"));
    EXPECT_TRUE(w->browser->toPlainText().contains(QStringLiteral("テルツァギーの修正支持力公式による")));
    EXPECT_FALSE(w->actBack->isEnabled());

    // A second request shows its page in the same window.
    EXPECT_EQ(HelpWindow::ShowTopic(nullptr, QStringLiteral("kelpo/inp_tokki.html")), w);
    EXPECT_EQ(w->browser->source().toLocalFile(), Page(QStringLiteral("kelpo/inp_tokki.html")));
    // Asserted before the trigger, because a disabled action ignores trigger() and the page check
    // after it would fail without showing why.
    ASSERT_TRUE(w->actBack->isEnabled());
    w->actBack->trigger();
    EXPECT_EQ(w->browser->source().toLocalFile(), Page(QStringLiteral("kelpo/inp_qa.html")));
    ASSERT_TRUE(w->actForward->isEnabled());
    w->actForward->trigger();
    EXPECT_EQ(w->browser->source().toLocalFile(), Page(QStringLiteral("kelpo/inp_tokki.html")));
    w->actContents->trigger();
    EXPECT_EQ(w->browser->source().toLocalFile(), Page(QStringLiteral("kelpo/index.html")));

    // The contents of Preview's help are Preview's.
    HelpWindow::ShowTopic(nullptr, QStringLiteral("preview/page_setup.html"));
    // The action goes by the page now shown: the same action led to kelpo/index.html from a page
    // of Kelpo.
    w->actContents->trigger();
    EXPECT_EQ(w->browser->source().toLocalFile(), Page(QStringLiteral("preview/index.html")));
}

TEST_F(HelpWindowTest, FollowsALinkToAnotherPageAndItsAnchor)
{
    HelpWindow* w = HelpWindow::ShowTopic(nullptr, QStringLiteral("kelpo/res_out_ant.html"));
    // What a click on the link does: the link resolved against the page, then shown.
    w->browser->setSource(w->browser->source().resolved(QUrl(QStringLiteral("report.html#ichiran"))));
    // The relative link replaces the last part of the path, so "report.html" is looked for in
    // kelpo/, beside the page that was shown. The anchor is checked apart, as toLocalFile leaves
    // it out.
    EXPECT_EQ(w->browser->source().toLocalFile(), Page(QStringLiteral("kelpo/report.html")));
    EXPECT_EQ(w->browser->source().fragment(), QStringLiteral("ichiran"));
    EXPECT_TRUE(w->browser->toPlainText().contains(QStringLiteral("結果一覧")));
}

TEST_F(HelpWindowTest, AMissingPageIsSaidInTheWindow)
{
    HelpWindow* w = HelpWindow::ShowTopic(nullptr, QStringLiteral("kelpo/no_such_page.html"));
    const QString text = w->browser->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("ﾍﾙﾌﾟのﾍﾟｰｼﾞが見つかりません。"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Page(QStringLiteral("kelpo/no_such_page.html"))));
    // The notice in the browser is the only one; nothing went through the ui services as a
    // message.
    EXPECT_TRUE(ui.services.messages.empty());
    // Its contents link leads on to the contents.
    w->actContents->trigger();
    EXPECT_EQ(w->browser->source().toLocalFile(), Page(QStringLiteral("kelpo/index.html")));
    EXPECT_FALSE(w->browser->toPlainText().contains(QStringLiteral("ﾍﾙﾌﾟのﾍﾟｰｼﾞが見つかりません。")));
}

// Notes whether a window is blocked by a modal window.
class BlockSpy : public QObject {
public:
    // Holds the state after the latest event, so it can be read at any moment, also from within
    // the dialog's loop.
    bool blocked = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (e->type() == QEvent::WindowUnblocked)
            blocked = false;
        // False passes the event on, so the window still handles it as it would without the spy.
        return false;
    }
};

TEST_F(HelpWindowTest, IsUsableWhileTheWindowThatAskedRunsModallyAndStaysAfterIt)
{
    HelpWindow* w = HelpWindow::ShowTopic(nullptr, QStringLiteral("kelpo/index.html"));
    BlockSpy spy;
    w->installEventFilter(&spy);
    // Both flags start with the opposite of what is expected, so the test also fails if the timer
    // never runs.
    bool blockedBefore = false;
    bool blockedAfterRequest = true;
    {
        QDialog dialog;
        // The timer fires only inside the event loop of exec(), when the dialog is already modal
        // and the help window has been told that it is blocked. accept() is what lets exec()
        // return.
        QTimer::singleShot(0, &dialog, [&] {
            blockedBefore = spy.blocked;
            HelpWindow::ShowTopic(&dialog, QStringLiteral("kelpo/inp_jyoken.html"));
            blockedAfterRequest = spy.blocked;
            dialog.accept();
        });
        dialog.exec();
    }
    // Another modal window blocks it, as it blocks every window; the one that asks frees it.
    EXPECT_TRUE(blockedBefore);
    EXPECT_FALSE(blockedAfterRequest);
    ASSERT_EQ(HelpWindow::Instance(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(spy.blocked);
    EXPECT_EQ(w->browser->source().toLocalFile(), Page(QStringLiteral("kelpo/inp_jyoken.html")));
    w->removeEventFilter(&spy);
}

} // namespace
} // namespace kelpo

/*
 * Runs the print driver with fake writers that note their calls and write their own names, so
 * order and contents can be compared as plain text. MakePrintFiles gives each of the five chapters
 * a file and adds a sixth, which JoinPrintFiles fills with the ticked chapters; MakeSummaryFile
 * makes a separate file in a run of its own. The runs share the report state and the list of print
 * file names, and each run starts the count again. A run's files must therefore be deleted, or
 * taken over by an OwnedReportFiles, before the next run. The last test passes the finished file's
 * path through Preview's own command line parser.
 */
#include "report/print_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/globals.h"
#include "model/input_groups.h"
#include "preview/core/command_line.h"
#include "report/report_state.h"
#include "tests/model/scratch_folder.h"
#include "tests/report/fake_chapter_writers.h"

namespace kelpo {
namespace {

using test::FakeWriters;

// Binary mode keeps CR LF and form feeds as they stand in the file. A file that cannot be opened
// reads as an empty string.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PrintDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetInputData();
        // The numbering file is removed so that the driver runs without one, whatever the
        // temporary folder held before.
        ini = (std::filesystem::temp_directory_path() / "kelpo_driver_test_missing.ini").string();
        std::filesystem::remove(ini);
    }
    void TearDown() override
    {
        // Deletes the files while the record still holds their names; the reset comes after.
        DeleteReportFiles();
        ResetGlobals();
    }
    std::string ini;
};

// The inputs that decide which writers run, and the calls expected from them.
struct ChapterCase {
    const char* name;
    long IsTokki;
    double H1;
    double B1;
    long Method;
    // Matters just for Method 1: 1 and 2 call WriteAntSpTry, 3 calls WriteAntSpTryX. With Method 2
    // the value 3 still leads to WriteAntSpInp.
    long Bunpu;
    long IsPp;
    std::vector<std::string> calls;
};

TEST_F(PrintDriverTest, CallsTheWritersOfEachChapterInOrderUnderItsCondition)
{
    const std::vector<std::string> jyoken = {"WriteJyoken1", "WriteJyoken2"};
    // Strings the chapters' lists together, so that each case below can show one pair of braces
    // per chapter.
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // The earth pressure and water writers run twice, with True for stability and False for the
    // stem. The stem's writers are expected even in the plain wall, where H1 is 0, while the key
    // needs flag 1 and the toe slab needs both H1 and B1 above 0.001.
    const ChapterCase cases[] = {
        {"plain wall, trial wedge", 0, 0, 0, 1, 1, 1,
         join({jyoken,
               {"WriteAntWeight", "WriteAntSpTry(True)", "WriteAntWp(True)", "WriteAntUp", "WriteAntAntei"},
               {"WriteTateWeight", "WriteAntSpTry(False)", "WriteAntWp(False)", "WriteTateStress"}})},
        {"key, toe slab, passive resistance, non-linear", 1, 0.5, 0.5, 1, 3, 2,
         join({jyoken,
               {"WriteAntWeight", "WriteAntSpTryX(True)", "WriteAntWp(True)", "WriteAntUp", "WriteAntSpp",
                "WriteAntAntei"},
               {"WriteTokki"},
               {"WriteTateWeight", "WriteAntSpTryX(False)", "WriteAntWp(False)", "WriteTateStress"},
               {"WriteMae"}})},
        {"given distribution; key flag 2 is no key; toe at 0.001 is no toe slab", 2, 0.5, 0.001, 2, 3, 1,
         join({jyoken,
               {"WriteAntWeight", "WriteAntSpInp(True)", "WriteAntWp(True)", "WriteAntUp", "WriteAntAntei"},
               {"WriteTateWeight", "WriteAntSpInp(False)", "WriteAntWp(False)", "WriteTateStress"}})},
        {"trapezoid by trial wedge", 0, 0.5, 1.0, 1, 2, 1,
         join({jyoken,
               {"WriteAntWeight", "WriteAntSpTry(True)", "WriteAntWp(True)", "WriteAntUp", "WriteAntAntei"},
               {"WriteTateWeight", "WriteAntSpTry(False)", "WriteAntWp(False)", "WriteTateStress"},
               {"WriteMae"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRecord& g = Globals();
        g.InpTokki->IsTokki = c.IsTokki;
        g.InpKeijyo->H1 = c.H1;
        g.InpKeijyo->B1 = c.B1;
        g.InpSpMethod->Method = c.Method;
        g.InpSpMethod->Bunpu = c.Bunpu;
        g.InpJyoken->IsPp = c.IsPp;
        // New for each case, so the list of calls starts empty.
        FakeWriters fake;
        const PrintFiles files = MakePrintFiles(ini, fake.Table());
        EXPECT_EQ(fake.calls, c.calls);
        EXPECT_TRUE(files.AllWritten()) << files.FailureText;
        // Five chapters and the join target: a chapter that does not apply still gets its file, so
        // the count does not depend on the wall.
        EXPECT_EQ(Report().PrintFileCount, 6);
        // The record's names count from 1 and the chapters from 0, so chapter 0 is in slot 1 and
        // the join target follows in slot 6.
        for (int i = 0; i < kChapterCount; ++i)
            EXPECT_EQ(files.ChapterFile[static_cast<size_t>(i)], g.PrintFileNames[i + 1]);
        EXPECT_EQ(files.JoinFile, g.PrintFileNames[6]);
        EXPECT_EQ(Report().CurrentPrintFile, files.JoinFile);
        // The run makes the join target but leaves it empty; JoinPrintFiles fills it later.
        EXPECT_EQ(ReadBytes(files.JoinFile), "");
        // Each chapter went into its own file.
        EXPECT_EQ(ReadBytes(files.ChapterFile[0]), "WriteJyoken1\r\nWriteJyoken2\r\n");
        // A wall without a key leaves this chapter's file empty, and that is not a failure.
        EXPECT_EQ(ReadBytes(files.ChapterFile[2]), c.IsTokki == 1 ? "WriteTokki\r\n" : "");
        EXPECT_EQ(ReadBytes(files.ChapterFile[4]), HasMae() ? "WriteMae\r\n" : "");
        // The next case's run starts the file count again, so these files have to go first.
        DeleteReportFiles();
    }
}

TEST_F(PrintDriverTest, EveryWriterRunsAfterAFailureAndTheFailuresAreListed)
{
    Globals().InpKeijyo->H1 = 0.5;
    FakeWriters fake;
    fake.failing = {"WriteAntWeight", "WriteTateStress", "WriteAntUp"};
    ChapterWriters table = fake.Table();
    const PrintFiles files = MakePrintFiles(ini, table);
    // The stability chapter's later writers still ran.
    EXPECT_NE(std::find(fake.calls.begin(), fake.calls.end(), "WriteAntAntei"), fake.calls.end());
    // Two of the failing writers belong to the stability chapter, which is still listed once. The
    // lines follow the order of the chapters, not the order in which the failing writers are named
    // above.
    EXPECT_EQ(files.FailureText, "\n･『安定計算』の印刷ﾌｧｲﾙ生成ｴﾗｰ\n･『たて壁の設計』の印刷ﾌｧｲﾙ生成ｴﾗｰ");
    EXPECT_EQ(files.Failed, (std::array<bool, kChapterCount>{false, true, false, true, false}));
    EXPECT_FALSE(files.AllWritten());
    // Failed chapters do not rule out a join as such; whether one of them is ticked is checked
    // when joining.
    EXPECT_TRUE(files.CanJoin());
    // What a failed chapter wrote stays in its file.
    EXPECT_EQ(ReadBytes(files.ChapterFile[1]),
              "WriteAntWeight\r\nWriteAntSpTry(True)\r\nWriteAntWp(True)\r\nWriteAntUp\r\nWriteAntAntei\r\n");
}

// An empty entry in the table counts as a writer that failed: the chapter is reported and the run
// goes on to its end.
TEST_F(PrintDriverTest, AMissingWriterFailsItsChapter)
{
    FakeWriters fake;
    ChapterWriters table = fake.Table();
    table.WriteJyoken2 = nullptr;
    const PrintFiles files = MakePrintFiles(ini, table);
    EXPECT_EQ(files.FailureText, "\n･『設計条件』の印刷ﾌｧｲﾙ生成ｴﾗｰ");
}

TEST_F(PrintDriverTest, TheRunStartsAfresh)
{
    // Stands for what an earlier run may leave. If the run counted on from 97, its six files would
    // end at 103 instead of 6.
    Report().PrintFileCount = 97;
    Report().HeadingLevel = 4;
    FakeWriters fake;
    const PrintFiles files = MakePrintFiles(ini, fake.Table());
    EXPECT_EQ(Report().PrintFileCount, 6);
    EXPECT_EQ(Report().HeadingLevel, 1);
    EXPECT_TRUE(files.AllWritten());
}

TEST_F(PrintDriverTest, AChapterWithoutAPrintFileIsAFailureNotACrash)
{
    // Only two print files are left before the limit: chapters 3 to 5 and the join
    // target get none.
    FakeWriters fake;
    ChapterWriters table = fake.Table();
    // This is the stability chapter's last writer, so it uses up the limit after chapters 1 and 2
    // have their files. It works because a chapter's file is asked for when its turn comes, not
    // all at the start.
    table.WriteAntAntei = [] {
        Report().PrintFileCount = kMaxPrintFiles;
        return true;
    };
    const PrintFiles files = MakePrintFiles(ini, table);
    EXPECT_EQ(files.Failed, (std::array<bool, kChapterCount>{false, false, true, true, true}));
    EXPECT_TRUE(files.ChapterFile[3].empty());
    // Here the join target itself is missing, so no choice of chapters could be joined.
    EXPECT_FALSE(files.CanJoin());
    EXPECT_NE(files.FailureText.find("･『たて壁の設計』の印刷ﾌｧｲﾙ生成ｴﾗｰ"), std::string::npos);
    // No writer of a chapter without a file was called.
    EXPECT_EQ(std::find(fake.calls.begin(), fake.calls.end(), "WriteTateWeight"), fake.calls.end());
    // Puts back the number of files really made, so that the clean-up in TearDown does not go by
    // the raised count.
    Report().PrintFileCount = 2;
}

// A temporary folder whose name a print or layout file cannot hold would lose every
// figure of the report: the run is refused before any file is made, naming the folder.
TEST_F(PrintDriverTest, ATemporaryFolderThatCannotStandInAPrintFileIsRefusedBeforeAnyFile)
{
    const test::ScratchFolder scratch;
    const std::filesystem::path root = scratch.Path();
    const std::string noCp932 = "」の名前に cp932 にない文字か改行があります";
    const std::string commaAndQuote = "」の名前にｶﾝﾏ（,）と二重引用符（\"）の両方があります";
    const struct {
        std::string name;
        std::string reason;
    } cases[] = {
        {"\xF0\x9F\x98\x80", noCp932},
        {"a\nb", noCp932},
        {"a\rb", noCp932},
        // A layout line quotes a path with a comma, and so cannot hold one that also
        // has a double quote.
        {"a,b\"c", commaAndQuote},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = root / c.name;
        // The folder has to exist, so that its name is the one reason left for the refusal.
        std::filesystem::create_directories(folder);
        // The driver makes its files in the system's temporary folder, which TMPDIR sets. The
        // scratch folder was made before this change and is not affected by it.
        const test::ScopedEnv setting("TMPDIR", folder.string());
        const std::string reason = "一時ﾌｫﾙﾀﾞ「" + folder.string() + c.reason;
        // The print run gives the reason in brackets on its single line, while the summary puts
        // the same reason on a line of its own below the failure line.
        const std::string line = "･『印刷ﾌｧｲﾙ』の作成ｴﾗｰ（" + reason + "）";
        FakeWriters fake;
        const PrintFiles files = MakePrintFiles(ini, fake.Table());
        EXPECT_EQ(files.FailureText, "\n" + line);
        EXPECT_EQ(files.Failed, (std::array<bool, kChapterCount>{true, true, true, true, true}));
        EXPECT_FALSE(files.CanJoin());
        EXPECT_TRUE(fake.calls.empty());
        const SummaryFile summary = MakeSummaryFile(ini, fake.Table());
        EXPECT_FALSE(summary.Written);
        EXPECT_TRUE(summary.Path.empty());
        EXPECT_EQ(summary.FailureText, "\n" + SummaryFailureLine() + "\n　" + reason);
        // A count of 0 and an empty folder together show that the check comes before the first
        // file, for the summary run as well.
        EXPECT_EQ(Report().PrintFileCount, 0);
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    // A folder with a Japanese name, a comma or a double quote is written to as any other.
    for (const std::string name : {"表示2", "a,b", "a\"b"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path folder = root / name;
        std::filesystem::create_directories(folder);
        const test::ScopedEnv setting("TMPDIR", folder.string());
        FakeWriters fake;
        const PrintFiles files = MakePrintFiles(ini, fake.Table());
        EXPECT_TRUE(files.AllWritten()) << files.FailureText;
        // Searching backwards from position 0 tests whether the path begins with the folder, which
        // shows that TMPDIR took effect.
        EXPECT_EQ(files.ChapterFile[0].rfind(folder.string() + "/", 0), 0u) << files.ChapterFile[0];
        DeleteReportFiles();
    }
}

struct JoinCase {
    const char* name;
    // One box per chapter, in chapter order; the joined text follows this order.
    std::array<bool, kChapterCount> ticked;
    std::string joined;
};

TEST_F(PrintDriverTest, JoinsTheTickedChaptersInBoxOrderWithAFormFeedBetween)
{
    Globals().InpTokki->IsTokki = 1;
    Globals().InpKeijyo->H1 = 0.5;
    Globals().InpKeijyo->B1 = 0.001; // box 4 may be ticked; its chapter is not written
    FakeWriters fake;
    const PrintFiles files = MakePrintFiles(ini, fake.Table());
    ASSERT_TRUE(files.AllWritten());
    const std::string jyoken = "WriteJyoken1\r\nWriteJyoken2\r\n";
    const std::string antei =
        "WriteAntWeight\r\nWriteAntSpTry(True)\r\nWriteAntWp(True)\r\nWriteAntUp\r\nWriteAntAntei\r\n";
    const std::string tokki = "WriteTokki\r\n";
    // The feed stands between ticked chapters, so one chapter has none and three have two. The
    // first case ends with a feed because the toe slab's file is empty but still counts as a
    // ticked chapter.
    const JoinCase cases[] = {
        {"conditions and toe slab", {true, false, false, false, true}, jyoken + "\x0C"},
        {"stability only", {false, true, false, false, false}, antei},
        {"three chapters", {true, true, true, false, false}, jyoken + "\x0C" + antei + "\x0C" + tokki},
        {"key and stability", {false, true, true, false, false}, antei + "\x0C" + tokki},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case joins into the same file, so each join has to replace what the one before it
        // wrote.
        const JoinResult r = JoinPrintFiles(c.ticked, files, files.JoinFile);
        EXPECT_EQ(r.Status, JoinStatus::Joined);
        EXPECT_EQ(r.FailureText, "");
        EXPECT_EQ(ReadBytes(files.JoinFile), c.joined);
        EXPECT_EQ(Globals().JoinedPrintFile, files.JoinFile);
    }
}

TEST_F(PrintDriverTest, TheFormFeedComesDirectlyBeforeTheFirstLineOfTheNextChapter)
{
    Globals().InpKeijyo->H1 = 0.5;
    Globals().InpKeijyo->B1 = 0.5;
    FakeWriters fake;
    const PrintFiles files = MakePrintFiles(ini, fake.Table());
    const JoinResult r = JoinPrintFiles({true, false, false, false, true}, files, files.JoinFile);
    ASSERT_EQ(r.Status, JoinStatus::Joined);
    // The hex escape ends at the W, which is not a hex digit. Before a name starting with a letter
    // from A to F the string would have to be split, as it is in the test above.
    EXPECT_EQ(ReadBytes(files.JoinFile), "WriteJyoken1\r\nWriteJyoken2\r\n\x0CWriteMae\r\n");
}

TEST_F(PrintDriverTest, NothingTickedJoinsNothing)
{
    FakeWriters fake;
    const PrintFiles files = MakePrintFiles(ini, fake.Table());
    // Gives the target some content, so that a file left alone can be told from one that was
    // emptied.
    std::ofstream(files.JoinFile, std::ios::binary) << "earlier";
    const JoinResult r = JoinPrintFiles({}, files, files.JoinFile);
    EXPECT_EQ(r.Status, JoinStatus::NothingTicked);
    EXPECT_EQ(ReadBytes(files.JoinFile), "earlier");
}

TEST_F(PrintDriverTest, ATickedChapterThatFailedIsNeverJoinedAsIfWhole)
{
    FakeWriters fake;
    fake.failing = {"WriteAntAntei"};
    const PrintFiles files = MakePrintFiles(ini, fake.Table());
    const JoinResult r = JoinPrintFiles({true, true, false, true, false}, files, files.JoinFile);
    EXPECT_EQ(r.Status, JoinStatus::ChapterMissing);
    EXPECT_EQ(r.FailureText, "\n･『安定計算』の印刷ﾌｧｲﾙ生成ｴﾗｰ");
    // The conditions chapter was fine and comes first, yet it is not in the target: the ticked
    // chapters are checked before anything is copied.
    EXPECT_EQ(ReadBytes(files.JoinFile), "");
    // Without the failed chapter the rest joins.
    EXPECT_EQ(JoinPrintFiles({true, false, false, true, false}, files, files.JoinFile).Status, JoinStatus::Joined);
}

TEST_F(PrintDriverTest, AFailedCopyIsReported)
{
    FakeWriters fake;
    const PrintFiles files = MakePrintFiles(ini, fake.Table());
    // The chapter was written and is not marked as failed, so the loss shows up while copying.
    // That is why the status is JoinFailed and not ChapterMissing.
    std::filesystem::remove(files.ChapterFile[3]);
    const JoinResult r = JoinPrintFiles({true, false, false, true, false}, files, files.JoinFile);
    EXPECT_EQ(r.Status, JoinStatus::JoinFailed);
    EXPECT_EQ(r.FailureText, "\n･『たて壁の設計』の印刷ﾌｧｲﾙ生成ｴﾗｰ");

    // Now the chapter's file is there and the target cannot be opened, as its folder does not
    // exist.
    const JoinResult noTarget = JoinPrintFiles({true, false, false, false, false}, files, "/nonexistent-folder/x.tmp");
    EXPECT_EQ(noTarget.Status, JoinStatus::JoinFailed);
    EXPECT_FALSE(noTarget.FailureText.empty());
}

TEST_F(PrintDriverTest, TheSummaryRunWritesItsOwnFile)
{
    FakeWriters fake;
    OwnedReportFiles owned; // every run's files, as the result window keeps them
    const SummaryFile first = MakeSummaryFile(ini, fake.Table());
    ASSERT_TRUE(first.Written);
    EXPECT_EQ(ReadBytes(first.Path), "WriteIchiran\r\n");
    EXPECT_EQ(Report().PrintFileCount, 1);
    // Has to come before the next run, which starts the count again and so loses track of this
    // file.
    owned.TakeRunFiles();
    fake.failing = {"WriteIchiran"};
    EXPECT_FALSE(MakeSummaryFile(ini, fake.Table()).Written);
    owned.TakeRunFiles();
    // A table without any writer fails the summary in the same way as a writer that returns false.
    ChapterWriters none;
    EXPECT_FALSE(MakeSummaryFile(ini, none).Written);
    EXPECT_EQ(SummaryFailureLine(), "･『結果一覧』の印刷ﾌｧｲﾙ生成ｴﾗｰ");
    owned.DeleteAll();
}

TEST_F(PrintDriverTest, OwnedFilesOfEveryRunStayUntilDeleted)
{
    FakeWriters fake;
    OwnedReportFiles owned;
    const SummaryFile first = MakeSummaryFile(ini, fake.Table());
    // A figure file belongs to the current run just as the print file does, so the take-over below
    // has to cover both.
    const std::string figure = NewFigureFile();
    owned.TakeRunFiles(); // before the next run starts
    const SummaryFile second = MakeSummaryFile(ini, fake.Table());
    // The count starts again at 1 in each run, so the names must differ for another reason, or the
    // second run would overwrite the first one's file.
    ASSERT_NE(first.Path, second.Path);
    // The second run has forgotten the first one's files; they are still there.
    EXPECT_EQ(Report().PrintFileCount, 1);
    EXPECT_TRUE(std::filesystem::exists(first.Path));
    EXPECT_TRUE(std::filesystem::exists(figure));
    // The second run was not taken over, yet its file goes too: DeleteAll covers the current run's
    // files and sets both counts back to 0.
    owned.DeleteAll();
    EXPECT_FALSE(std::filesystem::exists(first.Path));
    EXPECT_FALSE(std::filesystem::exists(second.Path));
    EXPECT_FALSE(std::filesystem::exists(figure));
    EXPECT_EQ(Report().PrintFileCount, 0);
    EXPECT_EQ(Report().FigureFileCount, 0);
    EXPECT_TRUE(owned.Files().empty());
}

struct LaunchCase {
    const char* programFolder;
    const char* userDataFolder;
    const char* printFile;
};

TEST(PreviewCommandTest, PreviewReadsTheArgumentsAsMeant)
{
    // Blanks and Japanese characters appear in the folders and in the print file's path, and both
    // must come through the parser whole.
    const LaunchCase cases[] = {
        {"/opt/kelpo/bin", "/home/a/.local/share/Morvenda/Kelpo", "/tmp/~MTabc123.tmp"},
        {"/opt/my programs", "/home/a b/.local/share/Morvenda/Kelpo", "/tmp/with blanks/~MTx.tmp"},
        {"/opt/kelpo", "/home/日本語/Morvenda/Kelpo", "/tmp/日本/~MT1.tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printFile);
        const PreviewStart start = PreviewCommand(c.programFolder, c.userDataFolder, c.printFile);
        EXPECT_EQ(start.Program, std::string(c.programFolder) + "/Preview");
        ASSERT_EQ(start.Arguments.size(), 2u);
        // The quotes are part of the argument itself. Preview joins its arguments into one text
        // and splits that again, so without them a folder such as "/home/a b" would break at the
        // blank.
        EXPECT_EQ(start.Arguments[0], std::string("/INI=\"") + c.userDataFolder + "\"");
        EXPECT_EQ(start.Arguments[1], c.printFile);

        // Preview's own parser on the argument list as the process receives it.
        std::vector<const char*> argv = {start.Program.c_str()};
        for (const auto& a : start.Arguments)
            argv.push_back(a.c_str());
        // argv points into the strings of start, which has to stay alive and unchanged until the
        // text is joined.
        const std::string text = preview::JoinArguments(static_cast<int>(argv.size()), argv.data());
        // The last two arguments are folders that must not appear in the result: the settings path
        // has to come from the /INI argument.
        const preview::CommandLine cl = preview::ParseCommandLine(text, "/appdata", "/home/x");
        EXPECT_FALSE(cl.show_message);
        EXPECT_TRUE(cl.settings_from_argument);
        EXPECT_EQ(cl.preview_ini_path, std::string(c.userDataFolder) + "/Preview.ini");
        EXPECT_EQ(cl.file, c.printFile);
    }
}

} // namespace
} // namespace kelpo

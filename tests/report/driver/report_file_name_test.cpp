// The print file that Preview shows for a report run is named after the design, in
// a folder of the run's own, and Preview's page header names it.
#include "report/report_file_name.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "model/globals.h"
#include "model/input_groups.h"
#include "preview/core/command_line.h"
#include "preview/core/document_loader.h"
#include "preview/core/fixed_pitch_metrics.h"
#include "preview/core/header_footer.h"
#include "preview/core/path_tools.h"
#include "preview/core/settings_file.h"
#include "report/print_driver.h"
#include "report/report_state.h"
#include "tests/model/scratch_folder.h"
#include "tests/report/fake_chapter_writers.h"

namespace kelpo {
namespace {

namespace fs = std::filesystem;
using test::FakeWriters;
using test::ReadBytes;

// The expected name is held as a std::string because the length cases build theirs at run time.
struct NameCase {
    const char* name;
    std::string designPath;
    std::string expected;
};

// Each row is checked against its exact name and then against rules that hold for every result: no
// slash, at most 255 bytes, and a name Preview's own path splitting returns unchanged.
TEST(DesignPrintFileName, IsThePlainNameOfTheDesign)
{
    // 300 bytes is past the limit: 251 of them are kept, and the four of ".tmp" bring the name to
    // 255.
    const std::string longName(300, 'a');
    std::string kanji;
    // At three bytes each this makes 300 bytes, and since 251 is no multiple of three, a cut by
    // bytes alone would split a character.
    for (int i = 0; i < 100; ++i)
        kanji += "壁";
    // A character without a cp932 form becomes one underscore however many bytes it has, so the
    // two Hangul syllables give two. Bytes that form no character are replaced one by one: the two
    // left of a cut three-byte sequence also give two. In the "...klp" row only ".klp" goes, and
    // the remaining ".." plus ".tmp" reads "...tmp".
    const NameCase cases[] = {
        {"titled", "/home/user/設計/擁壁A.klp", "擁壁A.tmp"},
        {"untitled", "", "無題.tmp"},
        {"a folder only", "/home/user/", "無題.tmp"},
        {"no folder", "擁壁A.klp", "擁壁A.tmp"},
        {"only the last extension goes", "/d/wall.v2.klp", "wall.v2.tmp"},
        {"no extension", "/d/wall", "wall.tmp"},
        {"a name that is only an extension", "/d/.klp", ".klp.tmp"},
        {"dots stay a plain name", "/d/...klp", "...tmp"},
        {"the path's own dots are passed over", "/d/../../etc/passwd", "passwd.tmp"},
        {"Preview's folder marks", "/d/a\\..\\b:c.klp", "a_.._b_c.tmp"},
        {"control characters", "/d/tab\tline\nend.klp", "tab_line_end.tmp"},
        {"half-width kana and blanks", "/d/ｶﾍﾞ 1.klp", "ｶﾍﾞ 1.tmp"},
        {"no cp932 form", "/d/한글 wall.klp", "__ wall.tmp"},
        {"a kanji beyond cp932", "/d/𠮷野.klp", "_野.tmp"},
        {"bytes that are no UTF-8", "/d/caf\xE9.klp", "caf_.tmp"},
        {"a cut sequence", "/d/ab\xE5\xA3.klp", "ab__.tmp"},
        {"cut to a file name", "/d/" + longName + ".klp", std::string(251, 'a') + ".tmp"},
        // 83 kanji of three bytes fill 249 of the 251 bytes; the 84th would not fit.
        {"cut at a character", "/d/" + kanji + ".klp", kanji.substr(0, 249) + ".tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = DesignPrintFileName(c.designPath);
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(name.find('/'), std::string::npos);
        // size() counts bytes, not characters, which is what matters for kanji names.
        EXPECT_LE(name.size(), 255u);
        EXPECT_EQ(preview::GetFileName(name), name); // Preview shows it whole
    }
}

// Every report file goes into a temporary folder of the test's own, so that what is
// left there afterwards can be seen.
class ReportFileNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ResetInputData();
        // A fatal failure here skips the test body, so no test runs without its own folder.
        ASSERT_FALSE(folder.Path().empty());
        tmp = folder.Path();
        // Nothing creates this file, so the report runs are given the path of an ini that does not
        // exist.
        ini = (tmp / "missing.ini").string();
    }
    // Runs before the members are destroyed, so TMPDIR still points into the scratch folder while
    // the report files are deleted.
    void TearDown() override
    {
        DeleteReportFiles();
        ResetGlobals();
    }
    // The walk lists folders as well as files, so an emptied folder that was not removed counts as
    // left behind.
    std::vector<fs::path> Left() const
    {
        std::vector<fs::path> left;
        for (const auto& e : fs::recursive_directory_iterator(tmp))
            left.push_back(e.path());
        return left;
    }
    // The file is alone in a folder of its own, made in the temporary folder.
    void ExpectInAFolderOfItsOwn(const std::string& path, const std::string& name) const
    {
        // The expected shape is the temporary folder, then a folder starting with ~MT, then the
        // plain name, as in ~MTxxxx/擁壁A.tmp.
        const fs::path p(path);
        EXPECT_EQ(p.filename().string(), name);
        EXPECT_EQ(p.parent_path().parent_path(), tmp);
        EXPECT_EQ(p.parent_path().filename().string().rfind("~MT", 0), 0u) << path;
        // A count of one needs the file to exist already, so a path that was only reserved as text
        // fails here.
        EXPECT_EQ(std::distance(fs::directory_iterator(p.parent_path()), fs::directory_iterator()), 1);
        // Exactly the owner's read, write and search bits are set; any bit for group or others
        // fails the comparison.
        EXPECT_EQ(fs::status(p.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    // Must stay declared before tmpdir, whose initialiser reads its path. Destruction runs in
    // reverse, so TMPDIR is restored before the folder object goes.
    test::ScratchFolder folder;
    test::ScopedEnv tmpdir{"TMPDIR", folder.Path()};
    fs::path tmp;
    std::string ini;
    FakeWriters fake;
};

TEST_F(ReportFileNameTest, TheJoinedReportAndTheSummaryAreNamedAfterTheDesign)
{
    struct Case {
        const char* design;
        const char* name;
    } const cases[] = {{"/home/user/設計/擁壁A.klp", "擁壁A.tmp"}, {"", "無題.tmp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the run, because the print files take their name from the current design.
        Globals().CurrentFileName = c.design;
        const PrintFiles files = MakePrintFiles(ini, fake.Table());
        ASSERT_TRUE(files.CanJoin());
        // Checked before the join: the run itself already makes the folder and the file that the
        // join then fills.
        ExpectInAFolderOfItsOwn(files.JoinFile, c.name);
        std::array<bool, kChapterCount> ticked{true, true, false, false, false};
        ASSERT_EQ(JoinPrintFiles(ticked, files, files.JoinFile).Status, JoinStatus::Joined);
        EXPECT_EQ(Globals().JoinedPrintFile, files.JoinFile);
        // The chapters keep their temporary names beside it.
        EXPECT_EQ(fs::path(files.ChapterFile[0]).filename().string().rfind("~MT", 0), 0u);
        OwnedReportFiles owned;
        // Clears this run before the summary is made, so the summary's folder is checked on its
        // own.
        owned.DeleteAll();

        const SummaryFile summary = MakeSummaryFile(ini, fake.Table());
        ASSERT_TRUE(summary.Written);
        ExpectInAFolderOfItsOwn(summary.Path, c.name);
        owned.DeleteAll();
    }
}

TEST_F(ReportFileNameTest, TwoRunsNeverMeetAndDeletingRemovesEverything)
{
    Globals().CurrentFileName = "/d/擁壁A.klp";
    OwnedReportFiles owned;
    // Two summaries of one window, then a second join of a print dialog's run.
    const SummaryFile first = MakeSummaryFile(ini, fake.Table());
    // Hands over the first summary's files before the next run starts; both summaries must still
    // be readable further down.
    owned.TakeRunFiles();
    const SummaryFile second = MakeSummaryFile(ini, fake.Table());
    owned.TakeRunFiles();
    const PrintFiles files = MakePrintFiles(ini, fake.Table());
    const std::string again = NewReportPrintFile();
    const std::vector<std::string> named = {first.Path, second.Path, files.JoinFile, again};
    // Compares each path with those before it, six pairs for the four files. The names are equal,
    // so only the folders keep the files apart.
    for (size_t i = 0; i < named.size(); ++i) {
        ExpectInAFolderOfItsOwn(named[i], "擁壁A.tmp");
        for (size_t k = 0; k < i; ++k)
            EXPECT_NE(fs::path(named[i]).parent_path(), fs::path(named[k]).parent_path());
    }
    // Each keeps what its own run wrote.
    EXPECT_EQ(ReadBytes(first.Path), "WriteIchiran\r\n");
    EXPECT_EQ(ReadBytes(second.Path), "WriteIchiran\r\n");

    // The last run was never handed over with TakeRunFiles, so this call has to remove its files
    // too.
    owned.DeleteAll();
    for (const auto& p : Left())
        ADD_FAILURE() << "left behind: " << p;
    // The records must be emptied along with the disk, or a later deletion would work from stale
    // paths.
    EXPECT_TRUE(owned.Files().empty());
    EXPECT_TRUE(owned.Folders().empty());
    EXPECT_TRUE(Report().FolderNames.empty());
}

TEST_F(ReportFileNameTest, TheRunsOwnDeletionRemovesItsFolders)
{
    Globals().CurrentFileName = "/d/擁壁A.klp";
    MakePrintFiles(ini, fake.Table());
    // Five chapters and a joined report still make a single folder, since only the joined file
    // gets one.
    ASSERT_EQ(Report().FolderNames.size(), 1u);
    DeleteReportFiles();
    EXPECT_TRUE(Left().empty());
}

TEST_F(ReportFileNameTest, ANameThatWouldLeaveTheFolderIsRefused)
{
    for (const char* name : {"", ".", "..", "../x.tmp", "a/b.tmp"}) {
        EXPECT_EQ(NewNamedPrintFile(name), "") << name;
    }
    // The refusal has to come before the folder is made, otherwise an empty one would remain here.
    EXPECT_TRUE(Left().empty());
    EXPECT_EQ(Report().PrintFileCount, 0);
}

// The joined report of a titled and of an untitled design through Preview's own
// command line, settings and page model: every page's header names the design.
TEST_F(ReportFileNameTest, PreviewsPageHeaderNamesTheDesign)
{
    const std::string settings = (tmp / "Preview.ini").string();
    preview::CreateINIFile(settings);
    struct Case {
        const char* design;
        const char* header;
    } const cases[] = {{"/home/user/設計/擁壁A.klp", "(ﾌｧｲﾙ名)擁壁A.tmp"}, {"", "(ﾌｧｲﾙ名)無題.tmp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        Globals().CurrentFileName = c.design;
        const PrintFiles files = MakePrintFiles(ini, fake.Table());
        std::array<bool, kChapterCount> ticked{true, true, true, true, true};
        ASSERT_EQ(JoinPrintFiles(ticked, files, files.JoinFile).Status, JoinStatus::Joined);

        // The process gets the program and its arguments; Preview joins them again.
        const PreviewStart start = PreviewCommand("/opt/kelpo", tmp.string(), files.JoinFile);
        // argv holds pointers into start's strings, so start must outlive it and stay unchanged.
        std::vector<const char*> argv = {start.Program.c_str()};
        for (const auto& a : start.Arguments)
            argv.push_back(a.c_str());
        const preview::CommandLine cl =
            preview::ParseCommandLine(preview::JoinArguments(static_cast<int>(argv.size()), argv.data()), "", "");
        // The path with its kanji has to survive being split into arguments and joined again; the
        // header check below depends on it.
        ASSERT_EQ(cl.file, files.JoinFile);

        preview::FixedPitchMetrics metrics;
        preview::BuildContext context;
        context.settings = preview::LoadSettings(cl.preview_ini_path);
        // The context keeps only a pointer, so metrics is declared first and outlives it.
        context.metrics = &metrics;
        context.print_file_folder = cl.print_file_folder;
        context.macros = preview::CurrentMacroValues(cl.file);
        const preview::Document doc = preview::LoadPreviewDocument(cl.file, context);
        // The fake chapters take five pages, one after each form feed.
        ASSERT_EQ(doc.pages.size(), 5u);
        for (const auto& page : doc.pages) {
            EXPECT_TRUE(page.header.enabled);
            // The header carries the bare file name, without the run's temporary folder.
            EXPECT_EQ(page.header.right, c.header);
        }
        OwnedReportFiles().DeleteAll();
    }
}

} // namespace
} // namespace kelpo

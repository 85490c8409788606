// Files named by a print file, a layout or the settings that are no regular files (a
// named pipe, a device, a folder) or too large: each reader refuses them at once,
// without waiting on them, and the document is the one a missing file gives.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "preview/core/document_file.h"
#include "preview/core/docx_report.h"
#include "preview/core/figure_files.h"
#include "preview/core/figure_render.h"
#include "preview/core/rtf_reader.h"
#include "test_support.h"
#include "tests/support/guarded_fifo.h"

namespace preview {
namespace {

namespace fs = std::filesystem;

// A file of size bytes that takes no room on disk.
void WriteSparse(const std::string& path, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
}

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fifo.made());
        fs::create_directory(folder());
        WriteSparse(huge(), kMaxFigureFileBytes + 1);
        context.print_file_folder = dir.str();
        test::WriteBytes(dir.str() + "/wall.fig", test::Cp932(test::ReadBytes(test::DataDir() + "/golden/figures/fig_a.fig")));
    }

    std::string folder() const { return dir.str() + "/folder"; }
    std::string huge() const { return dir.str() + "/huge.fig"; }
    std::string missing() const { return dir.str() + "/missing"; }

    // The files that stand in for a figure, layout or style file.
    std::vector<std::string> Hostile() const { return {fifo.path(), "/dev/zero", folder(), huge()}; }

    std::string Layout(const std::string& name, const std::string& figure) const
    {
        const std::string path = dir.str() + "/" + name;
        test::WriteBytes(path, test::Cp932("図\r\n 120          100 \r\n" + figure + "\r\n 10  5 \r\nEND\r\n"));
        return path;
    }

    Document Build(const std::string& print_text) const
    {
        PrintInterpreter interpreter(context);
        return interpreter.Build(test::Cp932(print_text));
    }

    static std::string FigureLine(const std::string& path) { return "前\r\n      ?FG;000;000;" + path + "\r\n後\r\n"; }

    test::TempDir dir;
    kelpo::test::GuardedFifo fifo{dir.str() + "/pipe"};
    test::TestMetrics metrics;
    BuildContext context = test::TestContext(metrics);
};

TEST_F(HostileFiles, FigureLineNamingAPipeDeviceFolderOrHugeFileDrawsAsAMissingLayout)
{
    const Document expected = Build(FigureLine(missing()));
    for (const std::string& path : Hostile())
        EXPECT_EQ(Build(FigureLine(path)), expected) << path;
    EXPECT_FALSE(fifo.waitedOn());
}

TEST_F(HostileFiles, LayoutNamingAPipeDeviceFolderOrHugeFileAsFigureDrawsAsAMissingFigure)
{
    const std::string print = FigureLine(dir.str() + "/figure.lay");
    Layout("figure.lay", dir.str() + "/wall.fig");
    const Document drawn = Build(print);
    Layout("figure.lay", missing());
    const Document expected = Build(print);
    ASSERT_NE(drawn, expected); // the figure file is read when it can be
    for (const std::string& path : Hostile()) {
        Layout("figure.lay", path);
        EXPECT_EQ(Build(print), expected) << path;
    }
    EXPECT_FALSE(fifo.waitedOn());
}

TEST_F(HostileFiles, StyleFilesThatArePipesOrFoldersFailTheFigureAsMissingOnes)
{
    const std::string print = FigureLine(Layout("wall.lay", dir.str() + "/wall.fig"));
    context.program_folder = dir.str() + "/no_styles";
    fs::create_directory(context.program_folder);
    const Document expected = Build(print);
    context.program_folder = test::DataDir() + "/styles";
    ASSERT_NE(Build(print), expected); // the figure is drawn when both can be read
    // Each style file in turn a pipe, a folder or too large, the other one readable.
    const std::string styles = dir.str() + "/styles";
    for (const std::string_view hostile : {std::string_view(kLineStyleFileName), std::string_view(kTextStyleFileName)}) {
        for (const std::string& stand_in : {fifo.path(), folder(), huge()}) {
            fs::remove_all(styles);
            fs::create_directory(styles);
            for (const std::string_view name : {kLineStyleFileName, kTextStyleFileName})
                if (name != hostile)
                    fs::copy_file(test::DataDir() + "/styles/" + std::string(name), styles + "/" + std::string(name));
            fs::create_symlink(stand_in, styles + "/" + std::string(hostile));
            context.program_folder = styles;
            EXPECT_EQ(Build(print), expected) << hostile << " as " << stand_in;
        }
    }
    EXPECT_FALSE(fifo.waitedOn());
}

TEST_F(HostileFiles, PrintRtfAndDocumentFilesThatAreNoRegularFilesReadAsMissing)
{
    WriteSparse(dir.str() + "/huge.tmp", kMaxPrintFileBytes + 1);
    const Document expected_print = ShowPrintFile(missing(), context);
    const Document expected_rtf = ShowRtfFile(missing(), context);
    for (const std::string& path : {fifo.path(), std::string("/dev/zero"), folder(), dir.str() + "/huge.tmp"}) {
        EXPECT_EQ(ShowPrintFile(path, context), expected_print) << path;
        EXPECT_EQ(ShowRtfFile(path, context), expected_rtf) << path;
        Document document;
        EXPECT_FALSE(LoadDocumentFile(path, document)) << path;
        EXPECT_FALSE(ReadPrintFile(path).has_value()) << path;
    }
    EXPECT_FALSE(fifo.waitedOn());
}

// A print file that is a pipe, device or folder fails as a missing one does; a figure
// line naming one is, as a missing layout file, a line without a picture, as Preview
// leaves it.
TEST_F(HostileFiles, WordMappingTreatsAPipeOrFolderAsAMissingFile)
{
    const WordSettings settings{"ＭＳ 明朝", 9.0, 8.0, Orientation::Portrait, 20, 20};
    const WordExportFolders folders{test::DataDir() + "/styles", dir.str()};
    const WordBuildResult missing_file = WriteWordDocumentFile(missing(), settings, folders, metrics);
    ASSERT_FALSE(missing_file.ok);
    for (const std::string& path : {fifo.path(), std::string("/dev/zero"), folder()}) {
        const WordBuildResult print = WriteWordDocumentFile(path, settings, folders, metrics);
        EXPECT_FALSE(print.ok) << path;
        EXPECT_NE(print.error.find(path), std::string::npos) << print.error;
    }
    const WordBuildResult missing_layout =
        WriteWordDocument(test::Cp932(FigureLine(missing())), settings, folders, metrics);
    ASSERT_TRUE(missing_layout.ok);
    EXPECT_TRUE(missing_layout.document.pictures.empty());
    for (const std::string& path : Hostile()) {
        const WordBuildResult figure = WriteWordDocument(test::Cp932(FigureLine(path)), settings, folders, metrics);
        EXPECT_TRUE(figure.ok) << path;
        EXPECT_EQ(figure.document.paragraphs.size(), missing_layout.document.paragraphs.size()) << path;
        EXPECT_TRUE(figure.document.pictures.empty()) << path;
    }
    EXPECT_FALSE(fifo.waitedOn());
}

} // namespace
} // namespace preview

// A figure or picture that cannot be read whole is drawn neither in part on Preview's
// pages nor in the Word export: both keep only its line.
#include "preview/core/docx_report.h"
#include "preview/core/settings_file.h"
#include "preview/ui/qt_text_metrics.h"

#include "fixture_report.h"
#include "pui_test_util.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace preview {
namespace {

bool WriteFile(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A figure file that draws 999 lines and then names a point past the 1000 a layout
// holds: it cannot be read to its end.
std::string FigureFailingAfter999Lines()
{
    std::string fig = "h1\nh2\n1, 1, 0, 0, 10, 10\n座標情報\n1, 0, 0\n2, 10, 10\nEND\n線分情報\n";
    for (int k = 1; k <= 999; ++k)
        fig += std::to_string(k) + ", 1, 2, 1\n";
    fig += "1000, 1, 1001, 1\nEND\n";
    return fig;
}

// What the document of a print file draws besides its text.
struct Drawn {
    int lines = 0;    // lines and ellipses of figures
    int pictures = 0; // picture files
    int texts = 0;    // text runs, the figures' own among them
};

Drawn DrawnOn(const Document& document)
{
    Drawn drawn;
    for (const Page& page : document.pages)
        for (const PageItem& item : page.items) {
            drawn.lines += std::holds_alternative<LineItem>(item) || std::holds_alternative<EllipseItem>(item);
            drawn.pictures += std::holds_alternative<PictureItem>(item);
            drawn.texts += std::holds_alternative<TextItem>(item);
        }
    return drawn;
}

class UnreadablePictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.ok());
        const std::string dir = fixture.folder();
        ASSERT_TRUE(test::WriteCp932File(dir + "/broken.fig", FigureFailingAfter999Lines()));
        // The whole figure first, then the broken one: nothing of either is drawn.
        ASSERT_TRUE(test::WriteCp932File(dir + "/broken.lay", "題\n 100  50 \n" + dir + "/wall.fig\n 0  0 \n" + dir +
                                                                  "/broken.fig\n 0  0 \nEND\n"));
        QFile logo(QString::fromStdString(dir + "/logo.png"));
        ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
        const QByteArray png = logo.readAll();
        ASSERT_TRUE(WriteFile(dir + "/cut.png", png.left(png.size() / 2)));
    }

    // A print file of a text line, a figure line, a picture line and a text line.
    std::string printFile(const std::string& name, const std::string& layout, const std::string& picture) const
    {
        const std::string dir = fixture.folder();
        const std::string path = dir + "/" + name;
        const std::string text = "前の行\n      ?FG;000;000;" + dir + "/" + layout + "\n?BM;000;000;040;020;" + dir + "/" +
                                 picture + "\n後の行\n";
        EXPECT_TRUE(test::WriteCp932File(path, text));
        return path;
    }

    WordBuildResult word(const std::string& print) const
    {
        WordExportFolders folders;
        folders.program_folder = fixture.folder();
        folders.print_file_folder = fixture.folder();
        return WriteWordDocumentFile(print, LoadWordSettings(fixture.folder() + "/Preview.ini"), folders, metrics);
    }

    test::FixtureReport fixture;
    QtTextMetrics metrics;
};

TEST_F(UnreadablePictures, AFigureOrPictureThatCannotBeReadWholeIsDrawnInNeitherOutput)
{
    const Drawn whole = DrawnOn(fixture.build(metrics, printFile("whole.tmp", "wall.lay", "logo.png")));
    EXPECT_GT(whole.lines, 10);
    EXPECT_EQ(whole.pictures, 1);
    const WordBuildResult wholeWord = word(printFile("whole.tmp", "wall.lay", "logo.png"));
    ASSERT_TRUE(wholeWord.ok) << wholeWord.error;
    EXPECT_EQ(wholeWord.document.pictures.size(), 2u);

    const std::string broken = printFile("broken.tmp", "broken.lay", "cut.png");
    const Document document = fixture.build(metrics, broken);
    const Drawn drawn = DrawnOn(document);
    EXPECT_EQ(drawn.lines, 0);
    EXPECT_EQ(drawn.pictures, 0);
    // The two lines of text and the header and footer: no text of the figure.
    EXPECT_LT(drawn.texts, whole.texts);
    const WordBuildResult built = word(broken);
    ASSERT_TRUE(built.ok) << built.error;
    EXPECT_TRUE(built.document.pictures.empty());
    std::string text;
    for (const WordParagraph& paragraph : built.document.paragraphs)
        for (const WordRun& run : paragraph.runs)
            text += run.text;
    EXPECT_NE(text.find("前の行"), std::string::npos);
    EXPECT_NE(text.find("後の行"), std::string::npos);

    // The figure's frame (50 mm) keeps its place in both, the picture's line is one line.
    int before = -1;
    int after = -1;
    for (const PageItem& item : document.pages.at(0).items)
        if (const auto* t = std::get_if<TextItem>(&item)) {
            before = t->text.rfind("前", 0) == 0 ? t->y : before;
            after = t->text.rfind("後", 0) == 0 ? t->y : after;
        }
    const int pitch = RoundHalfEvenToInt(metrics.Measure(test::BodyFont(10.0), "あ").height);
    EXPECT_EQ(after - before, pitch + MmToTwips(50.0) + pitch);
    ASSERT_GE(built.document.paragraphs.size(), 4u);
    const WordParagraph& figureLine = built.document.paragraphs[1];
    EXPECT_EQ(figureLine.rule, WordLineRule::Exactly);
    EXPECT_DOUBLE_EQ(figureLine.spacing, MmToPoints(50.0));
    EXPECT_DOUBLE_EQ(built.document.paragraphs[2].spacing, built.document.paragraphs[0].spacing);
}

} // namespace
} // namespace preview

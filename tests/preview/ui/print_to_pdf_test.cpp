// The print_to_pdf tool: a print file with text and one figure, laid out with the
// default settings and read back from the PDF by a text extractor.
#include "preview/core/print_bounds.h"
#include "pui_test_util.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/guarded_fifo.h"

#include <map>
#include <string>

namespace preview {
namespace {

const QString kTool = QStringLiteral(KELPO_BINARY_DIR "/print_to_pdf");

struct ToolRun {
    int exitCode = -1;
    std::string errors;
};

ToolRun RunTool(const QStringList& args)
{
    QProcess p;
    p.start(kTool, args);
    ToolRun run;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = p.exitCode();
    run.errors = p.readAllStandardError().toStdString();
    return run;
}

// The top edge (points from the page's top) of each word on the PDF's first page, by
// the word's text, as the text extractor's word boxes give it.
std::map<QString, double> WordTops(const QString& pdf)
{
    std::map<QString, double> tops;
    const QString extractor = QStandardPaths::findExecutable("pdftotext");
    if (extractor.isEmpty())
        return tops;
    QProcess p;
    p.start(extractor, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                        QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return tops;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        tops.emplace(m.captured(2), m.captured(1).toDouble());
    }
    return tops;
}

class PrintToPdf : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(PrintToPdf, TextAndFigureAreLaidOutAndExported)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
        << "pdftotext (poppler-utils) is needed";
    const std::string folder = dir.path().toStdString();
    // A figure of 100 mm height with one line and one text, in the style files of the
    // program folder (line style 3, text style 1).
    ASSERT_TRUE(test::WriteCp932File(path("wall.lay"), "形状図\n 120          100 \n" + folder +
                                                           "/wall.fig\n 0            0 \nEND\n"));
    ASSERT_TRUE(test::WriteCp932File(path("wall.fig"),
                                     "Kelpo\n形状図\n"
                                     "60.00, 80.00, 0.00,      0.00, 60.00, 80.00\n"
                                     "座標情報\n1, 0.000000, 0.000000\n2, 60.000000, 0.000000\nEND\n"
                                     "線分情報\n1, 1, 2, 3\nEND\n"
                                     "文字情報\nたて壁\n26.000000, 45.000000, 1, 3\nEND\n"));
    ASSERT_TRUE(test::WriteCp932File(path("report.tmp"),
                                     "図の前の行\n      ?FG;000;000;" + folder + "/wall.lay\n図の後の行\n"));

    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const ToolRun run = RunTool({dir.filePath(QStringLiteral("report.tmp")), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const std::map<QString, double> tops = WordTops(pdf);
    const auto before = tops.find(QString::fromUtf8("図の前の行"));
    const auto figure = tops.find(QString::fromUtf8("たて壁"));
    const auto after = tops.find(QString::fromUtf8("図の後の行"));
    ASSERT_NE(before, tops.end());
    ASSERT_NE(figure, tops.end()) << "the figure's text is missing";
    ASSERT_NE(after, tops.end());
    // The figure lies between the two lines, and the line after it stands below the
    // figure's 100 mm frame (283.5 points).
    EXPECT_GT(figure->second, before->second);
    EXPECT_LT(figure->second, after->second);
    EXPECT_GE(after->second - before->second, 283.0);
    EXPECT_LT(after->second - before->second, 283.5 + 3 * 12.0);
}

TEST_F(PrintToPdf, FailuresEndWithAMessageAndNonZeroStatus)
{
    const ToolRun wrongUse = RunTool({});
    EXPECT_EQ(wrongUse.exitCode, 1);
    EXPECT_NE(wrongUse.errors.find("usage"), std::string::npos);

    const QString out = dir.filePath(QStringLiteral("none.pdf"));
    const ToolRun missing = RunTool({dir.filePath(QStringLiteral("missing.tmp")), out});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.errors.find("missing.tmp"), std::string::npos);
    EXPECT_FALSE(QFile::exists(out));

    ASSERT_TRUE(test::WriteCp932File(path("short.tmp"), "一行\n"));
    const ToolRun unwritable = RunTool(
        {dir.filePath(QStringLiteral("short.tmp")), dir.filePath(QStringLiteral("no/such/folder/x.pdf"))});
    EXPECT_EQ(unwritable.exitCode, 3);
    EXPECT_FALSE(unwritable.errors.empty());
}

// A print file past a bound, its size or one of its work, ends both tools at once with
// the bound it passes and a non-zero status, and writes nothing.
TEST_F(PrintToPdf, PrintFilePastABoundEndsBothToolsWithAMessageAndNonZeroStatus)
{
    struct Flood {
        std::string bytes;
        qint64 sparse_size; // the file is made this large without writing, when above 0
        std::string reason;
    };
    const Flood floods[] = {
        {std::string(kMaxPrintPages, '\f'), 0, "ﾍﾟｰｼﾞ数が 2000 を超えています"},
        {std::string(kMaxPrintLineChars + 1, 'a'), 0, "行 1 の文字数が 1000000 を超えています"},
        {std::string(), static_cast<qint64>(kMaxPrintFileBytes) + 1, "ﾌｧｲﾙの大きさが 64 MiB を超えています"},
    };
    const QString input = dir.filePath(QStringLiteral("flood.tmp"));
    for (const Flood& flood : floods) {
        const std::string& reason = flood.reason;
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(flood.bytes.data(), static_cast<qint64>(flood.bytes.size()));
        if (flood.sparse_size > 0) {
            ASSERT_TRUE(file.resize(flood.sparse_size));
        }
        file.close();
        const QString pdf = dir.filePath(QStringLiteral("none.pdf"));
        const ToolRun run = RunTool({input, pdf});
        EXPECT_EQ(run.exitCode, 4) << reason;
        EXPECT_NE(run.errors.find("印刷ﾌｧｲﾙ " + input.toStdString() + " を読み込めません：" + reason),
                  std::string::npos)
            << run.errors;
        EXPECT_FALSE(QFile::exists(pdf));

        const QString docx = dir.filePath(QStringLiteral("none.docx"));
        QProcess word;
        word.start(QStringLiteral(KELPO_BINARY_DIR "/print_to_docx"), {input, docx});
        ASSERT_TRUE(word.waitForFinished(60000));
        EXPECT_EQ(word.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(word.exitCode(), 1) << reason;
        EXPECT_NE(word.readAllStandardError().toStdString().find(reason), std::string::npos) << reason;
        EXPECT_FALSE(QFile::exists(docx));
    }
    QFile::remove(input);
}

TEST_F(PrintToPdf, PrintFileThatIsNoRegularFileEndsWithAMessageAndNonZeroStatus)
{
    kelpo::test::GuardedFifo fifo(path("pipe.tmp"));
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.tmp")));
    const QString out = dir.filePath(QStringLiteral("none.pdf"));
    for (const std::string& input : {path("folder.tmp"), fifo.path(), std::string("/dev/zero")}) {
        const ToolRun run = RunTool({QString::fromStdString(input), out});
        EXPECT_EQ(run.exitCode, 2) << input;
        EXPECT_NE(run.errors.find(input), std::string::npos) << run.errors;
        EXPECT_FALSE(QFile::exists(out)) << input;
    }
    EXPECT_FALSE(fifo.waitedOn());
}

TEST_F(PrintToPdf, FigureLineNamingAPipeDeviceOrFolderFinishesAsWithAMissingLayout)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
        << "pdftotext (poppler-utils) is needed";
    kelpo::test::GuardedFifo fifo(path("pipe.lay"));
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.lay")));
    // Where the lines before and after the figure line stand.
    const auto wordsWithFigure = [this](const std::string& layout) {
        EXPECT_TRUE(test::WriteCp932File(path("report.tmp"), "図の前の行\n      ?FG;000;000;" + layout + "\n図の後の行\n"));
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QFile::remove(pdf);
        const ToolRun run = RunTool({dir.filePath(QStringLiteral("report.tmp")), pdf});
        EXPECT_EQ(run.exitCode, 0) << layout << ": " << run.errors;
        std::map<QString, double> lines;
        for (const auto& [word, top] : WordTops(pdf))
            if (word == QString::fromUtf8("図の前の行") || word == QString::fromUtf8("図の後の行"))
                lines.emplace(word, top);
        return lines;
    };
    const std::map<QString, double> expected = wordsWithFigure(path("missing.lay"));
    ASSERT_EQ(expected.size(), 2u);
    for (const std::string& layout : {fifo.path(), std::string("/dev/zero"), path("folder.lay")})
        EXPECT_EQ(wordsWithFigure(layout), expected) << layout;
    EXPECT_FALSE(fifo.waitedOn());
}

} // namespace
} // namespace preview

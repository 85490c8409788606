// The largest pictures that are read cost the tools that lay them out and draw them (the
// viewer's layout and renderer in print_to_pdf, the Word export in print_to_docx) some
// hundred MB at most: each tool runs as a child process, and its peak memory is what
// the system counted for that child.
#include "large_png.h"
#include "pui_test_util.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace preview {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The most a tool may take for one picture, in kB.
constexpr long kPeakBoundKb = 384L * 1024L;

struct ChildRun {
    int exitCode = -1;
    long peakKb = 0;
};

// Runs the program with its arguments and waits for it.
ChildRun RunChild(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ChildRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKb = usage.ru_maxrss; // kilobytes on Linux
    return run;
}

int PdfImages(const std::string& file)
{
    QPDF pdf;
    pdf.processFile(file.c_str());
    int images = 0;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
        images += static_cast<int>(page.getImages().size());
    return images;
}

bool HoldsPicture(const std::string& docx)
{
    QFile file(QString::fromStdString(docx));
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("word/media/image1.png");
}

TEST(PictureMemory, TheLargestPicturesReadAreDrawnInBoundedMemory)
{
    if (kSanitized)
        GTEST_SKIP() << "the sanitizers' own memory would be counted";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    struct Case {
        const char* name;
        int side;
        int bits;
        const char* box; // the picture code's width and height fields, mm ("000": its own size)
    };
    // 16 bits a channel with alpha is decoded whole at 8 bytes a pixel and copied to be
    // scaled; 8 bits a channel is scaled down while it is read.
    const Case cases[] = {
        {"16-bit RGBA in a small box", 4096, 16, "010;010"},
        {"8-bit RGBA in its own size", 8000, 8, "000;000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string picture = folder + "/picture.png";
        ASSERT_TRUE(test::WriteBlackPng(picture, c.side, c.side, c.bits, test::PngForm{true, false}));
        const std::string print = folder + "/picture.tmp";
        ASSERT_TRUE(test::WriteCp932File(print, std::string("?BM;000;000;") + c.box + ";" + picture + "\n"));

        const std::string pdf = folder + "/picture.pdf";
        const ChildRun toPdf = RunChild({KELPO_BINARY_DIR "/print_to_pdf", print, pdf});
        EXPECT_EQ(toPdf.exitCode, 0);
        EXPECT_EQ(PdfImages(pdf), 1);
        EXPECT_GT(toPdf.peakKb, 0);
        EXPECT_LT(toPdf.peakKb, kPeakBoundKb);

        const std::string docx = folder + "/picture.docx";
        const ChildRun toWord = RunChild({KELPO_BINARY_DIR "/print_to_docx", print, docx});
        EXPECT_EQ(toWord.exitCode, 0);
        EXPECT_TRUE(HoldsPicture(docx));
        EXPECT_GT(toWord.peakKb, 0);
        EXPECT_LT(toWord.peakKb, kPeakBoundKb);
    }
}

} // namespace
} // namespace preview

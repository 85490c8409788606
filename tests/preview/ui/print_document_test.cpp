#include "preview/ui/print_document.h"

#include "preview/ui/frm_preview.h"
#include "preview/ui/modal_runner.h"
#include "preview/ui/qt_text_metrics.h"

#include "fixture_report.h"
#include "model/qt/ui_services.h"

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace preview {
namespace {

// Pages and their widths (points) of a PDF file.
std::vector<double> PageWidths(const QString& path)
{
    QPDF pdf;
    pdf.processFile(path.toStdString().c_str());
    std::vector<double> widths;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
        widths.push_back(page.getObjectHandle().getKey("/MediaBox").getArrayItem(2).getNumericValue());
    return widths;
}

TEST(PrintDocument, PrintsTheRangeOnEachPagesPaper)
{
    test::FixtureReport fixture;
    ASSERT_TRUE(fixture.ok());
    QtTextMetrics metrics;
    const Document doc = fixture.build(metrics);
    ASSERT_EQ(doc.pages.size(), 3u);
    QTemporaryDir dir;
    const struct {
        int from;
        int to;
        std::vector<bool> landscape;
    } cases[] = {{0, 0, {false, false, true}}, {2, 3, {false, true}}, {3, 9, {true}}, {1, 1, {false}}};
    for (const auto& c : cases) {
        const QString out = dir.filePath(QStringLiteral("p%1-%2.pdf").arg(c.from).arg(c.to));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        ASSERT_TRUE(PrintDocument(printer, doc, c.from, c.to));
        const std::vector<double> widths = PageWidths(out);
        ASSERT_EQ(widths.size(), c.landscape.size()) << c.from << "-" << c.to;
        for (size_t i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.landscape[i] ? 841.9 : 595.3, 1.0);
    }
}

TEST(PrintDocument, PrintToolPrintsThroughThePrintDialog)
{
    kelpo::ScopedScriptedUi ui;
    test::FixtureReport fixture;
    ASSERT_TRUE(fixture.ok());
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("printed.pdf"));
    frmPreview w;
    w.setPreviewIniPath(fixture.folder() + "/Preview.ini");
    w.setProgramFolder(fixture.folder());
    w.setPrintFileFolder(fixture.folder());
    w.setUsrPreviewFile(QString::fromStdString(fixture.printFile()));
    w.Form_Load();

    int shown = 0;
    bool currentPage = false;
    ScopedModalRunner runner([&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (!print)
            return static_cast<int>(QDialog::Rejected);
        ++shown;
        // Every page, a range or the shown page alone.
        EXPECT_TRUE(print->testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_TRUE(print->testOption(QAbstractPrintDialog::PrintCurrentPage));
        if (shown == 1)
            return static_cast<int>(QDialog::Rejected);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(out);
        if (currentPage)
            print->printer()->setPrintRange(QPrinter::CurrentPage);
        return static_cast<int>(QDialog::Accepted);
    });
    w.toolClick("ID_Print"); // cancelled: nothing printed
    EXPECT_FALSE(QFile::exists(out));
    w.toolClick("ID_Print");
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(PageWidths(out).size(), 3u);
    currentPage = true;
    w.toolClick("ID_Forward");
    w.toolClick("ID_Print");
    EXPECT_EQ(PageWidths(out).size(), 1u);
    EXPECT_TRUE(ui.services.messages.empty());
}

} // namespace
} // namespace preview

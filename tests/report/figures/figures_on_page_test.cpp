// The figures of crowded walls' reports measured on the page Preview exports: every
// chapter is laid out with Preview's interpreter and fonts and written to one PDF with
// Preview's own export, as print_to_pdf writes it; the figures' texts are boxed by
// their glyphs in the embedded fonts and their lines are read as stroked, and rules 1
// to 3, 6 and 8 of figure_rules.h are measured there. The page model tells which texts and lines
// belong to figures (only figures draw lines and place free texts); their geometry is
// the PDF's. The reading check of the figure files must find what the page shows:
// the same number of faults of each rule.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "model/globals.h"
#include "preview/core/header_footer.h"
#include "preview/core/path_tools.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/settings_file.h"
#include "preview/ui/document_files.h"
#include "preview/ui/pdf_export.h"
#include "preview/ui/qt_text_metrics.h"
#include "report/print_driver.h"
#include "report/report_state.h"
#include "tests/report/figures/figure_check.h"
#include "tests/report/figures/figure_test_support.h"
#include "tests/report/figures/pdf_figures.h"
#include "tests/report/figures/print_file_figures.h"
#include "tests/report/report_test_support.h"
#include "tests/walls/generated_walls.h"
#include "report/figures/arrow_heads.h"

namespace kelpo {
namespace {

// Where a PDF point stands for a point of the page model (the export places the
// model's twips exactly; this allows for the decimals the PDF writes).
constexpr double kSamePlace = 0.01; // mm

// The rules that need no lead points: the page does not tell what a text names.
constexpr test::FigureRule kPageRules[] = {test::FigureRule::TextGap,         test::FigureRule::LineNearText,
                                           test::FigureRule::ArrowHeadsCross, test::FigureRule::HeadOverLine,
                                           test::FigureRule::ValuesRunTogether};
using RuleCounts = std::array<int, test::kFigureRuleCount>;

bool Near(FigPointEntry p, FigPointEntry q)
{
    return std::hypot(p.X - q.X, p.Y - q.Y) <= kSamePlace;
}

// The report's chapters laid out as Preview lays them out with a fresh Preview.ini,
// one after the other.
preview::Document LaidOut(const PrintFiles& files, const QTemporaryDir& dir)
{
    static const preview::QtTextMetrics metrics;
    const std::string ini = preview::JoinPath(dir.path().toStdString(), "Preview.ini");
    preview::CreateINIFile(ini);
    preview::BuildContext context;
    context.settings = preview::LoadSettings(ini);
    context.metrics = &metrics;
    context.program_folder = test::InstalledStyleFolder();
    preview::Document all;
    for (const std::string& chapter : files.ChapterFile) {
        if (chapter.empty())
            continue;
        context.print_file_folder = preview::GetFolderName(chapter);
        context.macros = preview::CurrentMacroValues(chapter);
        preview::Document one = preview::LoadDocument("TMP", chapter, context);
        for (preview::Page& page : one.pages)
            all.pages.push_back(std::move(page));
    }
    return all;
}

// The figures of one page as the PDF draws them, the texts named by the page model.
test::DrawnFigure FiguresOfPage(const preview::Page& model, const test::PdfPage& pdf, std::vector<std::string>& missing)
{
    auto at = [&pdf](double x, double y) {
        return FigPointEntry{preview::TwipsToMm(x), pdf.Height - preview::TwipsToMm(y)};
    };
    test::DrawnFigure figure;
    std::vector<bool> runUsed(pdf.Texts.size());
    std::vector<bool> strokeUsed(pdf.Lines.size());
    std::vector<test::PdfStroke> strokes;
    for (const preview::PageItem& item : model.items) {
        if (const auto* text = std::get_if<preview::TextItem>(&item); text != nullptr && text->char_x.empty()) {
            const FigPointEntry origin = at(text->x, text->y);
            bool found = false;
            for (std::size_t k = 0; k < pdf.Texts.size() && !found; ++k) {
                if (runUsed[k] || !Near(pdf.Texts[k].Origin, origin))
                    continue;
                runUsed[k] = found = true;
                figure.Texts.push_back({text->text, pdf.Texts[k].Box, false, {}});
                figure.Texts.back().Vertical = text->angle == 900;
            }
            if (!found)
                missing.push_back("text \"" + text->text + "\"");
        } else if (const auto* line = std::get_if<preview::LineItem>(&item)) {
            const FigPointEntry a = at(line->x1, line->y1);
            const FigPointEntry b = at(line->x2, line->y2);
            bool found = false;
            for (std::size_t k = 0; k < pdf.Lines.size() && !found; ++k) {
                const test::PdfStroke& s = pdf.Lines[k];
                if (strokeUsed[k] || !((Near(s.A, a) && Near(s.B, b)) || (Near(s.A, b) && Near(s.B, a))))
                    continue;
                strokeUsed[k] = found = true;
                strokes.push_back(s);
                strokes.back().Dashed = line->pen.style != preview::PenStyle::Solid;
            }
            if (!found)
                missing.push_back("a line");
        }
    }
    figure.Lines = test::StrokesWithHeads(strokes);
    return figure;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += "\n  " + l;
    return text;
}

class FiguresOnPage : public ::testing::TestWithParam<int> {};

TEST_P(FiguresOnPage, ThePdfShowsWhatTheCheckFinds)
{
    const std::uint32_t seed = test_walls::CalculatedCrowdedWallSeeds(GetParam() + 1).back();
    const std::string wall = test_walls::CrowdedWallName(seed);
    ResetGlobals();
    ASSERT_TRUE(test_walls::MakeAndCalculateCrowded(seed)) << wall;
    Globals().FormatFilePath = test::BuiltFormatFile();
    const PrintFiles files = MakePrintFiles(test::GoldenNumberingIni(), DefaultChapterWriters());
    ASSERT_TRUE(files.AllWritten()) << files.FailureText;

    // The reading check of the figure files.
    RuleCounts checked{};
    std::vector<std::string> checkedFaults;
    int figures = 0;
    for (const std::string& chapter : files.ChapterFile) {
        if (chapter.empty())
            continue;
        for (const std::string& layout : test::FigureLines(chapter)) {
            if (layout.empty())
                continue;
            ++figures;
            for (const test::FigureFault& f : test::CheckFigure(layout, test::InstalledStyleFolder())) {
                ++checked[static_cast<std::size_t>(f.Rule)];
                checkedFaults.push_back(std::string(test::RuleName(f.Rule)) + ": " + f.What);
            }
        }
    }
    EXPECT_GT(figures, 10) << wall;

    // The same report on the exported page.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const preview::Document document = LaidOut(files, dir);
    DeleteReportFiles();
    const std::string pdfPath = dir.filePath(QStringLiteral("report.pdf")).toStdString();
    std::string error;
    ASSERT_TRUE(preview::ExportPdf(document, pdfPath, true, &error)) << error;
    const std::vector<test::PdfPage> pages = test::ReadPdfPages(pdfPath, error);
    ASSERT_EQ(pages.size(), document.pages.size()) << error;

    RuleCounts shown{};
    test::FaultTally onPage;
    std::vector<std::string> shownFaults;
    int texts = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::vector<std::string> missing;
        const test::DrawnFigure figure = FiguresOfPage(document.pages[p], pages[p], missing);
        EXPECT_TRUE(missing.empty()) << wall << " page " << p + 1 << ": the PDF lacks" << Joined(missing);
        texts += static_cast<int>(figure.Texts.size());
        const std::vector<test::FigureFault> faults = test::LegibilityFaults(figure);
        onPage.Add(wall + " page " + std::to_string(p + 1), faults);
        for (const test::FigureFault& f : faults) {
            ++shown[static_cast<std::size_t>(f.Rule)];
            shownFaults.push_back("page " + std::to_string(p + 1) + ": " + test::RuleName(f.Rule) + ": " + f.What);
        }
    }
    EXPECT_GT(texts, 100) << wall;
    for (test::FigureRule rule : kPageRules) {
        const auto r = static_cast<std::size_t>(rule);
        EXPECT_EQ(shown[r], checked[r]) << wall << ": " << test::RuleName(rule) << " faults on the page"
                                        << Joined(shownFaults) << "\nand in the figure files" << Joined(checkedFaults);
    }
    EXPECT_TRUE(onPage.Failing.empty()) << Joined(onPage.Failing);
    std::printf("%s: figure faults on the page of rules not yet enforced: %s\n", wall.c_str(),
                onPage.PendingText().c_str());
}

INSTANTIATE_TEST_SUITE_P(CrowdedWalls, FiguresOnPage, ::testing::Range(0, 2));

} // namespace
} // namespace kelpo

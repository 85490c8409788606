/*
 * Turns a document into a PDF in two passes, each working on files beside the target. ExportPdf
 * has Qt draw the pages into a raw temporary file, collects the outline entries from the page
 * tags, and lets FinishPdf combine both into the temporary that SaveAtomically supplied. The raw
 * file must be complete and closed before the second pass reads it, which holds because the Qt
 * writer lives only inside WriteQtPdf.
 */
#include "preview/ui/pdf_export.h"

#include "preview/core/failure_reasons.h"

#include "preview/ui/atomic_save.h"
#include "preview/ui/page_layouts.h"
#include "preview/ui/page_renderer.h"
#include "preview/ui/version_info.h"

#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace preview {

namespace {
constexpr int kTwipsPerInch = 1440;
} // namespace

std::vector<PdfOutlineEntry> OutlineOfTags(const Document& document, const std::string& tagPrefix)
{
    std::vector<PdfOutlineEntry> entries;
    for (size_t p = 0; p < document.pages.size(); ++p) {
        for (const PageItem& item : document.pages[p].items) {
            const TagItem* tag = std::get_if<TagItem>(&item);
            // A tag shorter than the prefix compares unequal, so it is skipped and the substr
            // below stays in range.
            if (!tag || tag->text.compare(0, tagPrefix.size(), tagPrefix) != 0)
                continue;
            const std::string rest = tag->text.substr(tagPrefix.size());
            // Only the first bar splits, so a title may hold bars itself: "%TOC|2|A|B" gives level
            // 2 and title "A|B".
            const size_t bar = rest.find('|');
            if (bar == std::string::npos)
                continue;
            const std::string level = rest.substr(0, bar);
            if (level != "1" && level != "2")
                continue;
            PdfOutlineEntry e;
            e.level = level == "1" ? 1 : 2;
            e.title = rest.substr(bar + 1);
            e.pageIndex = static_cast<int>(p);
            // Twips to points: a tag at y = 1440 lies 72 points below the top edge.
            e.topPoints = tag->y / 20.0;
            entries.push_back(std::move(e));
        }
    }
    return entries;
}

bool WriteQtPdf(const Document& document, const std::string& path, const std::string& title, std::string* error)
{
    QPdfWriter writer(QString::fromStdString(path));
    // At 1440 dots per inch one device unit is one twip, so the pages are drawn without the
    // scaling that PrintDocument needs.
    writer.setResolution(kTwipsPerInch);
    writer.setCreator(ProductTitle());
    writer.setTitle(QString::fromStdString(title));
    Page blank;
    if (document.pages.empty())
        blank = MakePage(9, Orientation::Portrait, Margins{});
    const Page& first = document.pages.empty() ? blank : document.pages.front();
    writer.setPageLayout(PageLayoutOf(first));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = "PDFﾌｧｲﾙを書き込み用に開けません";
        return false;
    }
    for (size_t i = 0; i < document.pages.size(); ++i) {
        const Page& page = document.pages[i];
        if (i > 0) {
            // The layout applies to the page begun next, so it has to be set before newPage.
            writer.setPageLayout(PageLayoutOf(page));
            if (!writer.newPage()) {
                painter.end();
                if (error)
                    *error = "新しいﾍﾟｰｼﾞを始められません";
                return false;
            }
        }
        RenderPage(painter, page, writer.logicalDpiY());
    }
    if (!painter.end()) {
        if (error)
            *error = "PDFﾌｧｲﾙを完成できません";
        return false;
    }
    std::error_code ec;
    // On failure file_size returns a huge value rather than 0, so ec is tested as well.
    if (std::filesystem::file_size(path, ec) == 0 || ec) {
        if (error)
            *error = "PDFﾌｧｲﾙを書き込めません";
        return false;
    }
    return true;
}

bool ExportPdf(const Document& document, const std::string& path, bool compress, std::string* error)
{
    const std::string title = std::filesystem::path(path).stem().string();
    return SaveAtomically(
        path,
        [&](const std::string& temp, std::string* why) {
            const std::string raw = MakeSiblingTempPath(path);
            if (raw.empty()) {
                *why = CannotCreateInFolder(errno);
                return false;
            }
            // FinishPdf is skipped when the first pass fails, which keeps that pass's message in
            // why.
            bool ok = WriteQtPdf(document, raw, title, why)
                && FinishPdf(raw, temp, OutlineOfTags(document), compress, why);
            RemoveSiblingTemp(raw);
            return ok;
        },
        error);
}

} // namespace preview

// The drawing surface that builds a Document page by page, in the place of a
// print-preview control: it keeps a current position, font, text angle and pen,
// opens pages (raising a page-start callback for every page, the first included)
// and appends display items to the page being built.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "preview/core/page_model.h"
#include "preview/core/text_metrics.h"

namespace preview {

class PageSurface {
public:
    using PageStartHandler = std::function<void(PageSurface&)>;

    explicit PageSurface(const TextMetrics& metrics);

    // Paper, orientation and margins for the pages begun from now on. Margins
    // also apply to the page being built.
    void SetPaper(int paper_code) { paper_code_ = paper_code; }
    void SetOrientation(Orientation orientation) { orientation_ = orientation; }
    Orientation GetOrientation() const { return orientation_; }
    void SetMargins(const Margins& margins);
    const Margins& GetMargins() const { return margins_; }

    void SetPageStartHandler(PageStartHandler handler) { on_page_start_ = std::move(handler); }

    // Opens page 1; EndDocument closes the document (further drawing is ignored).
    void StartDocument();
    void NewPage();
    void EndDocument();
    bool InDocument() const { return in_document_; }

    int PageCount() const { return static_cast<int>(document_.pages.size()); }
    Page* CurrentPage();

    // Current position in twips.
    int current_x = 0;
    int current_y = 0;
    int text_angle = 0; // tenths of a degree
    Pen pen;

    const FontSpec& Font() const { return font_; }
    void SetFontName(std::string_view name) { font_.name = std::string(name); }
    // Sets the size the device realises for the request (TextMetrics::RealizedSize).
    void SetFontSize(double points);
    void SetBold(bool on) { font_.bold = on; }
    void SetItalic(bool on) { font_.italic = on; }
    void SetUnderline(bool on) { font_.underline = on; }
    void SetFont(const FontSpec& font);

    // Measures the text in the current font (twips, unrounded).
    TextExtent Measure(std::string_view text) const;

    // Writes the text as one run at the current position, in the current font and
    // text angle. Empty texts draw nothing.
    void WriteText(std::string_view text);
    // Writes one character of grid text with its left edge at x on the current
    // line (current_y); consecutive characters in one font join one run.
    void WriteGridChar(std::string_view ch, int x);

    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawEllipse(int left, int top, int right, int bottom);
    void DrawPicture(const std::string& path, int x, int y, int width, int height);
    void AddTag(std::string text);

    // The items of the page being built (0 without one), and taking back every item
    // drawn after the first `count`.
    std::size_t ItemCount();
    void TakeBackItemsFrom(std::size_t count);

    void SetHeader(HeaderFooter header);
    void SetFooter(HeaderFooter footer);
    void SetPageNumber(int number);

    Document& Doc() { return document_; }
    Document TakeDocument();

    const TextMetrics& Metrics() const { return metrics_; }

private:
    void Append(PageItem item);

    const TextMetrics& metrics_;
    Document document_;
    PageStartHandler on_page_start_;
    int paper_code_ = 9;
    Orientation orientation_ = Orientation::Portrait;
    Margins margins_;
    FontSpec font_;
    bool in_document_ = false;
};

} // namespace preview

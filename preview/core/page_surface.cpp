/*
 * Collects drawing calls as items on the last page of the document being built. StartDocument
 * opens the document, NewPage adds a page and runs the page-start callback, and EndDocument or
 * TakeDocument closes it. Position, angle, pen and font are shared state that the write calls read
 * at the moment they are made. While no document is open CurrentPage gives null, and calls that
 * add to a page do nothing.
 */
#include "preview/core/page_surface.h"

namespace preview {

PageSurface::PageSurface(const TextMetrics& metrics) : metrics_(metrics) {}

// The margins are kept for later pages and also change the page in progress.
void PageSurface::SetMargins(const Margins& margins)
{
    margins_ = margins;
    if (Page* page = CurrentPage())
        page->margins = margins;
}

void PageSurface::StartDocument()
{
    // Only pages and contents are cleared, so a printer device set before the start is kept.
    document_.pages.clear();
    document_.contents.clear();
    // Must be set before NewPage, which otherwise returns without adding a page.
    in_document_ = true;
    NewPage();
}

void PageSurface::NewPage()
{
    if (!in_document_)
        return;
    // The page is added before the callback runs, because header, footer and page number are
    // written to the current page.
    document_.pages.push_back(MakePage(paper_code_, orientation_, margins_));
    if (on_page_start_)
        on_page_start_(*this);
}

void PageSurface::EndDocument()
{
    in_document_ = false;
}

Page* PageSurface::CurrentPage()
{
    if (!in_document_ || document_.pages.empty())
        return nullptr;
    // The pointer holds only until the next page is added, as the vector may then move its pages.
    return &document_.pages.back();
}

void PageSurface::SetFontSize(double points)
{
    // Storing the realized size makes measuring and the written items use the same one.
    font_.size = metrics_.RealizedSize(points);
}

void PageSurface::SetFont(const FontSpec& font)
{
    font_ = font;
    font_.size = metrics_.RealizedSize(font.size);
}

TextExtent PageSurface::Measure(std::string_view text) const
{
    return metrics_.Measure(font_, text);
}

void PageSurface::Append(PageItem item)
{
    if (Page* page = CurrentPage())
        page->items.push_back(std::move(item));
}

void PageSurface::WriteText(std::string_view text)
{
    if (text.empty())
        return;
    TextItem item;
    item.x = current_x;
    item.y = current_y;
    item.font = font_;
    item.angle = text_angle;
    item.text = std::string(text);
    Append(std::move(item));
}

void PageSurface::WriteGridChar(std::string_view ch, int x)
{
    if (ch.empty())
        return;
    Page* page = CurrentPage();
    if (page == nullptr)
        return;
    if (!page->items.empty()) {
        if (auto* run = std::get_if<TextItem>(&page->items.back())) {
            // A character joins the last item if that is grid text with the same line, angle and
            // font: characters at 0, 100 and 200 make one item with three positions. The x is not
            // compared, so gaps are allowed. Each call must pass one code point, to keep text and
            // positions in step.
            if (!run->char_x.empty() && run->y == current_y && run->angle == text_angle &&
                run->font == font_) {
                run->text += ch;
                run->char_x.push_back(x);
                return;
            }
        }
    }
    TextItem item;
    item.x = x;
    item.y = current_y;
    item.font = font_;
    item.angle = text_angle;
    item.text = std::string(ch);
    item.char_x.push_back(x);
    page->items.push_back(std::move(item));
}

void PageSurface::DrawLine(int x1, int y1, int x2, int y2)
{
    Append(LineItem{x1, y1, x2, y2, pen});
}

void PageSurface::DrawEllipse(int left, int top, int right, int bottom)
{
    // The corners may come in either order; the stored box has left and top as the smaller values.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    Append(EllipseItem{left, top, right, bottom, pen});
}

void PageSurface::DrawPicture(const std::string& path, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    Append(PictureItem{x, y, width, height, path});
}

void PageSurface::AddTag(std::string text)
{
    Append(TagItem{current_x, current_y, std::move(text)});
}

std::size_t PageSurface::ItemCount()
{
    const Page* page = CurrentPage();
    return page ? page->items.size() : 0;
}

// Pairs with ItemCount: a count taken earlier drops the items added since, provided the same page
// is still current. A grid character that joined an older item stays, as it added none.
void PageSurface::TakeBackItemsFrom(std::size_t count)
{
    if (Page* page = CurrentPage(); page && count < page->items.size())
        page->items.resize(count);
}

void PageSurface::SetHeader(HeaderFooter header)
{
    if (Page* page = CurrentPage())
        page->header = std::move(header);
}

void PageSurface::SetFooter(HeaderFooter footer)
{
    if (Page* page = CurrentPage())
        page->footer = std::move(footer);
}

void PageSurface::SetPageNumber(int number)
{
    if (Page* page = CurrentPage())
        page->number = number;
}

Document PageSurface::TakeDocument()
{
    in_document_ = false;
    Document out = std::move(document_);
    // A moved-from document has no definite contents, so a fresh one replaces it; its printer
    // device is empty until set again.
    document_ = Document{};
    return out;
}

} // namespace preview

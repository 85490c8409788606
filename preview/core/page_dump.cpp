/*
 * Appends the whole document to one growing string: the contents tree first, then for each page
 * its settings, header, footer and items in drawing order. The dump functions share one Out, which
 * turns numbers, flags and quoted strings into text. As the result is compared whole, a changed
 * space, field order or number form counts as a difference.
 */
#include "preview/core/page_dump.h"

#include <charconv>

namespace preview {

namespace {

// A text sink with an overload for each kind of value the dump prints. Numbers go through
// std::to_chars, which ignores the locale and writes a double in the shortest form that reads back
// as the same value, so 10.0 appears as "10".
class Out {
public:
    Out& operator<<(std::string_view s)
    {
        text += s;
        return *this;
    }
    // Without this overload a string literal would pick the bool one, since pointer to bool is a
    // standard conversion and wins over the one to std::string_view; the dump would then show "1".
    Out& operator<<(const char* s) { return *this << std::string_view(s); }
    Out& operator<<(int v) { return Num(v); }
    Out& operator<<(double v) { return Num(v); }
    Out& operator<<(bool v) { return *this << std::string_view(v ? "1" : "0"); }
    Out& Quoted(std::string_view s)
    {
        text += '"';
        for (char c : s) {
            // The backslash keeps a quote inside a title or path from looking like the end of the
            // field.
            if (c == '"' || c == '\\')
                text += '\\';
            text += c;
        }
        text += '"';
        return *this;
    }
    std::string text;

private:
    template <class T> Out& Num(T v)
    {
        // The shortest form of a double takes at most 24 characters, so the conversion cannot run
        // out of room.
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        text.append(buf, res.ptr);
        return *this;
    }
};

void DumpFont(Out& out, const FontSpec& f)
{
    out << "font=";
    out.Quoted(f.name);
    out << " " << f.size << " b" << f.bold << " i" << f.italic << " u" << f.underline;
}

void DumpPen(Out& out, const Pen& p)
{
    // A scoped enum does not convert to int by itself, so the style is cast and shown by its
    // number: a DashDot pen of 0.5 mm gives "pen=0.5/3".
    out << "pen=" << p.width_mm << "/" << static_cast<int>(p.style);
}

void DumpHeaderFooter(Out& out, std::string_view name, const HeaderFooter& h)
{
    out << "  " << name << " on=" << h.enabled << " dist=" << h.distance << " ";
    DumpFont(out, h.font);
    out << " ";
    out.Quoted(h.left);
    out << " ";
    out.Quoted(h.centre);
    out << " ";
    out.Quoted(h.right);
    out << "\n";
}

// Writes a node before its children and indents them by two more spaces at each depth, so the tree
// can be read from the dump.
void DumpContents(Out& out, const ContentsNode& node, std::string_view indent)
{
    out << indent << "node " << node.level << " page=" << node.page << " title=";
    out.Quoted(node.title);
    out << " text=";
    out.Quoted(node.text);
    out << "\n";
    for (const ContentsNode& child : node.children)
        DumpContents(out, child, std::string(indent) + "  ");
}

// The visitor for PageItem, with one overload per alternative: a type added to the variant needs
// one here, or std::visit does not compile.
struct ItemDumper {
    Out& out;
    void operator()(const TextItem& t)
    {
        out << "  text " << t.x << " " << t.y << " angle=" << t.angle << " ";
        DumpFont(out, t.font);
        out << " ";
        out.Quoted(t.text);
        // Only grid text carries positions; a plain run ends its line after the text.
        if (!t.char_x.empty()) {
            out << " at";
            for (int x : t.char_x)
                out << " " << x;
        }
        out << "\n";
    }
    void operator()(const LineItem& l)
    {
        out << "  line " << l.x1 << " " << l.y1 << " " << l.x2 << " " << l.y2 << " ";
        DumpPen(out, l.pen);
        out << "\n";
    }
    void operator()(const EllipseItem& e)
    {
        out << "  ellipse " << e.left << " " << e.top << " " << e.right << " " << e.bottom << " ";
        DumpPen(out, e.pen);
        out << "\n";
    }
    void operator()(const PictureItem& p)
    {
        out << "  picture " << p.x << " " << p.y << " " << p.width << " " << p.height << " ";
        out.Quoted(p.path);
        out << "\n";
    }
    void operator()(const TagItem& t)
    {
        out << "  tag " << t.x << " " << t.y << " ";
        out.Quoted(t.text);
        out << "\n";
    }
};

} // namespace

std::string DumpDocument(const Document& document)
{
    Out out;
    // The cast is needed because a std::size_t would be ambiguous between the int, double and bool
    // overloads.
    out << "document pages=" << static_cast<int>(document.pages.size()) << " printer=";
    out.Quoted(document.printer_device);
    out << "\n";
    for (const ContentsNode& node : document.contents)
        DumpContents(out, node, "");
    int index = 0;
    for (const Page& page : document.pages) {
        // The index is the page's place in the document, number the printed one: with a first page
        // number of 5 the line begins "page 1 number=5".
        out << "page " << ++index << " number=" << page.number << " paper=" << page.paper_code
            << " orientation=" << static_cast<int>(page.orientation) << " size=" << page.width << "x"
            << page.height << " margins=" << page.margins.left << "," << page.margins.top << ","
            << page.margins.right << "," << page.margins.bottom << "\n";
        DumpHeaderFooter(out, "header", page.header);
        DumpHeaderFooter(out, "footer", page.footer);
        ItemDumper dumper{out};
        for (const PageItem& item : page.items)
            std::visit(dumper, item);
    }
    return out.text;
}

} // namespace preview

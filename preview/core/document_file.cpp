/*
 * Stores a Document as text made of blank-separated tokens and reads it back. WriteDocumentText
 * sends the parts through Writer, and ReadDocumentText takes them from Reader in the same order,
 * so a field added or moved on one side has to change on the other too. SaveDocumentFile puts the
 * text in a temporary file and renames it into place; LoadDocumentFile reads the bytes and hands
 * them to the parser. A caller's document changes only when the whole text has been accepted.
 */
#include "preview/core/document_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "model/atomic_file.h"
#include "preview/core/cp932_chars.h"

namespace preview {

namespace {

constexpr std::string_view kMagic = "PREVIEW-DOCUMENT";
// Limits that keep a damaged file from asking for absurd amounts of memory.
constexpr long kMaxCount = 50000000;
// Top entries are read at depth 1 and their children at depth 2, which may have none. The limit
// also bounds the recursion of ReadNode on a damaged file.
constexpr int kMaxDepth = 2;

// Collects the text in memory. Each token method calls Sep first, which puts one blank between
// tokens but none at the start of a line; End closes the line. Word("L"), Int(5) and End give "L
// 5" and a line break.
class Writer {
public:
    void Word(std::string_view w)
    {
        Sep();
        out_ += w;
    }
    void Int(long v)
    {
        Sep();
        char buf[24];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, res.ptr);
    }
    void Real(double v)
    {
        Sep();
        // Without a precision, to_chars writes the shortest form that reads back as the same
        // value, and it does not depend on the locale. The buffer holds the longest such form of a
        // double.
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, res.ptr);
    }
    // Writes a quoted text that may hold blanks. Quotes and backslashes are escaped so that
    // Reader::Text finds the true end, and line breaks so that a text stays on one line; a"b is
    // written as "a\"b". Each escape here needs its case in Reader::Text.
    void Text(std::string_view s)
    {
        Sep();
        out_ += '"';
        for (char c : s) {
            switch (c) {
            case '\\':
                out_ += "\\\\";
                break;
            case '"':
                out_ += "\\\"";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                out_ += c;
                break;
            }
        }
        out_ += '"';
    }
    void Font(const FontSpec& f)
    {
        Text(f.name);
        Real(f.size);
        Int(f.bold);
        Int(f.italic);
        Int(f.underline);
    }
    // The type is written with its namespace because the method of the same name hides it inside
    // the class.
    void Pen(const preview::Pen& p)
    {
        Real(p.width_mm);
        Int(static_cast<int>(p.style));
    }
    void End()
    {
        out_ += '\n';
        fresh_ = true;
    }
    // Moves the text out, so this is the last call on a writer.
    std::string Take() { return std::move(out_); }

private:
    void Sep()
    {
        if (!fresh_)
            out_ += ' ';
        fresh_ = false;
    }
    std::string out_;
    bool fresh_ = true;
};

// Writes an entry with the number of its children, then the children right after it, each on a
// line of its own. ReadNode relies on the count to know where they end.
void WriteNode(Writer& w, const ContentsNode& node)
{
    w.Word("node");
    w.Int(node.level);
    w.Int(node.page);
    w.Text(node.title);
    w.Text(node.text);
    w.Int(static_cast<long>(node.children.size()));
    w.End();
    for (const ContentsNode& child : node.children)
        WriteNode(w, child);
}

void WriteHeaderFooter(Writer& w, std::string_view tag, const HeaderFooter& h)
{
    w.Word(tag);
    w.Int(h.enabled);
    w.Int(h.distance);
    w.Font(h.font);
    w.Text(h.left);
    w.Text(h.centre);
    w.Text(h.right);
    w.End();
}

// Visitor for std::visit that writes one page item, led by the letter ReadItem selects by. A new
// item type needs an overload here and a branch there. The line is left open for the caller to
// end.
struct ItemWriter {
    Writer& w;
    void operator()(const TextItem& t)
    {
        w.Word("T");
        w.Int(t.x);
        w.Int(t.y);
        w.Int(t.angle);
        w.Font(t.font);
        w.Text(t.text);
        // The count comes first so that the reader knows how many positions follow; zero means
        // that none are given.
        w.Int(static_cast<long>(t.char_x.size()));
        for (int x : t.char_x)
            w.Int(x);
    }
    void operator()(const LineItem& l)
    {
        w.Word("L");
        w.Int(l.x1);
        w.Int(l.y1);
        w.Int(l.x2);
        w.Int(l.y2);
        w.Pen(l.pen);
    }
    void operator()(const EllipseItem& e)
    {
        w.Word("E");
        w.Int(e.left);
        w.Int(e.top);
        w.Int(e.right);
        w.Int(e.bottom);
        w.Pen(e.pen);
    }
    void operator()(const PictureItem& p)
    {
        w.Word("P");
        w.Int(p.x);
        w.Int(p.y);
        w.Int(p.width);
        w.Int(p.height);
        w.Text(p.path);
    }
    void operator()(const TagItem& t)
    {
        w.Word("G");
        w.Int(t.x);
        w.Int(t.y);
        w.Text(t.text);
    }
};

// Reads the tokens of document-file text; every failure is sticky.
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    bool ok = true;
    std::string error;

    // Keeps the first message only, since later failures tend to follow from the first. It returns
    // false so that a caller can pass the result straight on.
    bool Fail(std::string message)
    {
        if (ok)
            error = std::move(message);
        ok = false;
        return false;
    }

    // Only blanks and line feeds separate tokens; a tab or carriage return becomes part of a word
    // and makes the token fail.
    void SkipBlanks()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n'))
            ++pos_;
    }

    // The result is a view into the text, not a copy. At the end of the text it is empty and the
    // reader has failed.
    std::string_view Word()
    {
        SkipBlanks();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ' ' && text_[pos_] != '\n')
            ++pos_;
        if (start == pos_)
            Fail("unexpected end");
        return std::string_view(text_).substr(start, pos_ - start);
    }

    bool Expect(std::string_view word)
    {
        if (!ok)
            return false;
        if (Word() != word)
            return Fail("expected " + std::string(word));
        return true;
    }

    // Accepts a number only if it fills the whole token and lies within the bounds, so "12x" and
    // an overflowing value fail. A failure returns 0, which may lie outside the bounds; the caller
    // has to look at ok before it relies on the value.
    long Int(long lo, long hi)
    {
        if (!ok)
            return 0;
        const std::string_view w = Word();
        long v = 0;
        auto res = std::from_chars(w.data(), w.data() + w.size(), v);
        if (res.ec != std::errc() || res.ptr != w.data() + w.size() || v < lo || v > hi) {
            Fail("bad whole number");
            return 0;
        }
        return v;
    }

    int Coord() { return static_cast<int>(Int(-2147483647L - 1, 2147483647L)); }
    bool Flag() { return Int(0, 1) == 1; }

    double Real(double lo, double hi)
    {
        if (!ok)
            return 0.0;
        const std::string_view w = Word();
        double v = 0.0;
        auto res = std::from_chars(w.data(), w.data() + w.size(), v);
        // from_chars also accepts "inf" and "nan". A NaN compares false with both bounds, so the
        // finite check is what stops it.
        if (res.ec != std::errc() || res.ptr != w.data() + w.size() || !std::isfinite(v) || v < lo ||
            v > hi) {
            Fail("bad real number");
            return 0.0;
        }
        return v;
    }

    // Undoes the escapes of Writer::Text and returns the text without its quotes. An unknown
    // escape or a missing closing quote fails the reader and gives an empty text.
    std::string Text()
    {
        if (!ok)
            return {};
        SkipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            Fail("expected a text");
            return {};
        }
        ++pos_;
        std::string out;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c == '\\') {
                // A backslash as the last byte leaves the loop and is reported as an unterminated
                // text below.
                if (pos_ >= text_.size())
                    break;
                const char e = text_[pos_++];
                switch (e) {
                case '\\':
                    c = '\\';
                    break;
                case '"':
                    c = '"';
                    break;
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 't':
                    c = '\t';
                    break;
                default:
                    Fail("bad escape");
                    return {};
                }
            }
            out += c;
        }
        if (pos_ >= text_.size()) {
            Fail("unterminated text");
            return {};
        }
        ++pos_;
        return out;
    }

    FontSpec Font()
    {
        FontSpec f;
        f.name = Text();
        f.size = Real(0.0, 10000.0);
        f.bold = Flag();
        f.italic = Flag();
        f.underline = Flag();
        return f;
    }

    Pen ReadPen()
    {
        Pen p;
        p.width_mm = Real(0.0, 1000.0);
        const long style = Int(0, 3);
        // Style 1 lies inside the range but is refused, so 0, 2 and 3 are the values that pass.
        if (style == 1)
            Fail("bad pen style");
        p.style = static_cast<PenStyle>(style);
        return p;
    }

    bool AtEnd()
    {
        SkipBlanks();
        return pos_ >= text_.size();
    }

    // A count that the rest of the text can hold (each entry takes at least one byte).
    std::size_t Count()
    {
        const long n = Int(0, kMaxCount);
        // With 40 bytes left, a count of 1000 is refused here, before a caller reserves memory or
        // loops for it. After a failure the count is 0.
        if (ok && static_cast<std::size_t>(n) > text_.size() - pos_) {
            Fail("count beyond the file");
            return 0;
        }
        return static_cast<std::size_t>(n);
    }

private:
    // Held by reference, so the text has to outlive the reader.
    const std::string& text_;
    std::size_t pos_ = 0;
};

bool ReadNode(Reader& r, ContentsNode& node, int depth)
{
    if (!r.Expect("node"))
        return false;
    node.level = static_cast<int>(r.Int(1, 2));
    node.page = static_cast<int>(r.Int(0, kMaxCount));
    node.title = r.Text();
    node.text = r.Text();
    const std::size_t children = r.Count();
    // Checked before the children are read, as the fields above carry on with empty values after a
    // failure.
    if (!r.ok)
        return false;
    if (children > 0 && depth >= kMaxDepth)
        return r.Fail("contents too deep");
    // Entries are added as they are read, so a count that the file does not
    // back up costs no memory.
    for (std::size_t k = 0; k < children; ++k) {
        ContentsNode child;
        if (!ReadNode(r, child, depth + 1))
            return false;
        node.children.push_back(std::move(child));
    }
    return r.ok;
}

// Returns a partly filled or default value on failure; the failure itself stays in the reader for
// the caller to find.
HeaderFooter ReadHeaderFooter(Reader& r, std::string_view tag)
{
    HeaderFooter h;
    if (!r.Expect(tag))
        return h;
    h.enabled = r.Flag();
    h.distance = r.Coord();
    h.font = r.Font();
    h.left = r.Text();
    h.centre = r.Text();
    h.right = r.Text();
    return h;
}

bool ReadItem(Reader& r, PageItem& item)
{
    const std::string_view kind = r.Word();
    if (!r.ok)
        return false;
    if (kind == "T") {
        TextItem t;
        t.x = r.Coord();
        t.y = r.Coord();
        t.angle = static_cast<int>(r.Int(-3600, 3600));
        t.font = r.Font();
        t.text = r.Text();
        const std::size_t n = r.Count();
        // Count has already limited n to the bytes left, so a false number cannot reserve more
        // entries than that.
        t.char_x.reserve(n);
        // The loop stops at the first bad position instead of filling up with zeros.
        for (std::size_t k = 0; k < n && r.ok; ++k)
            t.char_x.push_back(r.Coord());
        // Cell positions, when given, stand one per character.
        if (r.ok && n != 0 && n != SplitUtf8(t.text).size())
            return r.Fail("positions do not match the text");
        item = std::move(t);
    } else if (kind == "L") {
        LineItem l;
        l.x1 = r.Coord();
        l.y1 = r.Coord();
        l.x2 = r.Coord();
        l.y2 = r.Coord();
        l.pen = r.ReadPen();
        item = l;
    } else if (kind == "E") {
        EllipseItem e;
        e.left = r.Coord();
        e.top = r.Coord();
        e.right = r.Coord();
        e.bottom = r.Coord();
        e.pen = r.ReadPen();
        item = e;
    } else if (kind == "P") {
        PictureItem p;
        p.x = r.Coord();
        p.y = r.Coord();
        p.width = r.Coord();
        p.height = r.Coord();
        p.path = r.Text();
        item = std::move(p);
    } else if (kind == "G") {
        TagItem t;
        t.x = r.Coord();
        t.y = r.Coord();
        t.text = r.Text();
        item = std::move(t);
    } else {
        return r.Fail("unknown item");
    }
    return r.ok;
}

} // namespace

std::string WriteDocumentText(const Document& document)
{
    Writer w;
    w.Word(kMagic);
    w.Int(kDocumentFileVersion);
    w.End();
    w.Word("printer");
    w.Text(document.printer_device);
    w.End();
    w.Word("contents");
    w.Int(static_cast<long>(document.contents.size()));
    w.End();
    for (const ContentsNode& node : document.contents)
        WriteNode(w, node);
    w.Word("pages");
    w.Int(static_cast<long>(document.pages.size()));
    w.End();
    for (const Page& page : document.pages) {
        w.Word("page");
        w.Int(page.paper_code);
        w.Int(static_cast<int>(page.orientation));
        w.Int(page.width);
        w.Int(page.height);
        w.Int(page.margins.left);
        w.Int(page.margins.top);
        w.Int(page.margins.right);
        w.Int(page.margins.bottom);
        w.Int(page.number);
        w.End();
        WriteHeaderFooter(w, "header", page.header);
        WriteHeaderFooter(w, "footer", page.footer);
        w.Word("items");
        w.Int(static_cast<long>(page.items.size()));
        w.End();
        ItemWriter items{w};
        for (const PageItem& item : page.items) {
            std::visit(items, item);
            w.End();
        }
    }
    // The closing word lets the reader tell a complete file from one cut off after its last item.
    w.Word("end");
    w.End();
    return w.Take();
}

bool ReadDocumentText(const std::string& text, Document& document, std::string* error)
{
    Reader r(text);
    Document doc;
    // Every return goes through this: a failure fills in the message, if one is wanted, and
    // success moves the finished document to the caller.
    const auto done = [&](bool ok) {
        if (!ok && error != nullptr)
            *error = r.error.empty() ? "malformed document file" : r.error;
        if (ok)
            document = std::move(doc);
        return ok;
    };
    if (!r.Expect(kMagic))
        return done(false);
    // If the number itself was bad, Int gives 0 and the test still fails, but Fail keeps the
    // earlier message.
    if (r.Int(1, 1000000) != kDocumentFileVersion)
        return done(r.Fail("unknown version"));
    // The results of this and the next reads are not tested one by one. After a failure they do
    // nothing, the counts come back as 0, so the loops do not run, and the last return reports it.
    r.Expect("printer");
    doc.printer_device = r.Text();
    r.Expect("contents");
    const std::size_t node_count = r.Count();
    for (std::size_t k = 0; k < node_count; ++k) {
        ContentsNode node;
        if (!ReadNode(r, node, 1))
            return done(false);
        doc.contents.push_back(std::move(node));
    }
    r.Expect("pages");
    const std::size_t page_count = r.Count();
    for (std::size_t k = 0; k < page_count; ++k) {
        Page& page = doc.pages.emplace_back();
        if (!r.Expect("page"))
            return done(false);
        page.paper_code = static_cast<int>(r.Int(0, 100000));
        // The bounds let through only the values 0 and 1 before the cast to the enumeration.
        page.orientation = static_cast<Orientation>(r.Int(0, 1));
        page.width = static_cast<int>(r.Int(0, 2147483647L));
        page.height = static_cast<int>(r.Int(0, 2147483647L));
        page.margins.left = r.Coord();
        page.margins.top = r.Coord();
        page.margins.right = r.Coord();
        page.margins.bottom = r.Coord();
        page.number = r.Coord();
        page.header = ReadHeaderFooter(r, "header");
        page.footer = ReadHeaderFooter(r, "footer");
        r.Expect("items");
        const std::size_t item_count = r.Count();
        for (std::size_t i = 0; i < item_count; ++i) {
            PageItem item;
            if (!ReadItem(r, item))
                return done(false);
            page.items.push_back(std::move(item));
        }
        if (!r.ok)
            return done(false);
    }
    r.Expect("end");
    if (r.ok && !r.AtEnd())
        r.Fail("text after the end");
    return done(r.ok);
}

// Writes to a new file beside the target and renames it over the target at the end. A failure
// before the rename leaves an existing file at the path as it was.
bool SaveDocumentFile(const std::string& path, const Document& document)
{
    if (path.empty())
        return false;
    const std::string text = WriteDocumentText(document);
    // The same folder keeps both names on one file system, which rename needs. mkstemp replaces
    // the six X characters in place, hence the modifiable string.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    // A document file is an ordinary user file, not a private temporary one.
    bool ok = ::fchmod(fd, 0644) == 0;
    std::size_t written = 0;
    while (ok && written < text.size()) {
        // write may take fewer bytes than asked, so the loop goes on from what was written. A
        // result of 0 counts as failure, or the loop might not end.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            ok = false;
        else
            written += static_cast<std::size_t>(n);
    }
    // The data is flushed before the rename, so that the final name does not come to stand for
    // contents still missing on the disk. This and close also run after a failed write, which
    // releases the descriptor.
    if (::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0)
        ok = false;
    // Covers a failed rename too, so no temporary file is meant to stay behind.
    if (!ok)
        std::remove(temp.c_str());
    return ok;
}

// The largest document file read.
constexpr std::size_t kMaxDocumentFileBytes = 256u << 20;

// Reads the file within the size limit and parses it. A file that cannot be read and one that is
// malformed both return false, with the message in error unless that is null.
bool LoadDocumentFile(const std::string& path, Document& document, std::string* error)
{
    const std::optional<std::string> bytes = kelpo::ReadWholeFile(path, kMaxDocumentFileBytes);
    if (!bytes) {
        if (error != nullptr)
            *error = "cannot open " + path;
        return false;
    }
    return ReadDocumentText(*bytes, document, error);
}

} // namespace preview

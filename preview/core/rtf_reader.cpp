/*
 * Turns RTF into paragraphs of runs that share a font, then places them on pages. The parser reads
 * the bytes once, keeping one State per open group, and gathers cp932 bytes in pending_ so that a
 * character spread over several escapes is decoded whole. Flush must come before a change of font
 * or group, or the gathered text would take the new look. LayoutRtf measures the runs character by
 * character, breaks lines at the right margin and opens pages as they fill; ShowRtfFile chains
 * reading, parsing and layout.
 */
#include "preview/core/rtf_reader.h"

#include <charconv>

#include "model/atomic_file.h"
#include "model/cp932.h"
#include "preview/core/cp932_chars.h"

namespace preview {

namespace {

// The most states kept on the stack, which bounds memory on deeply nested input.
constexpr std::size_t kMaxDepth = 1000;

std::string CodePointToUtf8(long cp)
{
    if (cp < 0)
        cp += 65536;
    // Zero, surrogate halves and values past the Unicode range become U+FFFD, the replacement
    // character.
    if (cp <= 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return "\xEF\xBF\xBD";
    std::string out;
    const auto u = static_cast<unsigned long>(cp);
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        // Three bytes of 4, 6 and 6 bits: U+3042 gives E3 81 82.
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsTrailByte(unsigned char b)
{
    // The second-byte range of cp932, which leaves out 0x7F. It overlaps ASCII letters and even
    // the backslash and braces.
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

class RtfParser {
public:
    RtfParser(std::string_view in, const FontSpec& default_font) : in_(in), default_font_(default_font)
    {
        // The base state and a first paragraph exist from the start, so Top() and
        // paragraphs_.back() are valid even for empty input.
        State s;
        s.font = default_font;
        stack_.push_back(s);
        paragraphs_.emplace_back();
    }

    std::vector<RtfParagraph> Run()
    {
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                // Text gathered so far belongs to the outer group and is decoded before the new
                // state is pushed.
                Flush();
                if (stack_.size() < kMaxDepth) {
                    stack_.push_back(stack_.back());
                } else {
                    // Groups past the limit are only counted, and their closing braces use up that
                    // count first, so the braces below still pair up. Text inside them uses the
                    // deepest stored state.
                    ++overflow_depth_;
                }
            } else if (c == '}') {
                ++pos_;
                Flush();
                // A surplus closing brace finds just the base state and is ignored, so the stack
                // never empties.
                if (overflow_depth_ > 0)
                    --overflow_depth_;
                else if (stack_.size() > 1)
                    stack_.pop_back();
            } else if (c == '\\') {
                ++pos_;
                Control();
            } else if (c == '\r' || c == '\n') {
                // Raw line breaks are not text in RTF; paragraphs end by control words.
                ++pos_;
            } else {
                ++pos_;
                const auto b = static_cast<unsigned char>(c);
                if (lead_waiting_ && IsTrailByte(b) && c != '\\' && c != '{' && c != '}') {
                    // The trail byte of a double-byte character whose lead byte came
                    // as an escape: writers escape only the bytes above 0x7F.
                    pending_ += c;
                    lead_waiting_ = false;
                } else if (b >= 0x80) {
                    lead_waiting_ = false;
                    pending_ += c;
                    // The trail byte of a raw double-byte character may look like
                    // ASCII, even like "\\", "{" or "}": it belongs to the character.
                    if (kelpo::IsCp932LeadByte(b) && pos_ < in_.size())
                        pending_ += in_[pos_++];
                } else {
                    Char(std::string(1, c));
                }
            }
        }
        Flush();
        // The last paragraph has no \par to record its font, so it is taken from the state at the
        // end.
        paragraphs_.back().end_font = stack_.back().font;
        // A final paragraph without text and without its own mark is dropped.
        if (paragraphs_.size() > 1 && paragraphs_.back().runs.empty() &&
            !paragraphs_.back().page_break_before)
            paragraphs_.pop_back();
        return std::move(paragraphs_);
    }

private:
    // The formatting of one group. An opening brace copies it and the closing brace drops the
    // copy, which is how changes end with their group.
    struct State {
        FontSpec font;
        bool skip = false;
        bool font_table = false;
        long uc = 1;
    };

    State& Top() { return stack_.back(); }

    // Text bytes of cp932 collected from raw bytes and \'xx escapes.
    void Flush()
    {
        if (pending_.empty())
            return;
        const std::string text = Cp932ToUtf8Lenient(pending_);
        pending_.clear();
        // A lead byte whose trail byte did not follow is decoded on its own, so nothing is waiting
        // any more.
        lead_waiting_ = false;
        Text(text);
    }

    void Text(const std::string& utf8)
    {
        if (Top().skip)
            return;
        if (Top().font_table) {
            // Inside the font table, text is part of a font's name and not of the document.
            font_name_ += utf8;
            return;
        }
        std::vector<RtfRun>& runs = paragraphs_.back().runs;
        // Neighbouring text in an equal font joins one run, even across group borders.
        if (runs.empty() || !(runs.back().font == Top().font))
            runs.push_back({"", Top().font});
        runs.back().text += utf8;
    }

    void Char(const std::string& utf8)
    {
        if (skip_chars_ > 0) {
            --skip_chars_;
            return;
        }
        // Gathered bytes precede this character. In the font table this also completes a name
        // written in escapes before ";" stores it.
        Flush();
        if (Top().font_table && utf8 == ";") {
            // For "{\f0 Arial;}" this stores the pair 0 and "Arial", which a later \f0 looks up.
            fonts_.emplace_back(font_id_, font_name_);
            font_name_.clear();
            return;
        }
        Text(utf8);
    }

    void EndParagraph(bool page_break)
    {
        Flush();
        if (Top().skip || Top().font_table)
            return;
        paragraphs_.back().end_font = Top().font;
        paragraphs_.emplace_back();
        // The break is kept on the paragraph that follows it, where LayoutRtf acts on it.
        paragraphs_.back().page_break_before = page_break;
    }

    void Control()
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (c == '\\' || c == '{' || c == '}') {
            ++pos_;
            Char(std::string(1, c));
            return;
        }
        if (c == '\'') {
            ++pos_;
            // Both digits must be hexadecimal; otherwise only the \' is consumed and the rest is
            // read as ordinary input.
            if (pos_ + 1 < in_.size() && HexValue(in_[pos_]) >= 0 && HexValue(in_[pos_ + 1]) >= 0) {
                const char byte = static_cast<char>(HexValue(in_[pos_]) * 16 + HexValue(in_[pos_ + 1]));
                pos_ += 2;
                if (skip_chars_ > 0) {
                    --skip_chars_;
                } else {
                    pending_ += byte;
                    const auto b = static_cast<unsigned char>(byte);
                    // A byte that completes a character is not tested as a lead byte. For \'83\'83
                    // the first 0x83 waits and the second ends the pair, though it lies in the
                    // lead range too.
                    lead_waiting_ = !lead_waiting_ && kelpo::IsCp932LeadByte(b);
                }
            }
            return;
        }
        if (c == '*') {
            ++pos_;
            // Marks an optional destination: the rest of the group, with the groups nested in it,
            // yields no text.
            Top().skip = true;
            return;
        }
        if (!IsLetter(c)) {
            ++pos_;
            if (c == '~')
                Char(" ");
            else if (c == '-' || c == '_')
                Char(c == '_' ? "-" : "");
            return;
        }
        const std::size_t start = pos_;
        // Stopping at 32 letters bounds the length of a control word.
        while (pos_ < in_.size() && IsLetter(in_[pos_]) && pos_ - start < 32)
            ++pos_;
        const std::string_view word = in_.substr(start, pos_ - start);
        bool has_param = false;
        long param = 0;
        const std::size_t num_start = pos_;
        if (pos_ < in_.size() && (in_[pos_] == '-' || (in_[pos_] >= '0' && in_[pos_] <= '9'))) {
            std::size_t p = pos_ + (in_[pos_] == '-' ? 1 : 0);
            // Sign and digits together take at most ten characters. A lone "-" or a value too big
            // for long leaves has_param false and param 0.
            while (p < in_.size() && in_[p] >= '0' && in_[p] <= '9' && p - num_start < 10)
                ++p;
            auto res = std::from_chars(in_.data() + num_start, in_.data() + p, param);
            has_param = res.ec == std::errc() && res.ptr != in_.data() + num_start;
            pos_ = p;
        }
        // One space after a control word is its delimiter and not text: "\b x" yields "x".
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        Word(word, has_param, param);
    }

    void Word(std::string_view word, bool has_param, long param)
    {
        // A switch without a number turns on, as does any number but 0: \b and \b1 are bold, \b0
        // is not.
        const bool on = !has_param || param != 0;
        State& s = Top();
        // A line break within a paragraph is treated as the end of one, since paragraphs hold no
        // breaks.
        if (word == "par" || word == "line") {
            EndParagraph(false);
        } else if (word == "page") {
            EndParagraph(true);
        } else if (word == "tab") {
            // A tab becomes four spaces; tab stops are not kept.
            Char("    ");
        } else if (word == "u") {
            Flush();
            Text(CodePointToUtf8(param));
            skip_chars_ = s.uc;
        } else if (word == "uc") {
            // Counts outside 0 to 15 fall back to 1, the RTF default, so a wild value cannot
            // swallow the document.
            s.uc = has_param && param >= 0 && param < 16 ? param : 1;
        } else if (word == "b") {
            Flush();
            s.font.bold = on;
        } else if (word == "i") {
            Flush();
            s.font.italic = on;
        } else if (word == "ul") {
            Flush();
            s.font.underline = on;
        } else if (word == "ulnone") {
            Flush();
            s.font.underline = false;
        } else if (word == "fs") {
            Flush();
            // The unit is half a point, so 21 means 10.5 points; a missing or out-of-range value
            // keeps the current size.
            if (has_param && param > 0 && param <= 4000)
                s.font.size = param / 2.0;
        } else if (word == "f") {
            Flush();
            // The same word declares a font inside the table and selects one elsewhere. An unknown
            // number keeps the current name; of entries with the same number the last wins.
            if (s.font_table) {
                font_id_ = param;
                font_name_.clear();
            } else {
                for (const auto& [id, name] : fonts_)
                    if (id == param)
                        s.font.name = name;
            }
        } else if (word == "plain") {
            Flush();
            s.font = default_font_;
        } else if (word == "fonttbl") {
            s.font_table = true;
        } else if (word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict" ||
                   word == "header" || word == "footer" || word == "headerl" || word == "headerr" ||
                   word == "headerf" || word == "footerl" || word == "footerr" || word == "footerf" ||
                   word == "object" || word == "listtable" || word == "listoverridetable" ||
                   word == "themedata" || word == "datastore" || word == "latentstyles" ||
                   word == "generator" || word == "xmlnstbl" || word == "rsidtbl" || word == "mmathPr" ||
                   word == "fldinst" || word == "nonshppict") {
            // These groups hold data or text outside the body. The flag is copied into nested
            // groups and ends with the group's closing brace.
            s.skip = true;
        } else if (word == "emdash") {
            Char("—");
        } else if (word == "endash") {
            Char("–");
        } else if (word == "bullet") {
            Char("•");
        } else if (word == "lquote" || word == "rquote") {
            Char(word == "lquote" ? "‘" : "’");
        } else if (word == "ldblquote" || word == "rdblquote") {
            Char(word == "ldblquote" ? "“" : "”");
        }
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    FontSpec default_font_;
    std::vector<State> stack_;
    std::size_t overflow_depth_ = 0;
    std::vector<RtfParagraph> paragraphs_;
    std::string pending_;
    // The last escaped byte was a lead byte still waiting for its trail byte.
    bool lead_waiting_ = false;
    long skip_chars_ = 0;
    std::vector<std::pair<long, std::string>> fonts_;
    long font_id_ = 0;
    std::string font_name_;
};

// A character measured and waiting for its line to be complete; width and height are whole twips.
struct Placed {
    std::string ch;
    FontSpec font;
    int width = 0;
    int height = 0;
};

} // namespace

std::vector<RtfParagraph> ParseRtf(std::string_view bytes, const FontSpec& default_font)
{
    return RtfParser(bytes, default_font).Run();
}

Document LayoutRtf(const std::vector<RtfParagraph>& paragraphs, const BuildContext& context)
{
    const PageSettings& settings = context.settings;
    PageSurface surface(*context.metrics);
    PageEvents events(settings, context.macros);
    events.ApplySettings(surface);
    const Margins& m = settings.margins;
    int y = m.top;
    // The handler resets the captured y, so a page opened in the middle of emit continues at the
    // top margin.
    surface.SetPageStartHandler([&](PageSurface& s) {
        y = m.top;
        events.OnPageStart(s, m.left, m.top);
    });
    surface.StartDocument();

    // Asks the current page each time instead of keeping the value, as it depends on the page
    // being built.
    const auto page_bottom = [&surface, &m]() {
        const Page* page = surface.CurrentPage();
        return page != nullptr ? page->height - m.bottom : 0;
    };
    const auto page_right = [&surface, &m]() {
        const Page* page = surface.CurrentPage();
        return page != nullptr ? page->width - m.right : 0;
    };
    const auto emit = [&](const std::vector<Placed>& line, int empty_height) {
        int height = empty_height;
        for (const Placed& p : line)
            height = std::max(height, p.height);
        // A line already at the top stays there even when it is too tall, which avoids leaving a
        // blank page before it. The sum is widened so it cannot overflow.
        if (y > m.top && static_cast<long long>(y) + height > page_bottom())
            surface.NewPage();
        int x = m.left;
        for (const Placed& p : line) {
            surface.SetFont(p.font);
            // Characters are aligned at the bottom of the line: with y 1000 and a line height of
            // 480, one 240 high starts at 1240.
            surface.current_y = ClampedSum(y, height, -static_cast<long long>(p.height));
            surface.WriteGridChar(p.ch, x);
            x = ClampedSum(x, p.width);
        }
        y = ClampedSum(y, height);
    };

    bool first = true;
    for (const RtfParagraph& paragraph : paragraphs) {
        // A break before the first paragraph is ignored, since page 1 is already open and would
        // stay blank.
        if (paragraph.page_break_before && !first)
            surface.NewPage();
        first = false;
        const TextMetrics& metrics = *context.metrics;
        const int empty_height = RoundHalfEvenToInt(metrics.Measure(paragraph.end_font, "あ").height);
        std::vector<Placed> line;
        int x = m.left;
        for (const RtfRun& run : paragraph.runs) {
            // Every character of a run takes the height of "あ" in its font, so the height does not
            // vary with the text.
            const int height = RoundHalfEvenToInt(metrics.Measure(run.font, "あ").height);
            for (std::string& ch : SplitUtf8(run.text)) {
                const int width = RoundHalfEvenToInt(metrics.Measure(run.font, ch).width);
                // Lines break between any two characters, not at words. A character wider than the
                // whole line still gets a line of its own.
                if (!line.empty() && static_cast<long long>(x) + width > page_right()) {
                    emit(line, 0);
                    line.clear();
                    x = m.left;
                }
                x = ClampedSum(x, width);
                line.push_back({std::move(ch), run.font, width, height});
            }
        }
        // Places the rest of the paragraph; one without text takes up a line as high as its end
        // font.
        emit(line, line.empty() ? empty_height : 0);
    }
    surface.EndDocument();
    return surface.TakeDocument();
}

// The largest RTF file read.
constexpr std::size_t kMaxRtfFileBytes = 64u << 20;

Document ShowRtfFile(const std::string& path, const BuildContext& context)
{
    // An unreadable or oversized file becomes empty input, which parses to one empty paragraph and
    // so to a single page without body text.
    const std::string bytes = kelpo::ReadWholeFile(path, kMaxRtfFileBytes).value_or(std::string());
    const FontSpec base{context.settings.std_font_name, context.settings.size0, false, false, false};
    return LayoutRtf(ParseRtf(bytes, base), context);
}

} // namespace preview

// Form feeds and the control codes of print-file lines.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/units.h"
#include "preview/core/number_text.h"

#include "preview/core/figure_render.h"
#include "preview/core/path_tools.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/print_lines.h"

namespace preview {

namespace {

// The characters from position `from` (0-based), at most `count` of them.
std::string Rest(const std::vector<Cp932Char>& line, std::size_t from)
{
    return LineChars(line, from, line.size());
}

// The page number in brackets with at least four digits: 12 gives "(0012)" and 12345 gives
// "(12345)".
std::string PageText(int page)
{
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, page);
    std::string digits(buf, res.ptr);
    while (digits.size() < 4)
        digits.insert(digits.begin(), '0');
    return "(" + digits + ")";
}

constexpr std::string_view kFixField = "fix";

} // namespace

// Replaces the first occurrence only; a path without the macro comes back unchanged.
std::string ReplacePathMacro(std::string_view path, std::string_view macro, std::string_view value)
{
    std::string out(path);
    const std::size_t pos = out.find(macro);
    if (pos != std::string::npos)
        out.replace(pos, macro.size(), value);
    return out;
}

// Carries out the control code at position i and returns true with i moved past it. On false, i
// and the state are unchanged, so the caller can treat the character as ordinary text. Most
// two-letter codes take three positions; PF, FG and BM also take the fields after them.
bool PrintInterpreter::DoControlCode(std::size_t& i, const std::vector<Cp932Char>& line)
{
    const std::size_t n = line.size();
    const std::string code = ControlCodeAt(line, i);
    if (code.empty())
        return false;
    if (code == "\f") {
        FormFeed();
        i += 1;
        return true;
    }
    const PageSettings& settings = context_.settings;

    if (code == "PF") {
        // Only the exact field "A4T" gives portrait; any other text, or a line too short to hold
        // it, gives landscape.
        surface_.SetOrientation(LineChars(line, i + 4, 3) == "A4T" ? Orientation::Portrait
                                                               : Orientation::Landscape);
        // Without the cap, a short line would leave i past its end.
        i = std::min(i + 15, n);
        return true;
    }
    if (code == "R1" || code == "R2") {
        // Contents gets i by value, so only the code itself is skipped below and the title's
        // characters remain in the line for the caller.
        Contents(code == "R1" ? 1 : 2, i, line);
    } else if (code == "M0") {
        // The base size is kept in the state because E0 and S0 return to it, SU and SL scale from
        // it and a form feed sets it again. The font is set before the measuring calls, and the
        // line advance is taken after them.
        state_.base_size = settings.size0;
        surface_.SetFontSize(state_.base_size);
        state_.current_size = state_.normal_size;
        surface_.current_y = state_.y;
        MeasurePitch();
        MeasureTextHeight();
        state_.line_advance = state_.line_pitch;
    } else if (code == "E0" || code == "EY") {
        surface_.SetFontSize(state_.base_size);
        state_.current_size = state_.normal_size;
        surface_.current_y = state_.y;
        MeasureTextHeight();
    } else if (code == "EX" || code == "E2") {
        // Twice size0, not twice the base size, so the result is the same after M1. The base size
        // is not touched, which lets E0 or EY return to it.
        surface_.SetFontSize(2.0 * settings.size0);
        state_.current_size = ReadBack();
        MeasureTextHeight();
        // Lines up the bottom of the text with the bottom of the line pitch: y 1000, pitch 240 and
        // text height 400 give 840, so tall text grows upwards.
        surface_.current_y =
            ClampedSum(state_.y, state_.line_pitch, -static_cast<long long>(state_.text_height));
    } else if (code == "M1") {
        // Unlike M0, this leaves current_y where it is and takes the current size from the
        // surface.
        state_.base_size = settings.size1;
        surface_.SetFontSize(state_.base_size);
        state_.current_size = ReadBack();
        MeasurePitch();
        MeasureTextHeight();
        state_.line_advance = state_.line_pitch;
    } else if (code == "F0" || code == "FH" || code == "FQ" || code == "FE" || code == "FP") {
        // Known codes without an effect here.
    } else if (code == "S0") {
        surface_.SetFontSize(state_.base_size);
        state_.current_size = state_.normal_size;
        surface_.current_y = state_.y;
    } else if (code == "SU") {
        // Small text at 0.6 of the base size, 6 for a base of 10. The vertical position is kept
        // here, while SL moves it down so that the text ends at the bottom of the line pitch.
        surface_.SetFontSize(0.6 * state_.base_size);
        state_.current_size = ReadBack();
    } else if (code == "SL") {
        surface_.SetFontSize(0.6 * state_.base_size);
        state_.current_size = ReadBack();
        MeasureTextHeight();
        surface_.current_y =
            ClampedSum(state_.y, state_.line_pitch, -static_cast<long long>(state_.text_height));
    } else if (code == "T0") {
        state_.line_advance = state_.line_pitch;
    } else if (code == "TK") {
        // TK and TS both start from line_pitch, not from the present advance, so repeating a code
        // does not add up: a pitch of 180 gives 200 here and 120 for TS.
        state_.line_advance = RoundHalfEvenToInt(state_.line_pitch * 20.0 / 18.0);
    } else if (code == "TS") {
        state_.line_advance = RoundHalfEvenToInt(state_.line_pitch * 12.0 / 18.0);
    } else if (code == "!0" || code == "!1") {
        surface_.SetBold(code == "!1");
    } else if (code == "L0") {
        surface_.SetUnderline(false);
    } else if (code == "LU" || code == "LO") {
        surface_.SetUnderline(true);
    } else if (code == "FG") {
        // The fields and the path use up the rest of the line, so nothing after them is left to
        // print.
        Figure(i, line);
        i = n;
        return true;
    } else if (code == "BM") {
        Picture(i, line);
        i = n;
        return true;
    } else {
        return false;
    }
    i += 3;
    return true;
}

// Moves the state to the top left start, opens a page and then sets font and position on the
// surface again. The size goes back to the base size: one chosen by M1 lasts over the page break,
// one from EX or SU does not.
void PrintInterpreter::FormFeed()
{
    state_.x = state_.left_start;
    state_.y = state_.top_start;
    surface_.NewPage();
    surface_.SetFontName(context_.settings.std_font_name);
    surface_.SetFontSize(state_.base_size);
    surface_.current_x = state_.x;
    surface_.current_y = state_.y;
}

void PrintInterpreter::Contents(int level, std::size_t i, const std::vector<Cp932Char>& line)
{
    // A level-1 title ends at the next "?", a level-2 title at the line's end; neither
    // holds more than kMaxContentsTitleChars, so that a line of many headings is read
    // in time linear in its length.
    std::string title;
    for (std::size_t k = i + 3; k < line.size() && k - (i + 3) < kMaxContentsTitleChars; ++k) {
        if (level == 1 && line[k].text == "?")
            break;
        title += line[k].text;
    }
    ContentsNode node;
    node.level = level;
    node.title = title;
    node.page = surface_.PageCount();
    node.text = title + PageText(node.page);
    std::vector<ContentsNode>& contents = surface_.Doc().contents;
    if (level == 1) {
        contents.push_back(std::move(node));
        // The position is kept counting from one, so zero can mean that there is no level-1 entry
        // yet. A level-2 title met before one gets no contents entry, though its tag is still
        // added.
        state_.last_level1 = static_cast<int>(contents.size());
    } else if (state_.last_level1 > 0 && state_.last_level1 <= static_cast<int>(contents.size())) {
        contents[static_cast<std::size_t>(state_.last_level1 - 1)].children.push_back(std::move(node));
    }
    surface_.AddTag((level == 1 ? "%TOC|1|" : "%TOC|2|") + title);
}

// Reads x at offset 4, y at offset 8 and the path from offset 12, all counted from the code's
// start. If either position field is "fix", neither is read and the object flag stays as it was.
void PrintInterpreter::Figure(std::size_t i, const std::vector<Cp932Char>& line)
{
    const int kept_y = surface_.current_y;
    const bool flag_before = state_.object_flag;
    const std::string xf = LineChars(line, i + 4, 3);
    const std::string yf = LineChars(line, i + 8, 3);
    const std::string path = Rest(line, i + 12);
    double x = 0.0;
    double y = 0.0;
    if (xf != kFixField && yf != kFixField) {
        state_.object_flag = true;
        x = LeadingNumber(xf);
        y = LeadingNumber(yf);
    }
    // Zero stands for the current position, both after "fix" and when a field itself reads as
    // zero; each axis is decided alone. A current_x of 1440 twips gives 25.4 mm.
    if (x == 0.0)
        x = kelpo::TwipToMm(surface_.current_x);
    if (y == 0.0)
        y = kelpo::TwipToMm(surface_.current_y);
    const FigureResult result = DrawLayout(surface_, x, y, path, context_.program_folder);
    if (result.placed)
        state_.object_height = std::min(result.frame_height, PrintableHeightMm());
    else
        state_.object_flag = flag_before; // nothing placed: the line advances as usual
    // The next text starts at the left again and at the height held before the drawing, whatever
    // the drawing did to the position.
    surface_.current_x = state_.left_start;
    surface_.current_y = kept_y;
}

double PrintInterpreter::PrintableHeightMm()
{
    // A frame taller than the page is printed as far as the page goes, as the Word
    // export cuts it, and the lines after a frame at the page's top stay on the page.
    const Page* page = surface_.CurrentPage();
    const Margins& m = surface_.GetMargins();
    const long long paper = page ? page->height : 0;
    // Margins that use up the paper make this zero or less, and the full paper height is taken. A
    // height of 14400 with margins of 720 leaves 12960 twips, or 228.6 mm. The wide type keeps the
    // subtraction from overflowing.
    const long long printable = paper - m.top - m.bottom;
    return TwipsToMm(static_cast<double>(printable > 0 ? printable : paper));
}

// Works as Figure does for the position, with width at offset 12, height at 16 and the path from
// 20.
void PrintInterpreter::Picture(std::size_t i, const std::vector<Cp932Char>& line)
{
    const int kept_y = surface_.current_y;
    const bool flag_before = state_.object_flag;
    const std::string xf = LineChars(line, i + 4, 3);
    const std::string yf = LineChars(line, i + 8, 3);
    const std::string wf = LineChars(line, i + 12, 3);
    const std::string hf = LineChars(line, i + 16, 3);
    std::string path = Rest(line, i + 20);
    path = ReplacePathMacro(path, "%TMPDIR%", context_.print_file_folder);
    path = ReplacePathMacro(path, "%APPDIR%", context_.program_folder);
    // The path is tried as written first, because a backslash is a legal character in a file name
    // here.
    if (!FileExists(path)) {
        // Paths written with "\" separators name the same file here with "/".
        std::string slashed = path;
        for (char& c : slashed)
            if (c == '\\')
                c = '/';
        if (FileExists(slashed))
            path = std::move(slashed);
    }
    // Sizes are rounded to whole millimetres, halves to the even number: 2.5 becomes 2, and 0.5
    // becomes 0, which selects the picture's own size below.
    const int width = RoundHalfEvenToInt(LeadingNumber(wf));
    const int height = RoundHalfEvenToInt(LeadingNumber(hf));
    double x = 0.0;
    double y = 0.0;
    if (xf != kFixField && yf != kFixField) {
        state_.object_flag = true;
        x = LeadingNumber(xf);
        y = LeadingNumber(yf);
    }
    if (x == 0.0)
        x = kelpo::TwipToMm(surface_.current_x);
    if (y == 0.0)
        y = kelpo::TwipToMm(surface_.current_y);
    const int xt = MmToTwips(x);
    const int yt = MmToTwips(y);
    const std::optional<TextExtent> natural = surface_.Metrics().PictureSize(path);
    if (!natural || width < 0 || height < 0) {
        // Nothing placed (an unreadable picture, or a size below zero): the line
        // advances as usual.
        state_.object_flag = flag_before;
    } else if (width != 0) {
        state_.object_height = height;
        surface_.DrawPicture(path, xt, yt, MmToTwips(width), MmToTwips(height));
    } else {
        // A width of zero selects the natural size, whatever the height field says. That size is
        // already in twips and is drawn unconverted, while object_height is kept in millimetres.
        const int w = RoundHalfEvenToInt(natural->width);
        const int h = RoundHalfEvenToInt(natural->height);
        state_.object_height = kelpo::TwipToMm(h);
        surface_.DrawPicture(path, xt, yt, w, h);
    }
    surface_.current_x = state_.left_start;
    surface_.current_y = kept_y;
}

} // namespace preview

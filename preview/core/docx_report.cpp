#include "preview/core/docx_report.h"

#include <algorithm>
#include <cmath>

#include "model/units.h"
#include "preview/core/failure_reasons.h"
#include "preview/core/figure_files.h"
#include "preview/core/figure_render.h"
#include "preview/core/number_text.h"
#include "preview/core/path_tools.h"
#include "preview/core/print_bounds.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/print_lines.h"
#include "preview/core/script_spacing.h"
#include "preview/core/settings_file.h"

namespace preview {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMmPerInch = 25.4;
constexpr double kFigureDpi = 96.0;
// The paper of every section.
constexpr int kA4PaperCode = 9;
constexpr std::string_view kFixField = "fix";
constexpr std::string_view kPaperCode = "PF";
constexpr double kUnusableFontSizeDefault = 10.0;
constexpr double kLargestFontSize = 1638.0;
// The narrowest a character is set to make room for the space beside it.
constexpr double kNarrowestWidth = 0.2;

bool IsBlank(const Cp932Char& c)
{
    return c.text == " " || c.text == "　";
}

bool IsBlankLine(const std::vector<Cp932Char>& line)
{
    for (const Cp932Char& c : line)
        if (!IsBlank(c))
            return false;
    return true;
}

// Position of the first page-format code of the line, if any.
std::optional<std::size_t> FindPaperCode(const std::vector<Cp932Char>& line)
{
    for (std::size_t i = 0; i + 2 < line.size(); ++i)
        if (line[i].text == "?" && line[i + 1].text + line[i + 2].text == kPaperCode)
            return i;
    return std::nullopt;
}

// Pen widths of the Word figures: 1, 2 or 3 pixels by width code, where the viewer
// draws 0.2 mm and 0.3 mm.
void UseBitmapPens(Page& page)
{
    const auto widen = [](Pen& pen) {
        if (pen.width_mm == 0.2)
            pen.width_mm = 2.0 / kFigureDpi * kMmPerInch;
        else if (pen.width_mm == 0.3)
            pen.width_mm = 3.0 / kFigureDpi * kMmPerInch;
    };
    for (PageItem& item : page.items) {
        if (auto* line = std::get_if<LineItem>(&item))
            widen(line->pen);
        else if (auto* ellipse = std::get_if<EllipseItem>(&item))
            widen(ellipse->pen);
    }
}

class WordBuilder {
public:
    WordBuilder(const WordSettings& settings, const WordExportFolders& folders, const TextMetrics& metrics)
        : settings_(settings), folders_(folders), metrics_(metrics)
    {
    }

    WordBuildResult Build(std::string_view bytes);

private:
    bool DoWordControlCode(std::size_t& i, const std::vector<Cp932Char>& line);
    void Insert(const Cp932Char& ch);
    void PageBreak();
    void NewParagraph();
    void Figure(std::size_t i, const std::vector<Cp932Char>& line);
    void Picture(std::size_t i, const std::vector<Cp932Char>& line);
    void AddPicture(WordPicture picture, bool floating, double left);
    WordSection Section(Orientation orientation) const
    {
        return WordSection{orientation, settings_.top_mm, settings_.left_mm};
    }
    // The part of the current section's page that a figure can cover: right of the
    // left margin and below the top margin (the other two margins are 0).
    FigureArea PrintableArea() const;

    const WordSettings& settings_;
    const WordExportFolders& folders_;
    const TextMetrics& metrics_;
    WordDocument doc_;
    WordParagraph para_; // the paragraph being written
    WordCharFormat format_;
    double standard_ = 0.0;
    double reduced_ = 0.0;
    double base_ = 0.0; // the body's size, standard or reduced
    double current_ = 0.0;
    // Per line, applied to the paragraph after it.
    bool double_height_ = false;
    bool spacing_flag_ = false;
    bool exact_flag_ = false;
    double pending_spacing_ = 0.0;
    // The orientation a page-format code asked for; the next form feed begins a
    // section in it, as the viewer begins its next page.
    std::optional<Orientation> pending_orientation_;
    std::string last_char_; // the character written last into the paragraph
    bool last_double_byte_ = false;
};

WordBuildResult WordBuilder::Build(std::string_view bytes)
{
    standard_ = settings_.size0;
    reduced_ = settings_.size1;
    base_ = standard_;
    current_ = standard_;
    doc_.font_name = settings_.font_name;
    doc_.font_size = standard_;
    format_.size = current_;
    para_.rule = WordLineRule::Exactly;
    para_.spacing = current_;

    const std::vector<std::string_view> lines = SplitPrintLines(bytes);
    std::size_t first = 0;
    Orientation orientation = settings_.orientation;
    if (!lines.empty()) {
        const std::vector<Cp932Char> line = SplitCp932(lines[0]);
        if (const auto named = GetFirstOrientation(line))
            orientation = *named;
        if (HoldsOnlyPaperCode(line))
            first = 1;
    }
    doc_.sections.push_back(Section(orientation));

    bool drop_if_blank = false;
    for (std::size_t k = first; k < lines.size(); ++k) {
        const std::vector<Cp932Char> line = SplitCp932(lines[k]);
        if (drop_if_blank) {
            drop_if_blank = false;
            if (IsBlankLine(line))
                continue;
        }
        double_height_ = spacing_flag_ = exact_flag_ = false;
        for (std::size_t i = 0; i < line.size();) {
            if (!DoWordControlCode(i, line)) {
                Insert(line[i]);
                ++i;
            }
        }
        NewParagraph();
        if (double_height_) {
            para_.rule = WordLineRule::Exactly;
            drop_if_blank = true;
        }
        if (spacing_flag_)
            para_.spacing = pending_spacing_;
        if (exact_flag_)
            para_.rule = WordLineRule::Exactly;
    }

    WordBuildResult result;
    // The paragraph begun after the last line holds nothing; a document without
    // lines keeps it as its one paragraph.
    if (!para_.runs.empty() || doc_.paragraphs.empty())
        doc_.paragraphs.push_back(para_);
    result.ok = true;
    result.document = std::move(doc_);
    return result;
}

void WordBuilder::Insert(const Cp932Char& ch)
{
    if (ch.text == "\f") {
        PageBreak();
        return;
    }
    WordCharFormat format = format_;
    if (format.size < current_) {
        // Small text (SU, SL) keeps the column a character takes on Preview's grid,
        // half the current size, so that the text after it stays in its columns.
        const double glyph = ch.double_byte ? format.size : format.size / 2.0;
        format.spacing = std::max(0.0, current_ / 2.0 - glyph);
    }
    const bool apart = !para_.runs.empty() && para_.runs.back().kind == WordRunKind::Text &&
        SetApartByScript(last_char_, ch.text);
    // The word processor sets Japanese and Latin text apart; the Japanese character of
    // the two is set narrower by that space, so that the columns after it stay.
    const auto narrower = [this](WordCharFormat& f, bool double_byte) {
        const double own = double_byte ? f.size : f.size / 2.0;
        f.width = std::max(kNarrowestWidth, f.width - kScriptSpacingEm * f.size / own);
    };
    if (apart && IsJapaneseLetter(last_char_)) {
        WordRun& last = para_.runs.back();
        WordRun alone = last;
        alone.text = last_char_;
        narrower(alone.format, last_double_byte_);
        last.text.erase(last.text.size() - last_char_.size());
        if (last.text.empty())
            last = std::move(alone);
        else
            para_.runs.push_back(std::move(alone));
    } else if (apart) {
        narrower(format, ch.double_byte);
    }
    last_double_byte_ = ch.double_byte;
    last_char_ = ch.text;
    if (!para_.runs.empty()) {
        WordRun& last = para_.runs.back();
        if (last.kind == WordRunKind::Text && last.format == format) {
            last.text += ch.text;
            return;
        }
    }
    WordRun run;
    run.text = ch.text;
    run.format = format;
    para_.runs.push_back(std::move(run));
}

void WordBuilder::NewParagraph()
{
    last_char_.clear();
    doc_.paragraphs.push_back(para_);
    para_.runs.clear();
    para_.ends_section = false;
}

void WordBuilder::PageBreak()
{
    last_char_.clear();
    if (!pending_orientation_) {
        WordRun run;
        run.kind = WordRunKind::PageBreak;
        run.format = format_;
        para_.runs.push_back(std::move(run));
        return;
    }
    // A section break that starts a new page in the orientation asked for. It ends
    // the paragraph before the break: the line written so far, or, at a line's start,
    // the line before it.
    const WordSection next = Section(*pending_orientation_);
    pending_orientation_.reset();
    if (para_.runs.empty() && !doc_.paragraphs.empty() && !doc_.paragraphs.back().ends_section) {
        doc_.paragraphs.back().ends_section = true;
    } else {
        para_.ends_section = true;
        NewParagraph();
    }
    doc_.sections.push_back(next);
}

bool WordBuilder::DoWordControlCode(std::size_t& i, const std::vector<Cp932Char>& line)
{
    const std::size_t n = line.size();
    const std::string code = ControlCodeAt(line, i);
    if (code.empty())
        return false;
    if (code == "\f") {
        PageBreak();
        i += 1;
        return true;
    }

    if (code == kPaperCode) {
        pending_orientation_ = LineChars(line, i + 4, 3) == "A4T" ? Orientation::Portrait : Orientation::Landscape;
        i = std::min(i + 15, n);
        return true;
    }
    if (code == "FG") {
        Figure(i, line);
        i = n;
        return true;
    }
    if (code == "BM") {
        Picture(i, line);
        i = n;
        return true;
    }
    if (code == "R1" || code == "R2" || code == "F0" || code == "FH" || code == "FQ" || code == "FE" ||
        code == "FP") {
        // Headings stay ordinary text: the document has no contents of its own.
    } else if (code == "E0" || code == "EY" || code == "M0" || code == "M1") {
        // M0 and M1 choose the size of the body; E0 and EY end an enlargement by going
        // back to it, as on Preview's pages, and the lines after are spaced by it.
        if (code != "E0" && code != "EY")
            base_ = code == "M1" ? reduced_ : standard_;
        current_ = base_;
        format_.size = current_;
        spacing_flag_ = true;
        pending_spacing_ = current_;
    } else if (code == "EX" || code == "E2") {
        current_ = 2.0 * current_;
        format_.size = current_;
        para_.rule = WordLineRule::Single;
        double_height_ = true;
    } else if (code == "S0") {
        format_.size = current_;
        format_.position = 0;
    } else if (code == "SU") {
        format_.size = 0.5 * current_;
        format_.position = RoundHalfEvenToInt(0.5 * current_);
    } else if (code == "SL") {
        format_.size = 0.5 * current_;
        format_.position = 0;
    } else if (code == "T0" || code == "TK" || code == "TS") {
        spacing_flag_ = true;
        pending_spacing_ = code == "TK" ? 20.0 / 18.0 * current_ : code == "TS" ? 12.0 / 18.0 * current_ : current_;
    } else if (code == "!0" || code == "!1") {
        format_.bold = code == "!1";
    } else if (code == "L0") {
        format_.underline = false;
    } else if (code == "LU" || code == "LO") {
        format_.underline = true;
    } else {
        return false;
    }
    i += 3;
    return true;
}

void WordBuilder::AddPicture(WordPicture picture, bool floating, double left)
{
    picture.floating = floating;
    picture.left = left;
    last_char_.clear();
    WordRun run;
    run.kind = WordRunKind::Picture;
    run.format = format_;
    run.picture = static_cast<int>(doc_.pictures.size());
    doc_.pictures.push_back(std::move(picture));
    para_.runs.push_back(std::move(run));
    if (!floating) {
        // The picture's line is spaced singly to hold it; the lines after it exactly.
        exact_flag_ = true;
        para_.rule = WordLineRule::Single;
        spacing_flag_ = true;
        pending_spacing_ = current_;
    }
}

FigureArea WordBuilder::PrintableArea() const
{
    const PaperSize a4 = PaperSizeTwips(kA4PaperCode);
    const bool landscape = doc_.sections.back().orientation == Orientation::Landscape;
    const double width = kelpo::TwipToMm(landscape ? a4.height : a4.width);
    const double height = kelpo::TwipToMm(landscape ? a4.width : a4.height);
    // Margins beyond the paper leave the paper itself as the bound.
    const auto inside = [](double paper, int margin) { return margin >= 0 && margin < paper ? paper - margin : paper; };
    return FigureArea{inside(width, settings_.left_mm), inside(height, settings_.top_mm)};
}

void WordBuilder::Figure(std::size_t i, const std::vector<Cp932Char>& line)
{
    const std::string xf = LineChars(line, i + 4, 3);
    const std::string yf = LineChars(line, i + 8, 3);
    const std::string path = LineChars(line, i + 12, line.size());
    // A figure its builder gave up on has no layout path, and a layout file may be
    // missing or unreadable: Preview draws nothing there and the line advances as any
    // other, so the document keeps the line and no picture.
    if (std::all_of(path.begin(), path.end(), [](char c) { return c == ' '; }))
        return;
    const bool floating = xf == kFixField || yf == kFixField;
    const WordFigure figure = DrawLayoutImage(path, folders_.program_folder, metrics_, PrintableArea());
    if (!figure.ok) {
        // Of a layout that was read Preview keeps the frame's place though it draws
        // nothing in it: the line is as high as the frame, and the lines after it are
        // spaced as before.
        if (!floating && figure.frame_height_mm > 0.0) {
            para_.rule = WordLineRule::Exactly;
            para_.spacing = MmToPoints(figure.frame_height_mm);
            spacing_flag_ = true;
            pending_spacing_ = current_;
        }
        return;
    }
    WordPicture picture;
    picture.source = WordPictureSource::Figure;
    picture.figure = figure.page;
    picture.pixel_width = figure.pixel_width;
    picture.pixel_height = figure.pixel_height;
    picture.width = figure.pixel_width / kFigureDpi * kPointsPerInch;
    picture.height = figure.pixel_height / kFigureDpi * kPointsPerInch;
    // A floating figure stands one left margin right of the insertion point.
    AddPicture(std::move(picture), floating, floating ? MmToPoints(settings_.left_mm) : 0.0);
}

void WordBuilder::Picture(std::size_t i, const std::vector<Cp932Char>& line)
{
    std::string path = LineChars(line, i + 20, line.size());
    path = ReplacePathMacro(path, "%TMPDIR%", folders_.print_file_folder);
    path = ReplacePathMacro(path, "%APPDIR%", folders_.program_folder);
    if (!FileExists(path)) {
        // Paths written with "\" separators name the same file here with "/".
        std::string slashed = path;
        for (char& c : slashed)
            if (c == '\\')
                c = '/';
        if (FileExists(slashed))
            path = std::move(slashed);
    }
    const auto toPoints = [](const std::string& field) {
        return static_cast<double>(RoundHalfEvenToInt(MmToPoints(RoundHalfEvenToInt(LeadingNumber(field)))));
    };
    const double w = toPoints(LineChars(line, i + 12, 3));
    const double h = toPoints(LineChars(line, i + 16, 3));
    const std::string xf = LineChars(line, i + 4, 3);
    const std::string yf = LineChars(line, i + 8, 3);
    const std::optional<TextExtent> natural = metrics_.PictureSize(path);
    // A picture Preview cannot read or size leaves its line without a picture there,
    // and so here.
    if (!natural || natural->width <= 0.0 || natural->height <= 0.0)
        return;
    WordPicture picture;
    picture.source = WordPictureSource::File;
    picture.path = path;
    picture.width = natural->width / 20.0;
    picture.height = natural->height / 20.0;
    if (w > 0.0) {
        // Kept in proportion inside w × h: the smaller of the two scales serves both.
        const double scale = std::min(w / picture.width, h / picture.height);
        picture.width *= scale;
        picture.height *= scale;
    }
    if (!(picture.width > 0.0) || !(picture.height > 0.0))
        return;
    AddPicture(std::move(picture), xf == kFixField || yf == kFixField, 0.0);
}

} // namespace

double MmToPoints(double mm)
{
    return mm / kMmPerInch * kPointsPerInch;
}

double WordFontSize(double size)
{
    // As the viewer takes them: a size that is no positive number (a missing key) is
    // 10 points, a huge one is held at the largest size.
    if (!std::isfinite(size) || size <= 0.0)
        size = kUnusableFontSizeDefault;
    size = std::min(size, kLargestFontSize);
    return RoundHalfEvenToInt(size * 10.0) == 100 ? 9.0 : size;
}

WordSettings LoadWordSettings(const std::string& ini_path)
{
    // Through the viewer's own reader, with its defaults and bounds, so that the
    // document's pages are the viewer's.
    const PageSettings page = LoadSettings(ini_path);
    WordSettings s;
    s.font_name = page.std_font_name;
    s.size0 = WordFontSize(page.size0);
    s.size1 = WordFontSize(page.size1);
    s.orientation = page.orientation;
    s.top_mm = RoundHalfEvenToInt(TwipsToMm(page.margins.top));
    s.left_mm = RoundHalfEvenToInt(TwipsToMm(page.margins.left));
    return s;
}

std::optional<Orientation> GetFirstOrientation(const std::vector<Cp932Char>& first_line)
{
    const auto at = FindPaperCode(first_line);
    if (!at)
        return std::nullopt;
    const std::string paper = LineChars(first_line, *at + 4, 3);
    if (paper == "A4T")
        return Orientation::Portrait;
    if (paper == "A4Y")
        return Orientation::Landscape;
    return std::nullopt;
}

bool HoldsOnlyPaperCode(const std::vector<Cp932Char>& line)
{
    const auto at = FindPaperCode(line);
    if (!at)
        return false;
    for (std::size_t k = 0; k < line.size(); ++k)
        if ((k < *at || k >= *at + 15) && !IsBlank(line[k]))
            return false;
    return true;
}

WordFigure DrawLayoutImage(const std::string& layout_path, const std::string& style_folder,
                           const TextMetrics& metrics, const FigureArea& area)
{
    WordFigure out;
    const std::string name = layout_path.empty() ? std::string("（ﾚｲｱｳﾄﾌｧｲﾙなし）") : layout_path;
    const LayoutData layout = ReadLayoutFile(layout_path);
    if (!layout.ok) {
        out.error = "図 " + name + " を読み込めません：" + layout.error;
        return out;
    }
    // Of a frame larger than the page only what the page shows is printed, as on
    // Preview's pages: the picture holds that part, never more than a page of pixels.
    const double width = std::min(layout.width, area.width_mm);
    const double height = std::min(layout.height, area.height_mm);
    const auto pixels = [](double mm) {
        return std::isfinite(mm) && mm > 0.0 ? RoundHalfEvenToInt(mm / kMmPerInch * kFigureDpi) : 0;
    };
    out.frame_height_mm = std::isfinite(height) && height > 0.0 ? height : 0.0;
    out.pixel_width = pixels(width);
    out.pixel_height = pixels(height);
    if (out.pixel_width < 1 || out.pixel_height < 1) {
        out.error = "図 " + name + " の枠の大きさが正しくありません";
        return out;
    }
    PageSurface surface(metrics);
    surface.StartDocument();
    const FigureResult drawn = DrawLayout(surface, 0.0, 0.0, layout_path, style_folder);
    if (!drawn.placed || !drawn.complete) {
        out.error = "図 " + name + " を描けません：" + drawn.error;
        return out;
    }
    Document document = surface.TakeDocument();
    if (document.pages.empty()) {
        out.error = "図 " + name + " を描けません";
        return out;
    }
    out.page = std::move(document.pages.front());
    out.page.width = MmToTwips(width);
    out.page.height = MmToTwips(height);
    out.page.margins = Margins{};
    out.page.header = HeaderFooter{};
    out.page.footer = HeaderFooter{};
    UseBitmapPens(out.page);
    out.ok = true;
    return out;
}

WordBuildResult WriteWordDocument(std::string_view print_bytes, const WordSettings& settings,
                                  const WordExportFolders& folders, const TextMetrics& metrics)
{
    const std::string why = PrintFileOverBounds(print_bytes);
    if (!why.empty()) {
        WordBuildResult refused;
        refused.error = why;
        return refused;
    }
    WordBuilder builder(settings, folders, metrics);
    return builder.Build(print_bytes);
}

WordBuildResult WriteWordDocumentFile(const std::string& print_path, const WordSettings& settings,
                                      const WordExportFolders& folders, const TextMetrics& metrics)
{
    const BoundedPrintFile file = ReadBoundedPrintFile(print_path);
    if (!file.bytes) {
        WordBuildResult failed;
        failed.error = file.failure;
        return failed;
    }
    WordBuildResult result = WriteWordDocument(*file.bytes, settings, folders, metrics);
    if (!result.ok)
        result.error = CannotReadPrintFile(print_path) + "：" + result.error;
    return result;
}

} // namespace preview

#include "preview/core/docx_report.h"

#include <cmath>

#include "model/private_profile.h"
#include "preview/core/figure_files.h"
#include "preview/core/figure_render.h"
#include "preview/core/number_text.h"
#include "preview/core/path_tools.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/print_lines.h"

namespace preview {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMmPerInch = 25.4;
constexpr double kFigureDpi = 96.0;
// The largest bitmap side of a figure; a frame beyond it is refused, not drawn.
constexpr int kLargestFigurePixels = 20000;
constexpr std::string_view kFixField = "fix";
constexpr std::string_view kPaperCode = "PF";
constexpr double kUnusableFontSizeDefault = 10.0;
constexpr double kLargestFontSize = 1638.0;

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
    void Insert(const std::string& ch);
    void PageBreak();
    void NewParagraph();
    void Figure(std::size_t i, const std::vector<Cp932Char>& line);
    void Picture(std::size_t i, const std::vector<Cp932Char>& line);
    void AddPicture(WordPicture picture, bool floating, double left);
    WordSection Section(Orientation orientation) const
    {
        return WordSection{orientation, settings_.top_mm, settings_.left_mm};
    }
    void Fail(std::string error)
    {
        if (error_.empty())
            error_ = std::move(error);
    }

    const WordSettings& settings_;
    const WordExportFolders& folders_;
    const TextMetrics& metrics_;
    WordDocument doc_;
    WordParagraph para_; // the paragraph being written
    WordCharFormat format_;
    double standard_ = 0.0;
    double reduced_ = 0.0;
    double current_ = 0.0;
    // Per line, applied to the paragraph after it.
    bool double_height_ = false;
    bool spacing_flag_ = false;
    bool exact_flag_ = false;
    double pending_spacing_ = 0.0;
    // The orientation a page-format code asked for; the next form feed begins a
    // section in it, as the viewer begins its next page.
    std::optional<Orientation> pending_orientation_;
    std::size_t line_number_ = 0;
    std::string error_;
};

WordBuildResult WordBuilder::Build(std::string_view bytes)
{
    standard_ = settings_.size0;
    reduced_ = settings_.size1;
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
    for (std::size_t k = first; k < lines.size() && error_.empty(); ++k) {
        line_number_ = k + 1;
        const std::vector<Cp932Char> line = SplitCp932(lines[k]);
        if (drop_if_blank) {
            drop_if_blank = false;
            if (IsBlankLine(line))
                continue;
        }
        double_height_ = spacing_flag_ = exact_flag_ = false;
        for (std::size_t i = 0; i < line.size() && error_.empty();) {
            if (!DoWordControlCode(i, line)) {
                Insert(line[i].text);
                ++i;
            }
        }
        if (!error_.empty())
            break;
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
    if (!error_.empty()) {
        result.error = error_;
        return result;
    }
    // The paragraph begun after the last line holds nothing; a document without
    // lines keeps it as its one paragraph.
    if (!para_.runs.empty() || doc_.paragraphs.empty())
        doc_.paragraphs.push_back(para_);
    result.ok = true;
    result.document = std::move(doc_);
    return result;
}

void WordBuilder::Insert(const std::string& ch)
{
    if (ch == "\f") {
        PageBreak();
        return;
    }
    if (!para_.runs.empty()) {
        WordRun& last = para_.runs.back();
        if (last.kind == WordRunKind::Text && last.format == format_) {
            last.text += ch;
            return;
        }
    }
    WordRun run;
    run.text = ch;
    run.format = format_;
    para_.runs.push_back(std::move(run));
}

void WordBuilder::NewParagraph()
{
    doc_.paragraphs.push_back(para_);
    para_.runs.clear();
    para_.ends_section = false;
}

void WordBuilder::PageBreak()
{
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
    if (code == "R1" || code == "R2" || code == "EY" || code == "F0" || code == "FH" || code == "FQ" ||
        code == "FE" || code == "FP") {
        // Headings stay ordinary text: the document has no contents of its own.
    } else if (code == "E0" || code == "M0" || code == "M1") {
        current_ = code == "M1" ? reduced_ : standard_;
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

void WordBuilder::Figure(std::size_t i, const std::vector<Cp932Char>& line)
{
    const std::string xf = LineChars(line, i + 4, 3);
    const std::string yf = LineChars(line, i + 8, 3);
    const std::string path = LineChars(line, i + 12, line.size());
    const WordFigure figure = DrawLayoutImage(path, folders_.program_folder, metrics_);
    if (!figure.ok) {
        Fail("line " + std::to_string(line_number_) + ": " + figure.error);
        return;
    }
    WordPicture picture;
    picture.source = WordPictureSource::Figure;
    picture.figure = figure.page;
    picture.pixel_width = figure.pixel_width;
    picture.pixel_height = figure.pixel_height;
    picture.width = figure.pixel_width / kFigureDpi * kPointsPerInch;
    picture.height = figure.pixel_height / kFigureDpi * kPointsPerInch;
    const bool floating = xf == kFixField || yf == kFixField;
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
    if (!natural || natural->width <= 0.0 || natural->height <= 0.0) {
        Fail("line " + std::to_string(line_number_) + ": the picture " + path + " cannot be read");
        return;
    }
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
    if (!(picture.width > 0.0) || !(picture.height > 0.0)) {
        Fail("line " + std::to_string(line_number_) + ": the picture " + path + " has no size");
        return;
    }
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
    using kelpo::CPrivateProfile;
    WordSettings s;
    s.font_name = CPrivateProfile::GetValueString(ini_path, "StdFont", "Name");
    s.size0 = WordFontSize(LeadingNumber(CPrivateProfile::GetValueString(ini_path, "StdFont", "Size0")));
    s.size1 = WordFontSize(LeadingNumber(CPrivateProfile::GetValueString(ini_path, "StdFont", "Size1")));
    s.orientation = CPrivateProfile::GetValueString(ini_path, "Page", "Orientation") == "T" ? Orientation::Portrait
                                                                                             : Orientation::Landscape;
    s.top_mm = RoundHalfEvenToInt(LeadingNumber(CPrivateProfile::GetValueString(ini_path, "Page", "Top(mm)")));
    s.left_mm = RoundHalfEvenToInt(LeadingNumber(CPrivateProfile::GetValueString(ini_path, "Page", "Left(mm)")));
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
                           const TextMetrics& metrics)
{
    WordFigure out;
    const std::string name = layout_path.empty() ? std::string("(no layout file)") : layout_path;
    const LayoutData layout = ReadLayoutFile(layout_path);
    if (!layout.ok) {
        out.error = "the figure " + name + " cannot be read: " + layout.error;
        return out;
    }
    out.pixel_width = RoundHalfEvenToInt(layout.width / kMmPerInch * kFigureDpi);
    out.pixel_height = RoundHalfEvenToInt(layout.height / kMmPerInch * kFigureDpi);
    if (out.pixel_width < 1 || out.pixel_height < 1 || out.pixel_width > kLargestFigurePixels ||
        out.pixel_height > kLargestFigurePixels) {
        out.error = "the figure " + name + " has a frame of no usable size";
        return out;
    }
    PageSurface surface(metrics);
    surface.StartDocument();
    const FigureResult drawn = DrawLayout(surface, 0.0, 0.0, layout_path, style_folder);
    if (!drawn.placed || !drawn.complete) {
        out.error = "the figure " + name + " cannot be drawn: " + drawn.error;
        return out;
    }
    Document document = surface.TakeDocument();
    if (document.pages.empty()) {
        out.error = "the figure " + name + " cannot be drawn";
        return out;
    }
    out.page = std::move(document.pages.front());
    out.page.width = MmToTwips(layout.width);
    out.page.height = MmToTwips(layout.height);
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
    WordBuilder builder(settings, folders, metrics);
    return builder.Build(print_bytes);
}

WordBuildResult WriteWordDocumentFile(const std::string& print_path, const WordSettings& settings,
                                      const WordExportFolders& folders, const TextMetrics& metrics)
{
    const std::optional<std::string> bytes = ReadPrintFile(print_path);
    if (!bytes) {
        WordBuildResult failed;
        failed.error = "the print file " + print_path + " cannot be read";
        return failed;
    }
    return WriteWordDocument(*bytes, settings, folders, metrics);
}

} // namespace preview

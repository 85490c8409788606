// The print-file interpreter: lays a print file out line by line on a character
// grid in twips and builds the Document, with control codes, figures, pictures,
// contents entries, headers and footers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "preview/core/cp932_chars.h"
#include "preview/core/font_substitute.h"
#include "preview/core/header_footer.h"
#include "preview/core/number_text.h"
#include "preview/core/page_events.h"
#include "preview/core/page_model.h"
#include "preview/core/page_settings.h"
#include "preview/core/page_surface.h"
#include "preview/core/print_bounds.h"
#include "preview/core/text_metrics.h"

namespace preview {

// Everything a build needs besides the file itself.
struct BuildContext {
    PageSettings settings;
    const TextMetrics* metrics = nullptr;
    std::string program_folder;    // style files; the value of "%APPDIR%"
    std::string print_file_folder; // the value of "%TMPDIR%"
    MacroValues macros;            // file name, date and time of the headers
};

// The interpreter's layout state (lengths in whole twips).
struct LayoutState {
    int left_start = 0;
    int top_start = 0;
    int x = 0;
    int y = 0;
    int full_pitch = 0;
    int half_pitch = 0;
    int line_pitch = 0;
    int text_height = 0;
    int line_advance = 0;
    double base_size = 0.0; // points
    int current_size = 0;   // hundredths of a point
    int normal_size = 0;
    int reduced_size = 0;
    bool object_flag = false;
    double object_height = 0.0; // mm
    int last_level1 = 0;        // 1-based index of the last level-1 contents node; 0 none
};

// The 22 Cyrillic capitals drawn in the private font.
inline constexpr std::string_view kCyrillicCapitals = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФ";

// Builds documents from print files; the context must outlive the interpreter.
// Every build starts afresh (layout state, page counter, contents).
class PrintInterpreter {
public:
    explicit PrintInterpreter(const BuildContext& context);

    // Builds the document from the print file's bytes (cp932, CR LF lines).
    Document Build(std::string_view bytes);
    // Builds from a file; a file that cannot be read gives a document of one
    // empty page (the document is started before the file is opened).
    Document BuildFile(const std::string& path);

    const LayoutState& State() const { return state_; }

    // Carries out a form feed or control code at position i (0-based) of the
    // line; true when something was consumed, i then being moved past it.
    bool DoControlCode(std::size_t& i, const std::vector<Cp932Char>& line);

private:
    void Begin();
    void Line(const std::vector<Cp932Char>& line);
    void MeasurePitch();
    void MeasureTextHeight();
    int ReadBack() const;
    void FormFeed();
    void Contents(int level, std::size_t i, const std::vector<Cp932Char>& line);
    void Figure(std::size_t i, const std::vector<Cp932Char>& line);
    void Picture(std::size_t i, const std::vector<Cp932Char>& line);
    // The height of the current page between its top and bottom margins (the whole
    // paper when the margins leave nothing), millimetres.
    double PrintableHeightMm();
    int Advance(bool double_byte) const;

    const BuildContext& context_;
    PageSurface surface_;
    PageEvents events_;
    LayoutState state_;
};

// Replaces the first occurrence of `macro` in the path by `value`; the rest of
// the path stays as it stands.
std::string ReplacePathMacro(std::string_view path, std::string_view macro, std::string_view value);

// The longest contents title, in characters (the rest of it is dropped); a heading is
// far shorter than a line.
inline constexpr std::size_t kMaxContentsTitleChars = 256;

// The bytes of the print file at path; nothing when it cannot be read: a missing file,
// anything but a regular file (a folder, pipe or device, refused without waiting on
// it), or one of more than kMaxPrintFileBytes.
std::optional<std::string> ReadPrintFile(const std::string& path);

// A print file as the viewer and its exports take it: its bytes when it can be laid
// out, else why not, as CannotReadPrintFile(path) followed by "：" and the bound it
// passes when it passes one (its size, or a bound of its work, PrintFileOverBounds).
struct BoundedPrintFile {
    std::optional<std::string> bytes;
    std::string failure;
    bool over_bounds = false; // refused for a bound, not because it cannot be read
};
BoundedPrintFile ReadBoundedPrintFile(const std::string& path);

// Loader entry points: print file, RTF file, document file. Each starts from the
// page settings of the context; a file that cannot be read gives what was built.
Document ShowPrintFile(const std::string& path, const BuildContext& context);

} // namespace preview

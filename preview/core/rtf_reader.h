// A reader of the RTF subset that reports use: paragraphs, fonts, sizes, bold,
// italic, underline, page breaks, cp932 escapes (\'xx, raw cp932 bytes) and
// Unicode escapes (\uN with \ucN), laid out into the page model.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "preview/core/page_model.h"
#include "preview/core/print_interpreter.h"

namespace preview {

struct RtfRun {
    std::string text; // UTF-8
    FontSpec font;
    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    bool page_break_before = false;
    std::vector<RtfRun> runs;
    FontSpec end_font; // the font in force at the paragraph's end (height of an empty one)
    bool operator==(const RtfParagraph&) const = default;
};

// Parses RTF bytes; text outside known groups is kept, unknown control words
// are passed over, ignorable destinations (\*, font and colour tables, pictures,
// information, headers and footers) are skipped. Never fails: malformed input
// gives what could be read.
std::vector<RtfParagraph> ParseRtf(std::string_view bytes, const FontSpec& default_font);

// Lays the paragraphs out within the margins of pages, wrapping at the right
// margin, starting a new page at a page break or below the bottom margin.
Document LayoutRtf(const std::vector<RtfParagraph>& paragraphs, const BuildContext& context);

// The RTF loader: reads the file and lays it out with the context's page
// settings; a file that cannot be read gives one empty page.
Document ShowRtfFile(const std::string& path, const BuildContext& context);

} // namespace preview

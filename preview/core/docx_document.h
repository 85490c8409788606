// The Word document of an export, as the print file's lines and control codes make it:
// sections with their page setup, paragraphs with their line spacing, and runs of text,
// page breaks and pictures with their character format. Nothing here writes a file:
// preview/ui turns this into an Office Open XML document.
//
// Lengths are points unless said otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "preview/core/page_model.h"

namespace preview {

enum class WordLineRule : std::uint8_t { Single, Exactly };

struct WordCharFormat {
    double size = 0.0; // points
    int position = 0;  // whole points, positive raises the text
    bool bold = false;
    bool underline = false;
    double spacing = 0.0; // points added after each character
    double width = 1.0;   // share of the characters' own width they are set in

    bool operator==(const WordCharFormat&) const = default;
};

enum class WordRunKind : std::uint8_t { Text, PageBreak, Picture };

struct WordRun {
    WordRunKind kind = WordRunKind::Text;
    std::string text; // Text: UTF-8, tabs kept
    WordCharFormat format;
    int picture = -1; // Picture: index into WordDocument::pictures

    bool operator==(const WordRun&) const = default;
};

struct WordParagraph {
    WordLineRule rule = WordLineRule::Exactly;
    double spacing = 0.0; // the exact line spacing; kept while the rule is Single
    std::vector<WordRun> runs;
    // The last paragraph of a section other than the document's last one.
    bool ends_section = false;

    bool operator==(const WordParagraph&) const = default;
};

// Page setup of one section: A4, the margins top and left from the settings,
// bottom and right 0.
struct WordSection {
    Orientation orientation = Orientation::Portrait;
    int top_mm = 0;
    int left_mm = 0;

    bool operator==(const WordSection&) const = default;
};

enum class WordPictureSource : std::uint8_t { Figure, File };

struct WordPicture {
    WordPictureSource source = WordPictureSource::Figure;
    // Figure: the drawing on a page of the frame's size, drawn as a bitmap of
    // pixel_width × pixel_height at 96 pixels per inch.
    Page figure;
    int pixel_width = 0;
    int pixel_height = 0;
    // File: the picture file, stored in the document.
    std::string path;
    // The size shown in the document.
    double width = 0.0;
    double height = 0.0;
    // Floating over the text, behind it, with its top at the line's top and its left
    // `left` points right of the insertion point; else inline in the text.
    bool floating = false;
    double left = 0.0;
};

struct WordDocument {
    std::string font_name; // the standard font, East Asian and ASCII text
    double font_size = 0.0;
    std::vector<WordSection> sections; // at least one
    std::vector<WordParagraph> paragraphs;
    std::vector<WordPicture> pictures;
};

// Millimetres to points as the word processor converts them (value / 25.4 × 72).
double MmToPoints(double mm);

} // namespace preview

// The page settings that every build of a document starts from: paper, margins,
// standard font, first page number, header and footer.
#pragma once

#include <array>
#include <string>

#include "preview/core/page_model.h"

namespace preview {

// One header or footer slot as the settings describe it (macros not yet expanded).
struct HeaderFooterSettings {
    bool on = false;
    int distance = 0;                       // twips
    std::array<bool, 3> part_on{};          // left, centre, right
    std::array<std::string, 3> part_text{}; // left, centre, right
    std::string font_name;
    double font_size = 0.0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const HeaderFooterSettings&) const = default;
};

struct PageSettings {
    std::string printer_device;
    int paper_code = 9;
    Orientation orientation = Orientation::Portrait;
    Margins margins;       // twips
    int page_counter = -1; // the first page number less 1
    std::string std_font_name;
    double size0 = 0.0; // normal body size, points
    double size1 = 0.0; // reduced body size, points
    HeaderFooterSettings header;
    HeaderFooterSettings footer;

    bool operator==(const PageSettings&) const = default;
};

} // namespace preview

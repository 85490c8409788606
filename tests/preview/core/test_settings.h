// The page settings the Preview core is tested, fuzzed and measured with; free of any
// test framework, so that benchmarks and fuzz targets use them too.
#pragma once

#include "preview/core/page_settings.h"

namespace preview::test {

// A4 portrait, margins 1000 twips, body 10 / 8 points, no header or footer, first page 1.
inline PageSettings TestSettings()
{
    PageSettings s;
    s.paper_code = 9;
    s.margins = Margins{1000, 1000, 1000, 1000};
    s.page_counter = 0;
    s.std_font_name = "ＭＳ 明朝";
    s.size0 = 10.0;
    s.size1 = 8.0;
    return s;
}

} // namespace preview::test

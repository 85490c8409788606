#include "report/printed_columns.h"

#include <string>

#include "model/cp932.h"

namespace kelpo {

long PrintedColumns(std::string_view utf8Line)
{
    std::string text;
    bool enlarged = false;
    for (std::size_t i = 0; i < utf8Line.size(); ++i) {
        const bool code = utf8Line[i] == '?' && i + 2 < utf8Line.size() &&
                          ((utf8Line[i + 1] >= 'A' && utf8Line[i + 1] <= 'Z') || utf8Line[i + 1] == '!') &&
                          static_cast<unsigned char>(utf8Line[i + 2]) < 0x80;
        if (code) {
            const std::string_view name = utf8Line.substr(i + 1, 2);
            enlarged = enlarged || name == "EX" || name == "E2";
            i += 2;
            continue;
        }
        text += utf8Line[i];
    }
    const int width = Cp932Width(text);
    // Text without a cp932 form fails when it is printed; its UTF-8 length is at
    // least as wide.
    const long columns = width >= 0 ? width : static_cast<long>(text.size());
    return enlarged ? 2 * columns : columns;
}

} // namespace kelpo

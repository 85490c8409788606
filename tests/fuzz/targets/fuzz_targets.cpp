/*
 * Holds the table of fuzz targets, built on the first call and handed out by reference from then
 * on.
 */
#include "tests/fuzz/targets/fuzz_targets.h"

namespace kelpo::fuzz {

const std::vector<Target>& Targets()
{
    static const std::vector<Target> targets = {
        {"klp_file", KlpFile},       {"print_file", PrintFile},     {"figure_files", FigureFiles},
        {"format_file", FormatFile}, {"word_mapping", WordMapping},
    };
    return targets;
}

} // namespace kelpo::fuzz

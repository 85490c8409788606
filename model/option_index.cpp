/*
 * Scans the group in order; an empty group also yields the fallback.
 */
#include "model/option_index.h"

namespace kelpo {

long SelectedOptionIndex(std::span<const OptionButtonState> group)
{
    for (const auto& button : group) {
        if (button.Value)
            return button.Index;
    }
    return 1;
}

} // namespace kelpo

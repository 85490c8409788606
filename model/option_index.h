// The selected member of a group of option buttons.
#pragma once

#include <span>

namespace kelpo {

// One option button of a group: its element number and whether it is selected.
struct OptionButtonState {
    long Index = 0;
    bool Value = false;
};

// The element number of the first selected button, in the group's own order; 1 when
// none is selected.
long SelectedOptionIndex(std::span<const OptionButtonState> group);

} // namespace kelpo

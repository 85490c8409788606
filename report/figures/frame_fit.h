// Keeping a figure inside the frame its chapter reserves: the scale rules of some
// figures let the drawing run past the frame (fixed-size texts, dimension levels and
// margins come on top of the scaled lengths), and the text after the figure must never
// be overprinted. Such a figure is drawn again with its lengths shrunk until it fits.
#pragma once

#include <functional>

namespace kelpo {

// Rounds of drawing again before a figure that cannot be made to fit (its texts alone
// are larger than the frame) is left as the last round drew it.
inline constexpr int kFitRounds = 12;

// Whether a drawing that needs `used` mm fits into `room` mm (within the two decimals
// of the figure files' extents); when it does not, `factor` (the part of the scale
// still in use) is shrunk by the overflow, a little more than in proportion, since
// the texts keep their size.
bool ShrinkToFit(double used, double room, double& factor);

// Draws a figure that its layout centres in a W by H frame: draw(factor) fills the
// drawing buffers (their element counts reset first) at the figure's scale times
// factor, and the texts are settled; where the drawing with its texts is larger than
// the frame, it is drawn again at a smaller factor, kFitRounds times at the most.
void DrawCentredInFrame(double W, double H, const std::function<void(double factor)>& draw);

} // namespace kelpo

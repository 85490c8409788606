// Texts of a figure never overprint each other: where a movable text (a dimension's
// measure, a load value) would lie over another text, it gives way as a draughtsman
// would, moving aside or being left out.
#pragma once

namespace kelpo {

// The box of text `number` in the drawing buffers (mm): horizontal texts from their
// anchor to the right and up, vertical ones from their anchor to the left and up.
struct TextBox {
    double Left = 0.0;
    double Bottom = 0.0;
    double Right = 0.0;
    double Top = 0.0;
};
TextBox TextBoxOf(long number);

// Whether two boxes share more than a hair of area (touching boxes do not overprint).
bool BoxesOverlap(const TextBox& a, const TextBox& b);

// Settles the texts of the drawing buffers: fixed texts stay; each movable text, in
// order, keeps its anchor when it overprints no text kept so far nor any fixed text,
// else takes the first of its other anchors that is free, else is left out (the texts
// after it move up one number). Afterwards every text is fixed, so a second call
// changes nothing.
void ResolveTextOverlaps();

} // namespace kelpo

// Texts of a figure read cleanly: no two stand closer than a clearance, no line of
// the drawing crosses one, and each stays within the room the figure has. Where a
// text at the place its figure gives it would break that, it gives way as a
// draughtsman would: to another place the figure offers (beyond the end of a short
// dimension, one step further out), else to the nearest free place, joined to what
// it names by a leader when it stands away from it. No text is left out.
// (settling_drawing.h holds what the texts settle among, label_places.h how one finds
// its place.)
#pragma once

namespace kelpo {

// Texts stand at least this far apart, mm (0.5 mm, and a little for the rounding of
// the coordinates in the file).
inline constexpr double kTextClearance = 0.55;
// Lines keep at least this far from a text's box (mm): 0.2 mm from the edge of the
// stroke, the widest pen the preview program draws (0.3 mm) counted at half, and a
// little for the rounding of the coordinates in the file.
inline constexpr double kLineClearance = 0.2 + 0.3 / 2.0 + 0.03;
// A text that has moved more than this farther from its lead point than it stood at
// its own place (mm), and stands kShortestLeader or farther from it, is joined to it by
// a leader, as is one nearer another text's point; a leader shorter than
// kShortestLeader would not be seen, so a text that needs one does not stand that close.
inline constexpr double kLeaderSlack = 0.5;
inline constexpr double kShortestLeader = 1.0;
// A leader from an arrow's tip is at least this long (mm), well beyond the head's
// strokes, lest it read as one of them.
inline constexpr double kLeaderBesideHead = 2.5;
// Line style of a leader.
inline constexpr long kLeaderLineStyle = 1;

// The room a figure's texts may take (mm, in the figure's own coordinates).
struct TextRoom {
    double Left = 0.0;
    double Bottom = 0.0;
    double Right = 0.0;
    double Top = 0.0;
};

// A room W by H mm centred on the drawing as it stands (its extents, texts included):
// a drawing whose texts keep within it fits a frame of that size.
TextRoom RoomAroundDrawing(double W, double H);

// Settles every text of the drawing buffers that has not settled yet (see above);
// leaders become segments in line style kLeaderLineStyle. The heads that do not fit
// their arrows are taken out first (DropHeadsThatDoNotFit): the texts settle among the
// heads that are drawn. Texts that read cleanly
// where they are stay; the others move in table order. Afterwards every text has
// settled, so a second call changes nothing.
void ResolveTextOverlaps();
void ResolveTextOverlaps(const TextRoom& room);

} // namespace kelpo

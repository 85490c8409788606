#include "report/figures/text_overlaps.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "report/figures/arrow_heads.h"
#include "report/figures/cell_index.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_extents.h"
#include "report/figures/label_places.h"
#include "report/figures/settling_drawing.h"
#include "report/figures/text_measure.h"

namespace kelpo {

namespace {

// The area a figure's texts may reach: its points and texts, and as far again as a
// text may move.
TextBox SettlingArea(const std::vector<TextBox>& texts)
{
    const FigureExtents e = ComputeFigureExtents();
    TextBox area{e.Xmin, e.Ymin, e.Xmax, e.Ymax};
    for (const TextBox& t : texts) {
        area.Left = std::min(area.Left, t.Left);
        area.Bottom = std::min(area.Bottom, t.Bottom);
        area.Right = std::max(area.Right, t.Right);
        area.Top = std::max(area.Top, t.Top);
    }
    return Widened(area, kSearchRadius);
}

void Resolve(std::optional<TextRoom> room)
{
    // The texts settle among the heads that are drawn.
    DropHeadsThatDoNotFit();
    DrawingBuffers& f = Figs();
    const long n = f.TextCount;
    auto text = [&f](long i) -> const FigTextEntry& { return f.TextTable[static_cast<int>(i)]; };
    auto at = [](long i) { return static_cast<std::size_t>(i); };
    std::vector<TextBox> boxes(at(n) + 1);
    for (long i = 1; i <= n; ++i)
        boxes[at(i)] = TextBoxOf(i);
    const TextBox area = SettlingArea(boxes);
    SettlingDrawing settling(room, area);
    for (long i = 1; i <= n; ++i) {
        const FigTextEntry& e = text(i);
        if (e.Text.empty())
            continue;
        if (e.Led)
            settling.Reserve(i, LeadOf(e));
        settling.AddHome(i, e.Home);
    }
    for (const std::vector<FigPointEntry>& claimed : f.ClaimedPieces)
        settling.AddHome(0, claimed);
    // Texts that have settled, and texts that read cleanly where they are (apart from
    // every other text at its own place), stay.
    CellIndex own(area, kSettlingCell);
    for (long i = 1; i <= n; ++i) {
        if (!text(i).Text.empty())
            own.Insert(static_cast<int>(i), boxes[at(i)]);
    }
    std::vector<bool> stays(at(n) + 1, false);
    for (long i = 1; i <= n; ++i) {
        const FigTextEntry& e = text(i);
        const TextBox& box = boxes[at(i)];
        bool clean = e.Settled || e.Text.empty();
        if (!clean) {
            // A piece's number stays only inside its piece.
            clean = (e.Home.size() < 3 || BoxInsidePolygon(box, e.Home)) &&
                    settling.Free(box, Rules::All, e.OwnLines) && !settling.CoversLeadPoint(box, i) &&
                    (!e.Led || settling.ByOwnPoint(box, i, LeadOf(e))) &&
                    !own.Any(Widened(box, kTextClearance), [&](int j) {
                        return j != i && BoxDistance(box, boxes[at(j)]) < kTextClearance;
                    });
        }
        stays[at(i)] = clean;
    }
    for (long i = 1; i <= n; ++i) {
        if (stays[at(i)] && !text(i).Text.empty())
            settling.Keep(boxes[at(i)], i);
    }
    // The texts that must move: first each to its own place or one its figure offers,
    // where free; then the rest to the nearest free place. A text with no free place
    // at all stays where it is.
    std::vector<long> moving;
    for (long i = 1; i <= n; ++i) {
        if (!stays[at(i)] && !PlaceText(settling, i, false, Rules::All))
            moving.push_back(i);
    }
    for (const long i : moving) {
        PlaceMemo memo;
        if (!PlaceText(settling, i, true, Rules::All, false, &memo) &&
            !PlaceText(settling, i, true, Rules::AnyNearness, false, &memo) &&
            !PlaceText(settling, i, true, Rules::AnyNearness, true, &memo) &&
            !PlaceText(settling, i, true, Rules::IntoCornerPiece, false, &memo) &&
            !PlaceText(settling, i, true, Rules::Clear, false, &memo) &&
            !PlaceText(settling, i, true, Rules::Uncrossed, false, &memo))
            settling.Keep(TextBoxOf(i), i);
    }
    for (long i = 1; i <= n; ++i) {
        FigTextEntry& e = f.TextTable[static_cast<int>(i)];
        e.Settled = true;
        e.OtherAnchors.clear();
    }
}

} // namespace

TextRoom RoomAroundDrawing(double W, double H)
{
    const FigureExtents e = ComputeFigureExtents();
    const double cx = (e.Xmin + e.Xmax) / 2.0;
    const double cy = (e.Ymin + e.Ymax) / 2.0;
    return {cx - W / 2.0, cy - H / 2.0, cx + W / 2.0, cy + H / 2.0};
}

void ResolveTextOverlaps()
{
    Resolve(std::nullopt);
}

void ResolveTextOverlaps(const TextRoom& room)
{
    Resolve(room);
}

} // namespace kelpo

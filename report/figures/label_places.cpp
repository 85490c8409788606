#include "report/figures/label_places.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "report/figures/piece_leaders.h"
#include "report/figures/text_measure.h"
#include "report/figures/text_overlaps.h"

namespace kelpo {

namespace {

// Around each corner of its piece, a piece's number looks for a place this far (mm).
constexpr double kCornerSearchRadius = 25.0;

// A step of the search, and its length.
struct Step {
    double X, Y;
    double Length;
};

const std::vector<Step>& SearchSteps()
{
    static const std::vector<Step> steps = [] {
        std::vector<Step> s;
        auto ring = [&s](double step, double from, double to) {
            const int n = static_cast<int>(std::ceil(to / step));
            for (int i = -n; i <= n; ++i) {
                for (int j = -n; j <= n; ++j) {
                    const double dx = i * step;
                    const double dy = j * step;
                    const double r = std::hypot(dx, dy);
                    if (r > from && r <= to)
                        s.push_back({dx, dy, r});
                }
            }
        };
        ring(0.25, 0.0, 2.0);
        ring(0.5, 2.0, 6.0);
        ring(1.0, 6.0, 14.0);
        ring(2.0, 14.0, kSearchRadius);
        std::stable_sort(s.begin(), s.end(),
                         [](const Step& a, const Step& b) { return a.Length < b.Length; });
        return s;
    }();
    return steps;
}

// The leader of text `self` standing at `box`, where one may be drawn: a piece's
// number is led into its piece, from the place inside (`pieceStarts`, or in from
// the edge nearest the box) that gives the shortest leader free by the rules; any
// other text to its point or the nearest point of its ordinate.
std::optional<std::pair<FigPointEntry, FigPointEntry>> LeaderTo(const SettlingDrawing& drawing, long self,
                                                                const TextBox& box, Rules rules,
                                                                const std::vector<FigPointEntry>& pieceStarts,
                                                                int piecesAllowed)
{
    const FigTextEntry& e = Figs().TextTable[static_cast<int>(self)];
    const Lead lead = LeadOf(e);
    struct Leader {
        FigPointEntry From, To;
        double Length;
    };
    auto leader = [](const FigPointEntry& from, const FigPointEntry& to) {
        return Leader{from, to, std::hypot(to.X - from.X, to.Y - from.Y)};
    };
    auto usable = [&](const Leader& l) {
        return l.Length >= kShortestLeader &&
               (l.Length >= kLeaderBesideHead || !drawing.AtArrowTip(l.From.X, l.From.Y)) &&
               drawing.LeaderFree(self, l.From.X, l.From.Y, l.To.X, l.To.Y, rules, piecesAllowed);
    };
    std::vector<Leader> leaders;
    if (pieceStarts.empty()) {
        const auto [from, to] = NearestSegmentAndBox(lead.End.X, lead.End.Y, lead.Foot.X, lead.Foot.Y, box);
        leaders.push_back(leader(from, to));
    } else {
        leaders.reserve(pieceStarts.size() + 1);
        const FigPointEntry first = PieceLeaderStart(e.Home, lead.End, box);
        leaders.push_back(leader(first, NearestOnBox(box, first.X, first.Y)));
        for (const FigPointEntry& from : pieceStarts)
            leaders.push_back(leader(from, NearestOnBox(box, from.X, from.Y)));
        std::stable_sort(leaders.begin() + 1, leaders.end(),
                         [](const Leader& l, const Leader& m) { return l.Length < m.Length; });
    }
    for (const Leader& l : leaders) {
        if (usable(l))
            return std::pair{l.From, l.To};
    }
    return std::nullopt;
}

} // namespace

bool PlaceText(SettlingDrawing& drawing, long self, bool search, Rules rules, bool byEdges, PlaceMemo* memo)
{
    FigTextEntry& e = Figs().TextTable[static_cast<int>(self)];
    const TextBox own = TextBoxAt(e, e.X, e.Y);
    const Lead lead = LeadOf(e);
    auto leadDistance = [&lead](const TextBox& b) { return LeadToBox(lead, b); };
    const double ownDistance = e.Led ? leadDistance(own) : 0.0;
    const bool piece = e.Led && e.Home.size() >= 3;
    if (byEdges && !piece)
        return false; // only a piece's number has other starts
    const PieceStarts starts = piece ? PieceLeaderStarts(e.Home, lead.End) : PieceStarts{};
    const std::vector<FigPointEntry>& pieceStarts = byEdges ? starts.ByEdges : starts.Inside;
    // A piece bordered all round by others has no way out that crosses none: its
    // number's leader may cross one.
    const bool enclosed = piece && drawing.Enclosed(self, e.Home);
    // The box of the text moved to `at`, and its leader where it needs one: from its
    // point or ordinate to the box; nothing where the place is not free.
    struct Spot {
        TextBox Box;
        std::optional<std::pair<FigPointEntry, FigPointEntry>> Leader;
    };
    const bool intoCornerPiece = rules == Rules::IntoCornerPiece;
    if (intoCornerPiece && (!e.Led || piece))
        return false; // only a text that names a point steps into the piece it is a corner of
    // What the earlier searches found of the places: all but the last rules keep the
    // lines' clearance, and all but IntoCornerPiece keep out of every other piece.
    const bool sameFree = memo != nullptr && rules != Rules::Uncrossed;
    const bool sameOthers = sameFree && !intoCornerPiece;
    auto spotAt = [&](const FigPointEntry& at, std::size_t place) -> std::optional<Spot> {
        const double dx = at.X - e.X;
        const double dy = at.Y - e.Y;
        const TextBox box{own.Left + dx, own.Bottom + dy, own.Right + dx, own.Top + dy};
        // Its own place is the figure's, whatever piece it lies in; a text that moves
        // goes into no other text's piece.
        const bool moved = dx != 0.0 || dy != 0.0;
        // A text that moves keeps clear of the other texts' points, where their
        // leaders would start.
        PlaceMemo::Found* found = sameFree ? &memo->At(place) : nullptr;
        if (found != nullptr && (found->LineOrText == PlaceMemo::Is::Yes ||
                                 (sameOthers && found->PointOrPiece == PlaceMemo::Is::Yes)))
            return std::nullopt;
        if (found == nullptr || found->LineOrText == PlaceMemo::Is::Unknown) {
            static const std::vector<long> kNoLines;
            const bool free = drawing.Free(box, rules, moved ? kNoLines : e.OwnLines);
            if (found != nullptr)
                found->LineOrText = free ? PlaceMemo::Is::No : PlaceMemo::Is::Yes;
            if (!free)
                return std::nullopt;
        }
        if (!sameOthers || found->PointOrPiece == PlaceMemo::Is::Unknown) {
            const bool blocked =
                drawing.CoversLeadPoint(box, self, moved ? kLineClearance : 0.0) ||
                (moved && drawing.RunsIntoValue(box, self)) ||
                (moved && piece && drawing.NearArrowTail(box)) || (moved && drawing.NearPairedLineEnd(box)) ||
                (moved && drawing.EntersOtherHome(box, self,
                                                  intoCornerPiece ? std::optional{lead.End} : std::nullopt));
            if (sameOthers)
                found->PointOrPiece = blocked ? PlaceMemo::Is::Yes : PlaceMemo::Is::No;
            if (blocked)
                return std::nullopt;
        }
        // A piece's number inside its piece is by it; another text nearer another
        // text's point than its own needs a leader to its own.
        const bool inPiece = piece && BoxInsidePolygon(box, e.Home);
        bool byOwn = !e.Led || inPiece;
        if (!byOwn && found != nullptr && found->ByOwn != PlaceMemo::Is::Unknown) {
            byOwn = found->ByOwn == PlaceMemo::Is::Yes;
        } else if (!byOwn) {
            byOwn = drawing.ByOwnPoint(box, self, lead);
            if (found != nullptr)
                found->ByOwn = byOwn ? PlaceMemo::Is::Yes : PlaceMemo::Is::No;
        }
        if ((rules == Rules::All || intoCornerPiece) && !byOwn)
            return std::nullopt;
        Spot spot{box, std::nullopt};
        if (e.Led && !inPiece) {
            const double d = leadDistance(box);
            // Within kShortestLeader of its own lead, and nearest to it, a text
            // reads as its own without one.
            if (piece || !byOwn || (d > ownDistance + kLeaderSlack && d >= kShortestLeader)) {
                // The leaders of the stricter rules, from inside the piece, are the same.
                const bool sameLeader = sameOthers && rules != Rules::Clear && !byEdges;
                if (const auto* known = sameLeader ? memo->KnownLeader(place) : nullptr) {
                    spot.Leader = *known;
                } else {
                    spot.Leader = LeaderTo(drawing, self, box, rules, pieceStarts, enclosed ? 1 : 0);
                    if (sameLeader)
                        memo->KeepLeader(place, spot.Leader);
                }
                if (!spot.Leader)
                    return std::nullopt;
            }
        }
        return spot;
    };
    auto take = [&](const FigPointEntry& at, const Spot& spot) {
        e.X = at.X;
        e.Y = at.Y;
        drawing.Keep(spot.Box, self);
        if (spot.Leader)
            drawing.AddLeader(spot.Leader->first.X, spot.Leader->first.Y, spot.Leader->second.X,
                              spot.Leader->second.Y);
    };
    std::vector<FigPointEntry> anchors{{e.X, e.Y}};
    anchors.insert(anchors.end(), e.OtherAnchors.begin(), e.OtherAnchors.end());
    // The places are counted: the anchors, the steps around the text, the steps
    // around each corner of its piece.
    const std::size_t steps = SearchSteps().size();
    if (memo != nullptr)
        memo->Size(anchors.size() + steps * (1 + e.Home.size()));
    for (std::size_t k = 0; k < anchors.size(); ++k) {
        const FigPointEntry& at = anchors[k];
        if (const auto spot = spotAt(at, k)) {
            take(at, *spot);
            return true;
        }
    }
    if (!search)
        return false;
    // Each line a leader crosses costs as much as standing this much (mm) farther.
    // A piece's number stands inside its piece wherever it fits there: led into it from
    // outside, it costs more than any place inside (farther than the search reaches),
    // and its leader's length and kPieceLeaderCost more; it also looks around the
    // piece's corners, for a way out that crosses no other piece.
    constexpr double kCrossingCost = 4.0;
    constexpr double kOutsidePiece = kSearchRadius + kCornerSearchRadius;
    constexpr double kPieceLeaderCost = 2.0;
    std::optional<std::pair<FigPointEntry, Spot>> best;
    double bestCost = INFINITY;
    std::size_t bestOrder = 0;
    // The place of least cost, the first in the order of the search among equals.
    auto consider = [&](const FigPointEntry& at, double distance, std::size_t place, std::size_t order) {
        const auto spot = spotAt(at, place);
        if (!spot)
            return;
        double cost = distance;
        if (spot->Leader) {
            const auto& [from, to] = *spot->Leader;
            cost = (piece ? kOutsidePiece + kPieceLeaderCost + std::hypot(to.X - from.X, to.Y - from.Y)
                          : distance) +
                   kCrossingCost * drawing.LinesCrossed(from, to);
        }
        if (cost < bestCost || (cost == bestCost && order < bestOrder)) {
            bestCost = cost;
            bestOrder = order;
            best.emplace(at, *spot);
        }
    };
    if (!piece) {
        for (std::size_t k = 0; k < steps; ++k) {
            const Step& d = SearchSteps()[k];
            if (d.Length >= bestCost)
                break; // the steps come nearest first
            consider({e.X + d.X, e.Y + d.Y}, d.Length, anchors.size() + k, k);
        }
    } else {
        // A piece's number searches the steps around its own place, then those around
        // each corner of its piece. No place inside the piece costs less than its
        // distance, and none outside less than kOutsidePiece, kPieceLeaderCost and a
        // leader from the bounds of the piece and its point: the places are tried by
        // that least cost, and none whose least cost exceeds the best found (by a hair,
        // for the rounding of the two measures).
        TextBox pieceBounds{lead.End.X, lead.End.Y, lead.End.X, lead.End.Y};
        for (const FigPointEntry& c : e.Home)
            pieceBounds = {std::min(pieceBounds.Left, c.X), std::min(pieceBounds.Bottom, c.Y),
                           std::max(pieceBounds.Right, c.X), std::max(pieceBounds.Top, c.Y)};
        struct Candidate {
            FigPointEntry At;
            double Least;
            std::size_t Place;
            std::size_t Order;
            bool Corner; // around a corner: its distance is measured when it is tried
        };
        // The places by their least cost, in buckets this wide (mm), each in the order
        // of the search.
        constexpr double kBucket = 0.25;
        std::vector<std::vector<Candidate>> buckets;
        std::size_t order = 0;
        auto add = [&](const FigPointEntry& at, double distance, std::size_t place, bool corner) {
            const double dx = at.X - e.X;
            const double dy = at.Y - e.Y;
            const TextBox box{own.Left + dx, own.Bottom + dy, own.Right + dx, own.Top + dy};
            const double bx = std::max({0.0, pieceBounds.Left - box.Right, box.Left - pieceBounds.Right});
            const double by = std::max({0.0, pieceBounds.Bottom - box.Top, box.Bottom - pieceBounds.Top});
            const double leader = std::max(kShortestLeader, std::sqrt(bx * bx + by * by));
            const double least =
                BoxInsidePolygon(box, e.Home) ? distance : kOutsidePiece + kPieceLeaderCost + leader;
            const auto bucket = static_cast<std::size_t>(least / kBucket);
            if (buckets.size() <= bucket)
                buckets.resize(bucket + 1);
            buckets[bucket].push_back({at, least, place, order++, corner});
        };
        for (std::size_t k = 0; k < steps; ++k) {
            const Step& d = SearchSteps()[k];
            add({e.X + d.X, e.Y + d.Y}, d.Length, anchors.size() + k, false);
        }
        // The box centred on a point around the corner.
        const double halfW = (own.Right - own.Left) / 2.0;
        const double halfH = (own.Top - own.Bottom) / 2.0;
        const double toAnchorX = e.X - own.Left - halfW;
        const double toAnchorY = e.Y - own.Bottom - halfH;
        for (std::size_t c = 0; c < e.Home.size(); ++c) {
            const FigPointEntry& corner = e.Home[c];
            for (std::size_t k = 0; k < steps; ++k) {
                const Step& d = SearchSteps()[k];
                if (d.Length > kCornerSearchRadius)
                    break;
                const FigPointEntry at{corner.X + d.X + toAnchorX, corner.Y + d.Y + toAnchorY};
                const double dx = at.X - e.X;
                const double dy = at.Y - e.Y;
                add(at, std::sqrt(dx * dx + dy * dy), anchors.size() + steps * (1 + c) + k, true);
            }
        }
        for (std::size_t b = 0; b < buckets.size() && static_cast<double>(b) * kBucket <= bestCost + 1e-9;
             ++b) {
            for (const Candidate& c : buckets[b]) {
                if (c.Least > bestCost + 1e-9)
                    continue;
                const double distance = c.Corner ? std::hypot(c.At.X - e.X, c.At.Y - e.Y)
                                                 : SearchSteps()[c.Place - anchors.size()].Length;
                consider(c.At, distance, c.Place, c.Order);
            }
        }
    }
    if (!best)
        return false;
    take(best->first, best->second);
    return true;
}

} // namespace kelpo

// Where a text of a figure that must move settles: the first free one of its own place
// and the other places its figure offers, else the best free place around it, joined
// to what it names by a leader when it stands away from it.
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "report/figures/settling_drawing.h"

namespace kelpo {

// After the places its figure offers, a text that must move tries its own anchor moved
// in steps (mm), nearest first, fine close by and coarser farther out, this far at most.
inline constexpr double kSearchRadius = 30.0;

// What the searches of one text have found of the places they tried, while the
// drawing stays as it is (a search that fails changes nothing): the next search of
// the same text asks again only what its rules judge otherwise.
class PlaceMemo {
public:
    enum class Is : unsigned char { Unknown, No, Yes };
    struct Found {
        Is LineOrText = Is::Unknown;   // a line or a kept text keeps the text from the place
        Is PointOrPiece = Is::Unknown; // another text's point or piece does
        Is ByOwn = Is::Unknown;        // it stands by its own point there
    };
    using Leader = std::optional<std::pair<FigPointEntry, FigPointEntry>>;

    void Size(std::size_t places) { found_.resize(places); }
    Found& At(std::size_t place) { return found_[place]; }
    // The leader found for the place, none when none was free; nothing where none was
    // looked for.
    const Leader* KnownLeader(std::size_t place) const
    {
        const auto known = leaders_.find(place);
        return known == leaders_.end() ? nullptr : &known->second;
    }
    void KeepLeader(std::size_t place, const Leader& leader) { leaders_.emplace(place, leader); }

private:
    std::vector<Found> found_;
    std::unordered_map<std::size_t, Leader> leaders_;
};

// Moves text `self` of the drawing buffers to a place free by the rules: the first of
// its own and its other anchors; else, when `search` is set, the place around its own
// that is nearest and whose leader crosses the fewest lines of the drawing. A text
// standing away from its lead point is joined to it by a leader; with `byEdges`, a
// piece's number is led from just inside its edges only. Keeps the text's box in the
// drawing. False, and nothing changed, when no place is free. With `memo`, the searches
// of one text, one after another, share what they found.
bool PlaceText(SettlingDrawing& drawing, long self, bool search, Rules rules, bool byEdges = false,
               PlaceMemo* memo = nullptr);

} // namespace kelpo

// The reading check of a report figure as Preview draws it: its layout and figure
// files read with Preview's readers, placed with Preview's figure transform, the texts
// measured in the font Preview draws them with (its advance widths, ascent and descent
// at the style's size, turned for a vertical text) and the lines as strokes of the
// width the page renderer gives them. The rules are those of figure_rules.h, and:
//   5. Every line and every text box lies inside the layout's frame. An arrow's head
//      may reach past it, as it reaches past the extents the figure file gives.
// The check needs the fonts, so a Qt GUI application must be running.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/report/figures/figure_rules.h"

namespace kelpo::test {

// The figure files' extents and offsets are written with two decimals, and the page
// places every point on a whole twip.
inline constexpr double kFrameTolerance = 0.011 + 0.009;

// Whether the wall tests fail on the faults of rule 4 (labels by other points), as on
// those of every other rule. Set to false while working on how the drawings place
// labels: the wall tests then count and list those faults (FaultTally) and fail on the
// rest.
inline constexpr bool kOwnPointRuleEnforced = true;

// Whether the wall tests fail on faults of the rule.
constexpr bool Enforced(FigureRule rule)
{
    return kOwnPointRuleEnforced || rule != FigureRule::LabelByOwnPoint;
}

// What the report wrote into a figure file about its texts, in the file's order: the
// point each text names, where it names one, and the piece it labels, if any.
struct TextLead {
    std::string Text;
    bool Led = false;
    FigPointEntry Lead;
    std::vector<FigPointEntry> Home = {};
    std::optional<FigPointEntry> Foot = {}; // of the ordinate the text names, if it names one
};
// What the report wrote into a figure file that the file does not hold: its texts'
// leads, and the pieces it claims without a number.
struct FileLeads {
    std::vector<TextLead> Texts;
    std::vector<std::vector<FigPointEntry>> Claimed = {};
};
using FigureLeads = std::map<std::string, FileLeads>; // by figure file path

// Records, while it lives, the lead points of every figure file the report writes.
class LeadRecorder {
public:
    LeadRecorder();
    ~LeadRecorder();
    LeadRecorder(const LeadRecorder&) = delete;
    LeadRecorder& operator=(const LeadRecorder&) = delete;
    const FigureLeads& Leads() const { return leads_; }
    void Clear() { leads_.clear(); }

private:
    FigureLeads leads_;
};

// The figure that the layout file places, as drawn in its frame (mm from the frame's
// lower-left corner, Y up), with the lead points of its texts where `leads` has them;
// faults of what cannot be read or measured go to `unread`. styleFolder holds the
// style files.
DrawnFigure DrawnLayout(const std::string& layoutPath, const std::string& styleFolder,
                        const FigureLeads* leads, std::vector<FigureFault>& unread, double& frameW,
                        double& frameH);

// Every fault of the figure, of every rule; empty when the figure reads cleanly. A
// file that cannot be read, or an element the check does not measure (circles, arcs),
// is a fault too.
std::vector<FigureFault> CheckFigure(const std::string& layoutPath, const std::string& styleFolder,
                                     const FigureLeads* leads = nullptr);

// The faults of CheckFigure as lines of text, each led by its rule's name.
std::vector<std::string> FigureFaults(const std::string& layoutPath, const std::string& styleFolder);

// The faults of many figures, sorted by whether the wall tests fail on them: those of
// enforced rules as lines of text, the others counted by rule and, when the
// environment variable KELPO_LIST_FIGURE_FAULTS is set, printed one a line as
// "figure fault: WHERE: RULE: WHAT".
struct FaultTally {
    std::vector<std::string> Failing;
    std::array<int, kFigureRuleCount> Pending{};

    void Add(const std::string& where, const std::vector<FigureFault>& faults);
    // "text-text 3, text-line 12, ..." for the rules with pending faults.
    std::string PendingText() const;
    void Merge(const FaultTally& other);
};

} // namespace kelpo::test

/*
 * Rebuilds a report figure from its files as lines and text boxes where Preview would draw them,
 * then looks for reading faults. DrawnLayout does the reading and measuring, CheckFigure applies
 * the legibility rules and the frame rule to the result, and FaultTally sorts the faults of many
 * figures into failing and pending. LeadRecorder supplies what the files do not hold, so it must
 * be alive while the report writes them. Positions pass through three systems: millimetres in the
 * figure file, twips with Y down on the page, and millimetres with Y up from the frame's
 * lower-left corner.
 */
#include "tests/report/figures/figure_check.h"

#include <QByteArray>
#include <QRawFont>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

#include "preview/core/figure_files.h"
#include "preview/core/figure_render.h"
#include "preview/core/page_model.h"
#include "preview/ui/page_renderer.h"
#include "preview/ui/qt_fonts.h"
#include "preview/ui/qt_text_metrics.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_file.h"

namespace kelpo::test {

LeadRecorder::LeadRecorder()
{
    // The callback copies from the drawing buffers at the moment a file is written, because the
    // next figure clears them. It holds `this`, so the recorder must stay where it is while it
    // watches.
    WatchWrittenFigureFiles([this](const std::string& path) {
        FileLeads& file = leads_[path];
        std::vector<TextLead>& texts = file.Texts;
        // A path written a second time replaces its earlier record instead of adding to it.
        texts.clear();
        const DrawingBuffers& f = Figs();
        file.Claimed = f.ClaimedPieces;
        // The text table is numbered from 1. The texts are stored in this order, which LeadsOf
        // later matches against the order in the file.
        for (long i = 1; i <= f.TextCount; ++i) {
            const FigTextEntry& t = f.TextTable[static_cast<int>(i)];
            std::optional<FigPointEntry> foot;
            // Equal lead points mean that the text names no ordinate. With a lead at (5, 0) and a
            // second point at (5, 8), the foot is (5, 8).
            if (t.LeadX2 != t.LeadX || t.LeadY2 != t.LeadY)
                foot = FigPointEntry{t.LeadX2, t.LeadY2};
            texts.push_back({t.Text, t.Led, {t.LeadX, t.LeadY}, t.Home, foot});
        }
    });
}

// Removes the callback, which would otherwise go on using a destroyed recorder at the next written
// file.
LeadRecorder::~LeadRecorder()
{
    WatchWrittenFigureFiles(nullptr);
}

namespace {

// Frame millimetres (Y up) of a point of the page, in twips from the frame's top-left
// corner.
FigPointEntry FramePoint(double frameH, double xTwips, double yTwips)
{
    // The page counts Y downwards, hence the subtraction. In a frame 60 mm high, the point (1440,
    // 1440) twips becomes (25.4, 34.6) mm.
    return {preview::TwipsToMm(xTwips), frameH - preview::TwipsToMm(yTwips)};
}

// The font's typographic descent, from its horizontal header, in twips: the descent the
// PDF's font descriptor gives. Qt's descent() is the font's clipping descent (0.22 em
// for the IPA faces against their typographic 0.12 em).
double TypographicDescent(const QRawFont& raw)
{
    const QByteArray hhea = raw.fontTable("hhea");
    constexpr qsizetype kDescender = 6; // int16 of the table, font units
    // A font without this table gives an empty array, and a unit count of zero would divide by
    // zero below. Both fall back to Qt's descent.
    if (hhea.size() < kDescender + 2 || raw.unitsPerEm() <= 0)
        return raw.descent();
    const qint16 descender = qFromBigEndian<qint16>(hhea.constData() + kDescender);
    // The descender is negative below the baseline, so the sign is turned to give a depth. A value
    // of -120 at 1000 units per em and a size of 160 twips gives 19.2 twips.
    return -descender * raw.pixelSize() / raw.unitsPerEm();
}

// The box of a text as the page renderer draws it: the text's cell stands with its
// top at the anchor's height plus one em (figure_render.cpp), and the font draws
// it from the cell's top down through its ascent to the baseline and its descent
// below, as wide as its advances; a vertical text is that box turned a quarter left about the cell's
// top-left corner.
TextBox DrawnTextBox(const preview::FigureTransform& t, double frameH, const preview::FigureOp& op,
                     const preview::FontSpec& font)
{
    // Built at the first call and not at program start, since measuring fonts needs the Qt
    // application to be running.
    static const preview::QtTextMetrics metrics;
    const preview::TextExtent extent = metrics.Measure(font, op.text);
    const QRawFont& raw = preview::RawFontTwips(font);
    const double depth = raw.ascent() + TypographicDescent(raw);
    // h, in whole twips, serves to place the cell, while the box's own height is `depth`. The two
    // come from different font measures and must not be swapped.
    const int h = preview::RoundHalfEvenToInt(extent.height);
    // The text runs upwards from its anchor and its cell lies to the left. With the anchor at
    // (1000, 800) twips, h and depth 160 and a width of 240, the box spans x 840 to 1000 and y 800
    // up to 560.
    if (op.direction == kTextVertical) {
        const double left = t.ToPageX(op.p1.x) - h;
        const double bottom = t.ToPageY(op.p1.y);
        const FigPointEntry low = FramePoint(frameH, left, bottom);
        const FigPointEntry high = FramePoint(frameH, left + depth, bottom - extent.width);
        return {low.X, low.Y, high.X, high.Y};
    }
    // With the same numbers a horizontal text spans x 1000 to 1240 and y 640 to 800. `low` is the
    // lower-left corner and `high` the upper-right one once Y points up.
    const double left = t.ToPageX(op.p1.x);
    const double top = t.ToPageY(op.p1.y) - h;
    const FigPointEntry low = FramePoint(frameH, left, top + depth);
    const FigPointEntry high = FramePoint(frameH, left + extent.width, top);
    return {low.X, low.Y, high.X, high.Y};
}

// What the report wrote for the figure file, when its leads belong to the file's texts.
const FileLeads* LeadsOf(const FigureLeads* leads, const std::string& path,
                         const std::vector<preview::FigureOp>& ops)
{
    if (leads == nullptr)
        return nullptr;
    const auto it = leads->find(path);
    if (it == leads->end())
        return nullptr;
    const std::vector<TextLead>& texts = it->second.Texts;
    std::size_t k = 0;
    // Compares the recorded texts with the file's text ops one by one. A difference in wording,
    // order or number gives null, so a caller that gets a record may index it by text number
    // without a range check.
    for (const preview::FigureOp& op : ops) {
        if (op.kind != preview::FigureOpKind::Text)
            continue;
        if (k >= texts.size() || texts[k].Text != op.text)
            return nullptr;
        ++k;
    }
    // Catches recorded texts left over after the file's last one.
    return k == texts.size() ? &it->second : nullptr;
}

} // namespace

DrawnFigure DrawnLayout(const std::string& layoutPath, const std::string& styleFolder,
                        const FigureLeads* leads, std::vector<FigureFault>& unread, double& frameW,
                        double& frameH)
{
    DrawnFigure d;
    const preview::LayoutData layout = preview::ReadLayoutFile(layoutPath);
    // The frame size stays as the caller set it and the figure stays empty, so an unreadable
    // layout adds just this one fault here.
    if (!layout.ok) {
        unread.push_back({FigureRule::Unread, "layout file not read: " + layout.error});
        return d;
    }
    frameW = layout.width;
    frameH = layout.height;
    const preview::LineStyleTable lineStyles =
        preview::LoadLineStyles(styleFolder + "/" + std::string(preview::kLineStyleFileName));
    const preview::TextStyleTable textStyles =
        preview::LoadTextStyles(styleFolder + "/" + std::string(preview::kTextStyleFileName));
    if (!lineStyles.ok || !textStyles.ok) {
        unread.push_back({FigureRule::Unread, "style files not read"});
        return d;
    }
    preview::FigureTransform t;
    t.frame_height = layout.height;
    std::vector<preview::FigPoint> points;
    for (const preview::LayoutEntry& entry : layout.entries) {
        const preview::FigureData figure = preview::ReadFigureFile(entry.path, points);
        // The loop goes on after a failed read, so whatever ops the reader did return are still
        // measured.
        if (!figure.ok)
            unread.push_back({FigureRule::Unread, "figure file not read: " + figure.error});
        t.offset_x = entry.x;
        t.offset_y = entry.y;
        const FileLeads* fileLeads = LeadsOf(leads, entry.path, figure.ops);
        const std::vector<TextLead>* textLeads = fileLeads != nullptr ? &fileLeads->Texts : nullptr;
        // Leads were asked for but none fit this file. Reporting it keeps the rules that depend on
        // leads from passing merely for want of data.
        if (leads != nullptr && textLeads == nullptr)
            unread.push_back({FigureRule::Unread, "no lead points recorded for " + entry.path});
        if (fileLeads != nullptr) {
            // Claimed pieces are in the figure file's own millimetres and need the layout's
            // offset: a corner at x 5 in a file placed at 10 lies at 15 in the frame.
            for (const std::vector<FigPointEntry>& claimed : fileLeads->Claimed) {
                d.Claimed.emplace_back();
                for (const FigPointEntry& p : claimed)
                    d.Claimed.back().push_back({entry.x + p.X, entry.y + p.Y});
            }
        }
        // Counts text ops, including those that are not drawn, to stay in step with the recorded
        // texts.
        std::size_t textNumber = 0;
        // Goes through page twips and back, so that the check sees the positions the page can hold
        // and not the exact ones in the file.
        auto at = [&](preview::FigPoint p) { return FramePoint(frameH, t.ToPageX(p.x), t.ToPageY(p.y)); };
        for (const preview::FigureOp& op : figure.ops) {
            const preview::Pen pen = preview::FigurePen(lineStyles, op.style);
            const double width = preview::DrawnLineWidthMm(pen);
            const bool dashed = pen.style != preview::PenStyle::Solid;
            switch (op.kind) {
            case preview::FigureOpKind::Line:
                d.Lines.push_back({at(op.p1), at(op.p2), width, false, {}, dashed});
                break;
            case preview::FigureOpKind::Rect: {
                // The corners go round the rectangle, and the modulo closes it: for k = 3 the edge
                // runs from c[3] back to c[0].
                const preview::FigPoint c[4] = {op.p1, {op.p1.x, op.p2.y}, op.p2, {op.p2.x, op.p1.y}};
                for (int k = 0; k < 4; ++k)
                    d.Lines.push_back({at(c[k]), at(c[(k + 1) % 4]), width, false, {}, dashed});
                break;
            }
            case preview::FigureOpKind::Arrow: {
                preview::FigPoint c1;
                preview::FigPoint c2;
                // An arrow kind for which no corners are given adds no lines.
                if (!preview::ArrowHeadCorners(op.arrow_kind, op.p1, c1, c2))
                    break;
                // A head is two strokes from the tip to its corners. They are marked as head
                // strokes and carry the tip, which lets CheckFigure exempt them from the frame
                // rule.
                for (preview::FigPoint c : {c1, c2})
                    d.Lines.push_back({at(op.p1), at(c), width, true, at(op.p1)});
                break;
            }
            case preview::FigureOpKind::Text: {
                // Must advance before the breaks below. Otherwise an empty text would shift every
                // later text onto its neighbour's lead.
                const std::size_t k = textNumber++;
                if (op.text.empty() || (op.direction != kTextVertical && op.direction != kTextHorizontal))
                    break; // Preview draws nothing
                // Style numbers start at 1, so with two styles in the file a text in style 3 is
                // reported and not measured.
                if (op.style > static_cast<int>(textStyles.styles.size())) {
                    unread.push_back({FigureRule::Unread,
                                      "text \"" + op.text + "\" in a text style the style file lacks"});
                    break;
                }
                DrawnText text{op.text,
                               DrawnTextBox(t, frameH, op, preview::FigureFont(textStyles, op.style)),
                               false,
                               {}};
                text.Vertical = op.direction == kTextVertical;
                // LeadsOf has matched the record to this file, so k is within range. The lead,
                // foot and home points get the same offset as the claimed pieces.
                if (textLeads != nullptr && (*textLeads)[k].Led) {
                    text.Led = true;
                    text.Lead = {entry.x + (*textLeads)[k].Lead.X, entry.y + (*textLeads)[k].Lead.Y};
                    if (const auto& foot = (*textLeads)[k].Foot)
                        text.Foot = {entry.x + foot->X, entry.y + foot->Y};
                }
                if (textLeads != nullptr) {
                    for (const FigPointEntry& p : (*textLeads)[k].Home)
                        text.Home.push_back({entry.x + p.X, entry.y + p.Y});
                }
                d.Texts.push_back(std::move(text));
                break;
            }
            // Reported as a fault so that a figure with such shapes cannot pass unmeasured.
            case preview::FigureOpKind::Circle:
            case preview::FigureOpKind::Arc:
                unread.push_back({FigureRule::Unread, "a circle or arc, which this check does not measure"});
                break;
            }
        }
    }
    return d;
}

std::vector<FigureFault> CheckFigure(const std::string& layoutPath, const std::string& styleFolder,
                                     const FigureLeads* leads)
{
    std::vector<FigureFault> faults;
    double w = 0.0;
    double h = 0.0;
    // Faults of reading go straight into `faults`, ahead of those of the rules. If nothing could
    // be read, the loops below have nothing to look at.
    const DrawnFigure d = DrawnLayout(layoutPath, styleFolder, leads, faults, w, h);
    for (FigureFault& f : LegibilityFaults(d))
        faults.push_back(std::move(f));
    // The tolerance adds up to 0.02 mm: in a frame 100 mm wide, x = 100.015 passes and x = 100.03
    // does not.
    auto outside = [w, h](FigPointEntry p) {
        return p.X < -kFrameTolerance || p.X > w + kFrameTolerance || p.Y < -kFrameTolerance ||
               p.Y > h + kFrameTolerance;
    };
    for (const DrawnText& t : d.Texts) {
        // The box's sides are parallel to the frame's, so two opposite corners settle the matter.
        if (outside({t.Box.Left, t.Box.Bottom}) || outside({t.Box.Right, t.Box.Top}))
            faults.push_back({FigureRule::Frame, "text \"" + t.Text + "\" reaches outside the frame"});
    }
    for (const DrawnLine& l : d.Lines) {
        // The frame is convex, so a line whose ends are inside lies inside as a whole. The
        // stroke's width is not counted.
        if (!l.Head && (outside(l.A) || outside(l.B)))
            faults.push_back({FigureRule::Frame, "line " + PointText(l.A) + "-" + PointText(l.B) +
                                                     " reaches outside the frame"});
    }
    return faults;
}

std::vector<std::string> FigureFaults(const std::string& layoutPath, const std::string& styleFolder)
{
    std::vector<std::string> lines;
    // No leads are passed, so the texts carry no lead, foot or home points in this form of the
    // check.
    for (const FigureFault& f : CheckFigure(layoutPath, styleFolder))
        lines.push_back(std::string(RuleName(f.Rule)) + ": " + f.What);
    return lines;
}

void FaultTally::Add(const std::string& where, const std::vector<FigureFault>& faults)
{
    // Read once per process, at the first call. Changing the variable later has no effect.
    static const bool list = std::getenv("KELPO_LIST_FIGURE_FAULTS") != nullptr;
    for (const FigureFault& f : faults) {
        const std::string line = where + ": " + RuleName(f.Rule) + ": " + f.What;
        if (Enforced(f.Rule)) {
            Failing.push_back(line);
            continue;
        }
        // The rule's numeric value is the index, so the values must run from 0 to below
        // kFigureRuleCount. Pending faults keep no text, and printing is the one way to see them.
        ++Pending[static_cast<std::size_t>(f.Rule)];
        if (list)
            std::printf("figure fault: %s\n", line.c_str());
    }
}

std::string FaultTally::PendingText() const
{
    std::string text;
    for (int r = 0; r < kFigureRuleCount; ++r) {
        // Rules without pending faults are left out, and the text is "none" if that leaves
        // nothing.
        if (Pending[static_cast<std::size_t>(r)] == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += std::string(RuleName(static_cast<FigureRule>(r))) + " " +
                std::to_string(Pending[static_cast<std::size_t>(r)]);
    }
    return text.empty() ? "none" : text;
}

// Appends the failing lines after this tally's own and adds the counts rule by rule, so 3 and 2
// pending faults of one rule become 5.
void FaultTally::Merge(const FaultTally& other)
{
    Failing.insert(Failing.end(), other.Failing.begin(), other.Failing.end());
    for (std::size_t r = 0; r < Pending.size(); ++r)
        Pending[r] += other.Pending[r];
}

} // namespace kelpo::test

/*
 * Prepares the shared drawing buffers for a new figure and allocates the files it will be written
 * to. BeginFigure has to come first, because it sets back to zero the count that AddSubFigure then
 * raises with each file. A step that cannot be done leaves as FigureError, which RunFigureBuilder
 * turns into an empty path.
 */
#include "report/figures/figure_builder.h"

#include "model/folders.h"
#include "report/figures/drawing_buffers.h"
#include "report/figures/figure_error.h"
#include "report/figures/style_files.h"
#include "report/report_state.h"

namespace kelpo {

namespace {

// The two constants below fill this by position, so swapping two of the doubles would still
// compile and exchange their values.
struct DimensionSettings {
    double DimOffset;
    double DimPitch;
    double DimOffset2;
    double ExtLineGap;
    double TextGap;
    long CurLineStyle;
    long CurTextStyle;
};

constexpr DimensionSettings kDistributionSettings{10.0, 5.0, 15.0, 1.0, 1.0, 1, 2};
constexpr DimensionSettings kShapeSettings{10.0, 7.5, 10.0, 1.0, 1.0, 1, 2};

std::string JoinPath(const std::string& folder, const char* name)
{
    // Without this check an empty folder would give "/" plus the name, a path at the root.
    if (folder.empty())
        throw FigureError("no folder for the style files");
    return folder + "/" + name;
}

} // namespace

std::string StyleFolder()
{
    return ProgramDataFolder(kLineStyleFileName);
}

void BeginFigure(FigureKind kind, const std::string& styleFolder)
{
    LoadLinePrnDef(JoinPath(styleFolder, kLineStyleFileName));
    LoadStrPrnDef(JoinPath(styleFolder, kTextStyleFileName));
    DrawingBuffers& f = Figs();
    // Only the count goes back; old entries stay in the table until AddSubFigure overwrites their
    // slots.
    f.SubFigCount = 0;
    ResetElementCounts();
    const DimensionSettings& s = kind == FigureKind::Distribution ? kDistributionSettings : kShapeSettings;
    f.DimOffset = s.DimOffset;
    f.DimPitch = s.DimPitch;
    f.DimOffset2 = s.DimOffset2;
    f.ExtLineGap = s.ExtLineGap;
    f.TextGap = s.TextGap;
    f.CurLineStyle = s.CurLineStyle;
    f.CurTextStyle = s.CurTextStyle;
}

long AddSubFigure()
{
    DrawingBuffers& f = Figs();
    // Entries are numbered from 1, so the last one accepted takes slot kMaxSubFigs.
    if (f.SubFigCount < 0 || f.SubFigCount >= kMaxSubFigs)
        throw FigureError("too many figure files");
    const std::string path = NewFigureFile();
    if (path.empty())
        throw FigureError("no temporary file for a figure");
    // Raised only once a path is there, so a failure leaves no entry without a file.
    ++f.SubFigCount;
    SubFigEntry& e = f.SubFigTable[static_cast<int>(f.SubFigCount)];
    e = SubFigEntry{};
    e.Path = path;
    return f.SubFigCount;
}

std::string NewLayoutFile()
{
    const std::string path = NewFigureFile();
    if (path.empty())
        throw FigureError("no temporary file for a layout");
    return path;
}

} // namespace kelpo

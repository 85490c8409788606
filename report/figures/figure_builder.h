// The frame every figure builder runs in: the entry protocol (fresh buffers, the
// style files read anew, counts and dimension settings set for the figure's
// kind), the allocation of its figure and layout files, and the trap that turns
// any failure into an empty result.
#pragma once

#include <exception>
#include <string>

#include "report/figures/drawing_buffers.h"

namespace kelpo {

// Header line 1 of the shape figures' files: the design program's file name
// without extension.
inline constexpr const char* kDesignProgramName = "Kelpo";

// Distribution figures: earth pressure, water pressure, uplift, passive pressure,
// toe-slab load distribution. Shape figures: wall shape, block division,
// embankment, stem blocks, toe-slab design load.
enum class FigureKind { Distribution, Shape };

// Steps after the buffers were re-created: reads the style files from
// styleFolder (LINE_PRN.DEF, STR_PRN.DEF), sets SubFigCount and the element
// counts to 0 and the dimension settings to those of the kind. FigureError on a
// style file that cannot be read.
void BeginFigure(FigureKind kind, const std::string& styleFolder);

// The folder of the style files: beside the program, or the data folder of an
// installed prefix (ProgramDataFolder).
std::string StyleFolder();

// Adds a figure file to SubFigTable with a path from NewFigureFile and gives its
// number. FigureError when the table or the temporary-file list is full.
long AddSubFigure();

// A path from NewFigureFile for the layout file; FigureError when none is left.
std::string NewLayoutFile();

// Runs a figure builder's drawing: re-creates the buffers, runs BeginFigure and
// then draw(), which returns the layout file's path. Any failure gives "".
template <class Draw>
std::string RunFigureBuilder(FigureKind kind, Draw&& draw, const std::string& styleFolder = StyleFolder())
{
    try {
        ClearDrawingBuffers();
        BeginFigure(kind, styleFolder);
        return draw();
    } catch (const std::exception&) {
        return "";
    }
}

} // namespace kelpo

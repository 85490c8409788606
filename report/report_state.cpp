#include "report/report_state.h"

#include "model/file_tools.h"
#include "model/globals.h"

namespace kelpo {

namespace {

long g_figureFileCount = 0;

} // namespace

std::string NewFigureFile()
{
    if (g_figureFileCount >= kMaxFigureFiles)
        return "";
    std::string path = GetTempFilePath();
    if (path.empty())
        return "";
    ++g_figureFileCount;
    Globals().FigureFileNames[static_cast<int>(g_figureFileCount)] = path;
    return path;
}

long FigureFileCount()
{
    return g_figureFileCount;
}

void ResetFigureFileCount()
{
    g_figureFileCount = 0;
}

} // namespace kelpo

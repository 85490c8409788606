// The fuzz targets of the readers of both programs. Each takes one input as a file's
// bytes and runs the reader (and what builds on what it read); a fault shows as a
// crash or a sanitizer report. The libFuzzer programs and the replay test share them.
#pragma once

#include <string_view>
#include <vector>

namespace kelpo::fuzz {

// The input data file (.klp) reader, and a save and reread of what it accepted.
void KlpFile(std::string_view bytes);
// A print file (or, by its first bytes, an RTF or document file) laid out by Preview's
// interpreter into the page model, which is then written and read back.
void PrintFile(std::string_view bytes);
// Layout, figure and style files: the first byte chooses the reader (Preview's text
// readers, the drawing of a layout with the input as its figure file, Kelpo's style
// files and the extents line of its layouts).
void FigureFiles(std::string_view bytes);
// The format file: its sections read by key and their template lines filled.
void FormatFile(std::string_view bytes);
// The Word export's mapping of a print file to a Word document.
void WordMapping(std::string_view bytes);

struct Target {
    const char* name; // also the folder of its corpus and its replay inputs
    void (*run)(std::string_view bytes);
};

// Every target, by name.
const std::vector<Target>& Targets();

} // namespace kelpo::fuzz

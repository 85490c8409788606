// Large PNG pictures for the tests, written row by row through zlib so that a picture of
// tens of millions of pixels costs the test a few megabytes of memory, never its pixels.
#pragma once

#include <string>

namespace preview::test {

// How the picture is stored besides its size and depth.
struct PngForm {
    bool alpha = false;      // RGBA (opaque) instead of RGB
    bool interlaced = false; // Adam7 instead of row after row
};

// Writes a black RGB picture of width × height pixels, 8 or 16 bits a channel, to path;
// false when it cannot.
bool WriteBlackPng(const std::string& path, int width, int height, int bits, PngForm form = {});

// The same into folder, under a name that tells its size, depth and form; the path
// written, or "" when it cannot be written.
std::string WriteBlackPngIn(const std::string& folder, int width, int height, int bits, PngForm form = {});

} // namespace preview::test

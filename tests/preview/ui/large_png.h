// Large PNG pictures for the tests, written row by row through zlib so that a picture of
// tens of millions of pixels costs the test a few megabytes of memory, never its pixels.
#pragma once

#include <string>

namespace preview::test {

// Writes a black RGB picture of width × height pixels, 8 or 16 bits a channel, to path;
// false when it cannot.
bool WriteBlackPng(const std::string& path, int width, int height, int bits);

} // namespace preview::test

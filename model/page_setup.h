// What the page-setup dialog gives back, free of any window library, so that both
// programs can keep it and compute with it.
#pragma once

#include <string>

namespace kelpo {

// Page-setup flags the dialog understands; only the bits of PageSetupFlagMask reach it.
inline constexpr long PageSetupFlagMinMargins = 0x1;            // minimum margins given
inline constexpr long PageSetupFlagMargins = 0x2;               // margins given
inline constexpr long PageSetupFlagThousandthsOfInches = 0x4;   // margins in 1/1000 inch
inline constexpr long PageSetupFlagHundredthsOfMillimeters = 0x8; // margins in 1/100 mm
inline constexpr long PageSetupFlagDisablePrinter = 0x20;       // no printer button
inline constexpr long PageSetupFlagMask = 0x5FFF;

// Orientation and duplex values as the settings store them.
inline constexpr long PageOrientationPortrait = 1;
inline constexpr long PageOrientationLandscape = 2;
inline constexpr long PageDuplexSimplex = 1;
inline constexpr long PageDuplexLongSide = 2;
inline constexpr long PageDuplexShortSide = 3;

struct PageSetupValues {
    bool Collate = false;      // out: copies are collated
    bool Color = false;        // out: the chosen setting prints in colour
    short Copies = 0;          // kept; the dialog does not change it
    std::string DeviceName;    // out: the chosen printer's name
    long Duplex = 0;           // out: PageDuplex...
    long Flags = 0;            // PageSetupFlag... bits
    long MarginBottom = 0;     // in and out, in the unit the flags choose
    long MarginLeft = 0;
    long MarginMinBottom = 0;  // in and out: the minimum margins
    long MarginMinLeft = 0;
    long MarginMinRight = 0;
    long MarginMinTop = 0;
    long MarginRight = 0;
    long MarginTop = 0;
    long Orientation = 0;      // out: PageOrientation...
    long PaperLength = 0;      // out: paper length, 1/10 mm, portrait
    long PaperWidth = 0;       // out: paper width, 1/10 mm, portrait
    long PrintQuality = 0;     // out: dots per inch
    long PrintScale = 0;       // out: scale in percent
    long TTOption = 0;         // out: no outline-font option here; always 0
    long YResolution = 0;      // out: vertical dots per inch
};

} // namespace kelpo

#include "preview/core/settings_file.h"

#include <algorithm>
#include <charconv>

#include "model/private_profile.h"
#include "preview/core/number_text.h"

namespace preview {

namespace {

using kelpo::CPrivateProfile;

std::string Text(const std::string& path, const char* section, const char* key)
{
    return CPrivateProfile::GetValueString(path, section, key);
}

long Whole(const std::string& path, const char* section, const char* key)
{
    return CPrivateProfile::GetValueLong(path, section, key);
}

int MmTextToTwips(const std::string& text)
{
    return MmToTwips(LeadingNumber(text));
}

HeaderFooterSettings ReadSlot(const std::string& path, const char* section)
{
    HeaderFooterSettings slot;
    slot.on = Whole(path, section, "flg") == 1;
    slot.distance = MmTextToTwips(Text(path, section, "Margin(mm)"));
    slot.part_on = {Whole(path, section, "flgL") == 1, Whole(path, section, "flgC") == 1,
                    Whole(path, section, "flgR") == 1};
    slot.part_text = {Text(path, section, "strL"), Text(path, section, "strC"), Text(path, section, "strR")};
    slot.font_name = Text(path, section, "FontName");
    slot.font_size = LeadingNumber(Text(path, section, "FontSize"));
    slot.bold = Whole(path, section, "FontBold") == 1;
    slot.italic = Whole(path, section, "FontItalic") == 1;
    slot.underline = Whole(path, section, "FontUnderLine") == 1;
    return slot;
}

std::string Decimal(long value)
{
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

} // namespace

void CreateINIFile(const std::string& path)
{
    for (const DefaultSetting& s : kDefaultSettings)
        CPrivateProfile::SetValueString(path, std::string(s.section), std::string(s.key),
                                        std::string(s.value));
}

int PaperCodeOf(std::string_view text)
{
    if (text == "A3")
        return 8;
    if (text == "A5")
        return 11;
    if (text == "B4")
        return 12;
    if (text == "B5")
        return 13;
    if (text == "User")
        return 256;
    return 9;
}

PageSettings LoadSettings(const std::string& path)
{
    PageSettings s;
    s.printer_device = Text(path, "Printer", "Device");
    s.std_font_name = Text(path, "StdFont", "Name");
    s.size0 = LeadingNumber(Text(path, "StdFont", "Size0"));
    s.size1 = LeadingNumber(Text(path, "StdFont", "Size1"));
    s.paper_code = PaperCodeOf(Text(path, "Page", "PaperSize"));
    s.orientation = Text(path, "Page", "Orientation") == "Y" ? Orientation::Landscape : Orientation::Portrait;
    // A margin lies between 0 and half the paper's shorter side, so that opposite
    // margins never cross whichever way the paper lies.
    const PaperSize paper = PaperSizeTwips(s.paper_code);
    const int largest = std::min(paper.width, paper.height) / 2;
    const auto margin = [&path, largest](const char* key) {
        return std::clamp(MmTextToTwips(Text(path, "Page", key)), 0, largest);
    };
    s.margins.top = margin("Top(mm)");
    s.margins.bottom = margin("Bottom(mm)");
    s.margins.left = margin("Left(mm)");
    s.margins.right = margin("Right(mm)");
    // The first page number may be any whole number; kept within int.
    long init = Whole(path, "Page", "PageInit");
    if (init > 1000000000L)
        init = 1000000000L;
    if (init < -1000000000L)
        init = -1000000000L;
    s.page_counter = static_cast<int>(init) - 1;
    s.header = ReadSlot(path, "Header");
    s.footer = ReadSlot(path, "Footer");
    return s;
}

WindowGeometry ReadViewerGeometry(const std::string& path)
{
    WindowGeometry g;
    g.top = Whole(path, "Preview", "Top");
    g.left = Whole(path, "Preview", "Left");
    g.width = Whole(path, "Preview", "Width");
    g.height = Whole(path, "Preview", "Height");
    return g;
}

void WriteViewerGeometry(const std::string& path, const WindowGeometry& g)
{
    CPrivateProfile::SetValueString(path, "Preview", "Top", Decimal(g.top));
    CPrivateProfile::SetValueString(path, "Preview", "Left", Decimal(g.left));
    CPrivateProfile::SetValueString(path, "Preview", "Width", Decimal(g.width));
    CPrivateProfile::SetValueString(path, "Preview", "Height", Decimal(g.height));
}

void WritePrinterDevice(const std::string& path, const std::string& device)
{
    CPrivateProfile::SetValueString(path, "Printer", "Device", device);
}

} // namespace preview

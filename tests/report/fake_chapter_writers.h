// Chapter writers for the tests of the report driver and windows: each notes its
// call and appends a line naming itself to the print file being written; the
// names in `failing` answer false.
#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "report/print_driver.h"
#include "report/report_state.h"

namespace kelpo::test {

struct FakeWriters {
    std::vector<std::string> calls;
    std::vector<std::string> failing;

    std::function<bool()> Writer(const std::string& name)
    {
        return [this, name] { return Note(name); };
    }
    std::function<bool(bool)> FlagWriter(const std::string& name)
    {
        return [this, name](bool flag) { return Note(name + (flag ? "(True)" : "(False)")); };
    }
    bool Note(const std::string& name)
    {
        calls.push_back(name);
        std::ofstream(Report().CurrentPrintFile, std::ios::binary | std::ios::app) << name << "\r\n";
        return std::find(failing.begin(), failing.end(), name) == failing.end();
    }
    ChapterWriters Table()
    {
        ChapterWriters w;
        w.WriteJyoken1 = Writer("WriteJyoken1");
        w.WriteJyoken2 = Writer("WriteJyoken2");
        w.WriteAntWeight = Writer("WriteAntWeight");
        w.WriteAntSpTry = FlagWriter("WriteAntSpTry");
        w.WriteAntSpTryX = FlagWriter("WriteAntSpTryX");
        w.WriteAntSpInp = FlagWriter("WriteAntSpInp");
        w.WriteAntWp = FlagWriter("WriteAntWp");
        w.WriteAntUp = Writer("WriteAntUp");
        w.WriteAntSpp = Writer("WriteAntSpp");
        w.WriteAntAntei = Writer("WriteAntAntei");
        w.WriteTokki = Writer("WriteTokki");
        w.WriteTateWeight = Writer("WriteTateWeight");
        w.WriteTateStress = Writer("WriteTateStress");
        w.WriteMae = Writer("WriteMae");
        w.WriteIchiran = Writer("WriteIchiran");
        return w;
    }
};

} // namespace kelpo::test

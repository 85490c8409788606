// The chapter writers the program's report runs call: the chapter entries.
#include "report/chapter_entries.h"
#include "report/print_driver.h"

namespace kelpo {

// Members are matched one by one, so a writer added to ChapterWriters needs its own line here:
// without it the code still builds, but the member stays an empty function, which counts as a
// writer that failed.
ChapterWriters DefaultChapterWriters()
{
    ChapterWriters w;
    w.WriteJyoken1 = WriteJyoken1;
    w.WriteJyoken2 = WriteJyoken2;
    w.WriteAntWeight = WriteAntWeight;
    w.WriteAntSpTry = WriteAntSpTry;
    w.WriteAntSpTryX = WriteAntSpTryX;
    w.WriteAntSpInp = WriteAntSpInp;
    w.WriteAntWp = WriteAntWp;
    w.WriteAntUp = WriteAntUp;
    w.WriteAntSpp = WriteAntSpp;
    w.WriteAntAntei = WriteAntAntei;
    w.WriteTokki = WriteTokki;
    w.WriteTateWeight = WriteTateWeight;
    w.WriteTateStress = WriteTateStress;
    w.WriteMae = WriteMae;
    w.WriteIchiran = WriteIchiran;
    return w;
}

} // namespace kelpo

// The chapter entries of the report. Each appends its sections to
// Report().CurrentPrintFile and answers true, or false after any failure inside
// them (what was written before stays in the file). Only the chapter driver and
// the result window's summary button call them.
#pragma once

namespace kelpo {

// 設計条件 (report/chapter_conditions*.cpp).
bool WriteJyoken1();
bool WriteJyoken2();

// 突起の照査 (report/chapter_tokki.cpp).
bool WriteTokki();

// The summary of all checks (report/chapter_summary.cpp).
bool WriteIchiran();

// 安定計算 and たて壁の設計 (report/chapters/). chapterFlag: true for the stability
// chapter's results, false for the stem's.
bool WriteAntWeight();
bool WriteAntSpTry(bool chapterFlag);
bool WriteAntSpTryX(bool chapterFlag);
bool WriteAntSpInp(bool chapterFlag);
bool WriteAntWp(bool chapterFlag);
bool WriteAntUp();
bool WriteAntSpp();
bool WriteAntAntei();
bool WriteTateWeight();
bool WriteTateStress();

// つま先版の設計 (report/chapters/).
bool WriteMae();

} // namespace kelpo

/*
 * Checks how header and footer texts come about, from the smallest step to whole pages. Macros are
 * first replaced in single strings, then MakeHeaderFooter joins the settings of a slot with a page
 * counter, and at last PrintInterpreter builds pages that carry the counter on. File name, date
 * and time are passed in as ready texts, so the results don't depend on the clock.
 */
#include <gtest/gtest.h>

#include "preview/core/header_footer.h"
#include "test_support.h"

namespace preview {
namespace {

struct MacroCase {
    const char* part;
    int counter;
    const char* expected;
};

TEST(ExpandMacros, ReplacesOneOccurrenceOfEachKind)
{
    const MacroValues values{"a%db.tmp", "2026年12月17日", "9:05:07"};
    // A counter of 0 or below empties the whole part, not just the macro. With a positive one only
    // one page macro is replaced, and %p is taken before %P.
    const MacroCase cases[] = {
        {"- %p -", 12, "- 12 -"},
        {"- %p -", 0, ""},
        {"- %P -", -1, ""},
        {"%p/%p", 3, "3/%p"},
        {"%P and %p", 3, "%P and 3"},
        {"(ﾌｧｲﾙ名)%f", 1, "(ﾌｧｲﾙ名)a2026年12月17日b.tmp"},
        // The file name is put in first; its "%d" then takes the date.
        {"%f %d", 1, "a2026年12月17日b.tmp %d"},
        {"(日付)%D (時間)%T", 1, "(日付)2026年12月17日 (時間)9:05:07"},
        {"no macros", 5, "no macros"},
        {"%", 5, "%"},
    };
    for (const MacroCase& c : cases) {
        // ExpandMacros edits its argument in place; c.part stays whole for the failure message.
        std::string part = c.part;
        ExpandMacros(part, c.counter, values);
        EXPECT_EQ(part, c.expected) << c.part << " counter " << c.counter;
    }
}

TEST(HeaderFooter, PartsFollowTheirFlags)
{
    HeaderFooterSettings slot;
    slot.on = true;
    slot.distance = 850;
    slot.part_on = {true, false, true};
    slot.part_text = {"L%p", "C", "R"};
    slot.font_name = "Courier New";
    slot.font_size = 8.0;
    slot.bold = true;
    const HeaderFooter line = MakeHeaderFooter(slot, 4, MacroValues{});
    EXPECT_TRUE(line.enabled);
    EXPECT_EQ(line.left, "L4");
    EXPECT_EQ(line.centre, "");
    EXPECT_EQ(line.right, "R");
    EXPECT_EQ(line.distance, 850);
    EXPECT_EQ(line.font, (FontSpec{"Courier New", 8.0, true, false, false}));

    // The part flags are still set here, so this shows that the slot's own switch overrides them.
    slot.on = false;
    const HeaderFooter off = MakeHeaderFooter(slot, 4, MacroValues{});
    EXPECT_FALSE(off.enabled);
    EXPECT_EQ(off.left + off.centre + off.right, "");
}

TEST(HeaderFooter, DateAndTimeTexts)
{
    EXPECT_EQ(LongDateText(2026, 1, 2), "2026年1月2日");
    EXPECT_EQ(TimeText(9, 5, 7), "9:05:07");
    EXPECT_EQ(TimeText(23, 59, 0), "23:59:00");
}

TEST(HeaderFooter, FirstPageNumberZeroHidesTheFirstFooter)
{
    test::TestMetrics metrics;
    BuildContext context = test::TestContext(metrics);
    // The counter goes up before each page is made, so -1 gives the pages 0, 1 and 2.
    context.settings.page_counter = -1; // PageInit 0
    context.settings.footer.on = true;
    context.settings.footer.part_on = {false, true, false};
    context.settings.footer.part_text = {"", "- %p -", ""};
    PrintInterpreter interpreter(context);
    const Document doc = interpreter.Build(test::Cp932("a\fb\fc"));
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_EQ(doc.pages[0].footer.centre, "");
    EXPECT_EQ(doc.pages[1].footer.centre, "- 1 -");
    EXPECT_EQ(doc.pages[2].footer.centre, "- 2 -");
    EXPECT_EQ(doc.pages[2].number, 2);
}

} // namespace
} // namespace preview

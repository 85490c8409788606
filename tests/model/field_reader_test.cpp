// The item reader of the figure, layout and style files.
#include "model/field_reader.h"

#include <gtest/gtest.h>

namespace kelpo {
namespace {

// Quotes keep a comma inside an item, blanks alone can part two numbers, and reading runs on over
// line ends. The comma that closes "1,2," adds no empty item, so the next number is the 3 of the
// following line. Past the end there is no value.
TEST(FieldReader, ItemsAndNumbers)
{
    FieldReader in("a, \"b,c\" , d\n 120          100 \n1,2,\n3\n");
    EXPECT_EQ(in.Item(), "a");
    EXPECT_EQ(in.Item(), "b,c");
    EXPECT_EQ(in.Item(), "d");
    EXPECT_EQ(in.Real(1e6), 120.0);
    EXPECT_EQ(in.Real(1e6), 100.0);
    EXPECT_EQ(in.Whole(0, 10), 1);
    EXPECT_EQ(in.Whole(0, 10), 2);
    EXPECT_EQ(in.Whole(0, 10), 3);
    EXPECT_FALSE(in.Item().has_value());
}

// The bad numbers fail in different ways: 1e400 overflows a double, "12x" has text left over, and
// 2000001 is a good number beyond the given bound of 1e6.
TEST(FieldReader, RefusesBadNumbers)
{
    const char* bad[] = {"nan", "inf", "1e400", "abc", "", "12x", "2000001"};
    for (const char* text : bad) {
        FieldReader in(std::string(text) + "\n");
        EXPECT_FALSE(in.Real(1e6).has_value()) << text;
    }
    FieldReader range("11\n");
    EXPECT_FALSE(range.Whole(1, 10).has_value());
}

// A half goes to the even neighbour, so 2.5 gives 2 and -2.5 gives -2, where std::round would give
// 3 and -3.
TEST(FieldReader, WholeNumbersTakeHalvesToEven)
{
    FieldReader in("2.5, 3.5, -2.5, 7.49\n");
    EXPECT_EQ(in.Whole(-10, 10), 2);
    EXPECT_EQ(in.Whole(-10, 10), 4);
    EXPECT_EQ(in.Whole(-10, 10), -2);
    EXPECT_EQ(in.Whole(-10, 10), 7);
}

} // namespace
} // namespace kelpo

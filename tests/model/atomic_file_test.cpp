// The one reader of whole files: regular files only, refused at once otherwise, and
// never more than the caller's bound.
#include "model/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "scratch_folder.h"
#include "tests/support/guarded_fifo.h"

namespace kelpo {
namespace {

// Each case checks three things: the errno, the caller's text, which a refusal must leave as it
// was, and that ReadWholeFile gives a value exactly when the errno is 0.
TEST(ReadWholeFile, RefusesWhatIsNoRegularFileOrIsLargerThanTheBound)
{
    test::ScratchFolder dir;
    test::GuardedFifo fifo(dir.File("pipe"));
    ASSERT_TRUE(fifo.made());
    std::filesystem::create_directory(dir.File("folder"));
    std::ofstream(dir.File("ten"), std::ios::binary) << "0123456789";
    std::ofstream(dir.File("empty"), std::ios::binary);
    std::filesystem::create_symlink(dir.File("ten"), dir.File("link"));
    struct Case {
        std::string path;
        std::size_t limit;
        int error;
        std::string bytes;
    };
    // The bound is inclusive: ten bytes pass with a limit of 10 and give EFBIG with 9, and an
    // empty file passes even with 0. Devices are refused by kind, as /dev/zero would never end.
    const Case cases[] = {
        {dir.File("ten"), 10, 0, "0123456789"},
        {dir.File("ten"), 1u << 20, 0, "0123456789"},
        {dir.File("link"), 10, 0, "0123456789"}, // a link to a regular file reads as the file
        {dir.File("empty"), 0, 0, ""},
        {dir.File("ten"), 9, EFBIG, "kept"},
        {dir.File("ten"), 0, EFBIG, "kept"},
        {dir.File("absent"), 10, ENOENT, "kept"},
        {dir.File("folder"), 10, EINVAL, "kept"},
        {fifo.path(), 10, EINVAL, "kept"},
        {"/dev/zero", 10, EINVAL, "kept"},
        {"/dev/null", 10, EINVAL, "kept"},
    };
    for (const Case& c : cases) {
        // Set anew for each case, so that text read by an earlier one cannot hide a change made by
        // a refusal.
        std::string bytes = "kept";
        EXPECT_EQ(ReadWholeFileErrno(c.path, bytes, c.limit), c.error) << c.path << " " << c.limit;
        EXPECT_EQ(bytes, c.bytes) << c.path << " " << c.limit;
        EXPECT_EQ(ReadWholeFile(c.path, c.limit).has_value(), c.error == 0) << c.path;
    }
    // Opening a pipe for reading normally blocks until a writer comes, so the reader must have
    // turned it away without waiting.
    EXPECT_FALSE(fifo.waitedOn());
}

} // namespace
} // namespace kelpo

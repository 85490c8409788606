#include "tests/fuzz/targets/fuzz_targets.h"

#include <cstdlib>

#include "model/atomic_file.h"
#include "model/globals.h"
#include "model/input_file.h"
#include "tests/fuzz/targets/scratch_folder.h"

namespace kelpo::fuzz {

namespace {

// Far beyond any saved input file.
constexpr std::size_t kMaxSavedBytes = 64u << 20;

} // namespace

void KlpFile(std::string_view bytes)
{
    ResetGlobals();
    const std::string input = WriteScratchFile("input.klp", bytes);
    long err = 0;
    if (!LoadInputFile(input, err))
        return;
    // What was accepted saves (unless a text cannot be carried), and a saved file reads
    // back to the same values: a second save writes the same bytes.
    const std::string first = ScratchFolder() + "/first.klp";
    const std::string second = ScratchFolder() + "/second.klp";
    if (!SaveInputFile(first, err))
        return;
    ResetGlobals();
    if (!LoadInputFile(first, err) || !SaveInputFile(second, err))
        std::abort();
    if (ReadWholeFile(first, kMaxSavedBytes) != ReadWholeFile(second, kMaxSavedBytes))
        std::abort();
}

} // namespace kelpo::fuzz

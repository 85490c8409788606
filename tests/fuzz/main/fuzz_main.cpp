// The libFuzzer entry of one fuzz target, named by KELPO_FUZZ_TARGET at build time.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/targets/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kelpo::fuzz::KELPO_FUZZ_TARGET(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

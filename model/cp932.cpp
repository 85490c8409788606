#include "model/cp932.h"

#include <cerrno>
#include <iconv.h>

namespace kelpo {

namespace {

// Converts the whole input or fails; iconv descriptors are cheap enough to open per call
// and this keeps the codec free of shared state.
std::optional<std::string> convert(const char* to, const char* from, std::string_view in)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out;
    out.resize(in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t produced = 0;
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = out.data() + produced;
        size_t dstLeft = out.size() - produced;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        produced = out.size() - dstLeft;
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            ok = false; // EILSEQ or EINVAL: unconvertible or truncated input
            break;
        }
        if (r != 0) {
            ok = false; // irreversible (substituted) conversions are not accepted
            break;
        }
    }
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    out.resize(produced);
    return out;
}

} // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) { return convert("CP932", "UTF-8", utf8); }

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) { return convert("UTF-8", "CP932", cp932); }

bool IsCp932Representable(std::string_view utf8) { return Utf8ToCp932(utf8).has_value(); }

int Cp932Width(std::string_view utf8)
{
    auto bytes = Utf8ToCp932(utf8);
    return bytes ? static_cast<int>(bytes->size()) : -1;
}

} // namespace kelpo

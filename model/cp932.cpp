#include "model/cp932.h"

#include <cerrno>
#include <iconv.h>

namespace kelpo {

namespace {

// One descriptor per direction and thread, opened on first use: the report converts
// every line it writes, and opening a descriptor costs far more than a short line.
class Descriptor {
public:
    Descriptor(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Descriptor()
    {
        if (valid())
            iconv_close(cd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// Seven-bit text reads the same in UTF-8 and in cp932 (0x5C and 0x7E included).
bool IsAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Converts the whole input or fails.
std::optional<std::string> convert(Descriptor& descriptor, std::string_view in)
{
    if (IsAscii(in))
        return std::string(in);
    if (!descriptor.valid())
        return std::nullopt;
    iconv_t cd = descriptor.get();
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state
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
    if (!ok)
        return std::nullopt;
    out.resize(produced);
    return out;
}

} // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8)
{
    thread_local Descriptor toCp932("CP932", "UTF-8");
    return convert(toCp932, utf8);
}

std::optional<std::string> Cp932ToUtf8(std::string_view cp932)
{
    thread_local Descriptor toUtf8("UTF-8", "CP932");
    return convert(toUtf8, cp932);
}

bool IsCp932Representable(std::string_view utf8) { return Utf8ToCp932(utf8).has_value(); }

int Cp932Width(std::string_view utf8)
{
    auto bytes = Utf8ToCp932(utf8);
    return bytes ? static_cast<int>(bytes->size()) : -1;
}

} // namespace kelpo

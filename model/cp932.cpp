#include "model/cp932.h"

#include <atomic>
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

// Reads one well-formed UTF-8 sequence of a code point of the Basic Multilingual
// Plane at text[at]; gives its length, or 0 for anything else (a malformed or
// overlong sequence, a surrogate, a code point beyond U+FFFF).
std::size_t ReadBmpCodePoint(std::string_view text, std::size_t at, char32_t& cp)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const auto isTrail = [&](std::size_t i) { return at + i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF && isTrail(1)) {
        cp = (char32_t{b0} & 0x1F) << 6 | (char32_t{byte(1)} & 0x3F);
        return 2;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF && isTrail(1) && isTrail(2)) {
        cp = (char32_t{b0} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 | (char32_t{byte(2)} & 0x3F);
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))
            return 0;
        return 3;
    }
    return 0;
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
    // The width of each code point, learnt from the converter the first time it is
    // met: 0 not yet known, 1 or 2 its bytes, 3 not in cp932. Titles and names are
    // measured on every run, and a conversion per text costs more than the run's
    // arithmetic.
    static std::atomic<unsigned char> learnt[0x10000];
    constexpr unsigned char kNotInCp932 = 3;
    int width = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t cp = 0;
        const std::size_t length = ReadBmpCodePoint(utf8, at, cp);
        if (length == 0) {
            const auto bytes = Utf8ToCp932(utf8); // the converter decides the rest
            return bytes ? static_cast<int>(bytes->size()) : -1;
        }
        unsigned char w = cp < 0x80 ? 1 : learnt[cp].load(std::memory_order_relaxed);
        if (w == 0) {
            const auto bytes = Utf8ToCp932(utf8.substr(at, length));
            w = bytes ? static_cast<unsigned char>(bytes->size()) : kNotInCp932;
            learnt[cp].store(w, std::memory_order_relaxed);
        }
        if (w == kNotInCp932)
            return -1;
        width += w;
        at += length;
    }
    return width;
}

} // namespace kelpo

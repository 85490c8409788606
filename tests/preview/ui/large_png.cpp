/*
 * Writes PNG files of black pixels in 8 or 16 bits per channel, with optional alpha and
 * interlacing. Rows are deflated one at a time, so only the compressed image is ever held whole in
 * memory. The compressed bytes gather in one string, because a chunk's length and checksum frame
 * all of its data. The file name can also be derived from the image's parameters.
 */
#include "large_png.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace preview::test {

namespace {

void Big32(std::string& out, std::uint32_t v)
{
    // Most significant byte first, as PNG stores integers: 640 becomes 00 00 02 80.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void Chunk(std::ofstream& out, const char* type, const std::string& data)
{
    std::string head;
    Big32(head, static_cast<std::uint32_t>(data.size()));
    head.append(type, 4);
    // The checksum covers the type and the data but not the length; the second call continues from
    // the first one's value.
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    std::string tail;
    Big32(tail, static_cast<std::uint32_t>(crc));
    out << head << data << tail;
}

} // namespace

bool WriteBlackPng(const std::string& path, int width, int height, int bits, PngForm form)
{
    if (width < 1 || height < 1 || (bits != 8 && bits != 16))
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << std::string("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    Big32(ihdr, static_cast<std::uint32_t>(width));
    Big32(ihdr, static_cast<std::uint32_t>(height));
    ihdr += static_cast<char>(bits);
    ihdr += static_cast<char>(form.alpha ? 6 : 2); // RGBA or RGB
    // The explicit length keeps both zero bytes; from the literal alone the string would end at
    // the first one and be empty.
    ihdr += std::string("\x00\x00", 2);          // deflate, adaptive filters
    ihdr += static_cast<char>(form.interlaced ? 1 : 0);
    Chunk(out, "IHDR", ihdr);

    // The sub-images stored one after the other: the seven passes of Adam7, or the whole.
    struct Pass {
        int x0, y0, dx, dy;
    };
    const std::vector<Pass> passes = form.interlaced
        ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
        : std::vector<Pass>{{0, 0, 1, 1}};
    const std::size_t pixelBytes = static_cast<std::size_t>(form.alpha ? 4 : 3) * static_cast<std::size_t>(bits / 8);

    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK)
        return false;
    std::vector<Bytef> buffer(1 << 20);
    std::string idat;
    bool ok = true;
    // Feeds bytes to the stream (none and last: ends it).
    const auto feed = [&](const Bytef* data, std::size_t size, bool last) {
        z.next_in = const_cast<Bytef*>(data);
        z.avail_in = static_cast<uInt>(size);
        int rc = Z_OK;
        // A full output buffer may mean more output is pending, so deflate runs again; the last
        // call repeats until the stream's end is written.
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            rc = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            if (rc == Z_STREAM_ERROR) {
                ok = false;
                return;
            }
            idat.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0 || (last && rc != Z_STREAM_END));
    };
    for (const Pass& p : passes) {
        // Rounds up: width 10 with x0 4 and dx 8 gives 13 / 8 = 1 column. A pass that starts
        // beyond the image is empty and stores nothing, not even filter bytes.
        const int w = width > p.x0 ? (width - p.x0 + p.dx - 1) / p.dx : 0;
        const int h = height > p.y0 ? (height - p.y0 + p.dy - 1) / p.dy : 0;
        if (w == 0 || h == 0)
            continue;
        // Each row: filter byte 0 (none), then black pixels, opaque when they have alpha.
        std::vector<Bytef> row(1 + static_cast<std::size_t>(w) * pixelBytes, 0);
        // Alpha is the last quarter of a pixel: with 16 bits, bytes 6 and 7 of 8, counted after
        // the filter byte.
        if (form.alpha)
            for (std::size_t k = 1; k < row.size(); k += pixelBytes)
                for (std::size_t b = pixelBytes - pixelBytes / 4; b < pixelBytes; ++b)
                    row[k + b] = 0xFF;
        for (int y = 0; y < h && ok; ++y)
            feed(row.data(), row.size(), false);
    }
    if (ok)
        feed(nullptr, 0, true);
    // Runs before the check of ok, so zlib's state is freed on failure too.
    deflateEnd(&z);
    if (!ok)
        return false;
    Chunk(out, "IDAT", idat);
    Chunk(out, "IEND", std::string());
    // Closing flushes the stream, so a late write error still shows in the result.
    out.close();
    return static_cast<bool>(out);
}

// Returns the path, or an empty string on failure; 100 by 50 at 16 bits with both options gives
// black100x50x16ai.png.
std::string WriteBlackPngIn(const std::string& folder, int width, int height, int bits, PngForm form)
{
    const std::string path = folder + "/black" + std::to_string(width) + "x" + std::to_string(height) + "x" +
                             std::to_string(bits) + (form.alpha ? "a" : "") + (form.interlaced ? "i" : "") + ".png";
    return WriteBlackPng(path, width, height, bits, form) ? path : std::string();
}

} // namespace preview::test

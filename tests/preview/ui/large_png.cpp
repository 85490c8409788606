#include "large_png.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace preview::test {

namespace {

void Big32(std::string& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void Chunk(std::ofstream& out, const char* type, const std::string& data)
{
    std::string head;
    Big32(head, static_cast<std::uint32_t>(data.size()));
    head.append(type, 4);
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    std::string tail;
    Big32(tail, static_cast<std::uint32_t>(crc));
    out << head << data << tail;
}

} // namespace

bool WriteBlackPng(const std::string& path, int width, int height, int bits)
{
    if (width < 1 || height < 1 || (bits != 8 && bits != 16))
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << std::string("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    Big32(ihdr, static_cast<std::uint32_t>(width));
    Big32(ihdr, static_cast<std::uint32_t>(height));
    ihdr += static_cast<char>(bits);
    ihdr += std::string("\x02\x00\x00\x00", 4); // RGB, deflate, adaptive filters, no interlace
    Chunk(out, "IHDR", ihdr);

    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK)
        return false;
    // Each row: filter byte 0 (none), then black pixels.
    std::vector<Bytef> row(1 + static_cast<std::size_t>(width) * 3 * (bits / 8), 0);
    std::vector<Bytef> buffer(1 << 20);
    std::string idat;
    bool ok = true;
    for (int y = 0; y <= height && ok; ++y) {
        const bool last = y == height;
        z.next_in = last ? nullptr : row.data();
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        int rc = Z_OK;
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            rc = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            if (rc == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            idat.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0 || (last && rc != Z_STREAM_END));
    }
    deflateEnd(&z);
    if (!ok)
        return false;
    Chunk(out, "IDAT", idat);
    Chunk(out, "IEND", std::string());
    out.close();
    return static_cast<bool>(out);
}

} // namespace preview::test

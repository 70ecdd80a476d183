/*
 * Encodes an RGBA picture as a PNG held in a string. Rows are filtered, compressed as a whole with
 * zlib and wrapped in three chunks: header, data and end. No gamma or colour profile chunk is
 * written.
 */
#include "tools/bake/png_file.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

#include "engine/core/failure.h"

namespace Tessary {
namespace {

// PNG stores its integers with the highest byte first, whatever the machine's own order.
void PutBig(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type and the data. `type` must
// hold at least four characters.
void Chunk(std::string& out, const char* type, const std::string& data) {
  PutBig(out, static_cast<uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  PutBig(out,
         static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

std::string EncodeDataPng(const Platform::Image& image) {
  if (image.Empty() || image.Pixels.size() != static_cast<size_t>(image.Width) * image.Height * 4)
    throw Engine::ArgumentError("a picture's pixels must match its size");
  const size_t rowBytes = static_cast<size_t>(image.Width) * 4;
  // Each row is preceded by one byte naming its filter.
  std::vector<uint8_t> filtered((rowBytes + 1) * image.Height);
  for (int y = 0; y < image.Height; ++y) {
    uint8_t* out = &filtered[(rowBytes + 1) * y];
    const uint8_t* row = &image.Pixels[rowBytes * y];
    const uint8_t* above = y > 0 ? &image.Pixels[rowBytes * (y - 1)] : nullptr;
    out[0] = 2;  // up
    // The difference wraps modulo 256, so 3 under 5 is stored as 254 and decoding adds it back
    // exactly. The first row counts the row above as zeros.
    for (size_t i = 0; i < rowBytes; ++i) out[1 + i] = static_cast<uint8_t>(row[i] - (above ? above[i] : 0));
  }
  // An upper bound for the buffer; `compress2` replaces it with the size really used, to which the
  // string is then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, filtered.data(),
                static_cast<uLong>(filtered.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw Engine::GeneralError("a picture could not be compressed");
  packed.resize(packedSize);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBig(header, static_cast<uint32_t>(image.Width));
  PutBig(header, static_cast<uint32_t>(image.Height));
  // The explicit length keeps the zero bytes, which would otherwise end the literal early.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace Tessary

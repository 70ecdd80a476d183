/*
 * Writes a PNG with the standard library alone. The texels are gathered into rows, wrapped in an
 * uncompressed zlib stream and put out as header, data and end chunks, each with its own length
 * and checksum.
 */
#include "png_file.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Engine::Testing {
namespace {

// The usual reflected CRC-32, one bit at a time. Subtracting the low bit from zero gives a mask of
// all ones or all zeros, so the polynomial is applied only when that bit is set.
uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFU;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
  }
  return ~crc;
}

/// A zlib stream of stored blocks: no compression, so no library is needed to write it.
std::string Stored(const std::string& data) {
  std::string out = "\x78\x01";
  // The two halves of the Adler-32 checksum, which ends the stream high byte first.
  uint32_t a = 1, b = 0;
  for (unsigned char byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block's length field has 16 bits, so 70000 bytes become blocks of 65535 and 4465, the
  // last one flagged as final. Empty data still gets one block.
  for (size_t at = 0; at < data.size() || at == 0; at += 65535) {
    const size_t length = std::min<size_t>(65535, data.size() - at);
    out.push_back(at + length >= data.size() ? 1 : 0);
    out.push_back(static_cast<char>(length & 0xFF));
    out.push_back(static_cast<char>(length >> 8));
    out.push_back(static_cast<char>(~length & 0xFF));
    out.push_back(static_cast<char>((~length >> 8) & 0xFF));
    out.append(data, at, length);
    if (data.empty()) break;
  }
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((((b << 16) | a) >> shift) & 0xFF));
  return out;
}

void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The checksum covers the type and the data but not the length. The type must have at least four
// characters to read.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  PutBigEndian(out, Crc32(body));
}

}  // namespace

// Needs width times height texels, each four bytes in RGBA order, because rows are copied as raw
// memory.
void WritePng(const std::string& path, int width, int height, const std::vector<Color32>& texels) {
  std::string rows;
  for (int y = height - 1; y >= 0; --y) {
    rows.push_back(0);  // no filter
    rows.append(reinterpret_cast<const char*>(&texels[static_cast<size_t>(y) * width]), static_cast<size_t>(width) * 4);
  }
  const std::string packed = Stored(rows);

  std::string header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  header += std::string{8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, no filter, no interlace
  std::string file = "\x89PNG\r\n\x1a\n";
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", "");
  std::ofstream out(path, std::ios::binary);
  out << file;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace Engine::Testing

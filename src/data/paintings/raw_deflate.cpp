/*
 * Compresses to and expands from headerless DEFLATE data in memory with zlib. DeflateRaw needs one
 * pass, because its largest output is known beforehand; InflateRaw goes chunk by chunk up to the
 * caller's limit. Each ends its z_stream before raising its own errors, as the struct has no
 * destructor to do so.
 */
#include "data/paintings/raw_deflate.h"

#include <zlib.h>

#include "engine/core/failure.h"

namespace Tessary {
namespace {

/// Raw DEFLATE: negative window bits.
constexpr int RawWindowBits = -15;

}  // namespace

std::vector<std::uint8_t> DeflateRaw(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw Engine::GeneralError("cannot start compressing");
  // deflateBound gives the worst-case size, so a single Z_FINISH call has room to reach the
  // stream's end.
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  const std::size_t produced = stream.total_out;
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw Engine::GeneralError("cannot finish compressing");
  out.resize(produced);
  return out;
}

std::string InflateRaw(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, RawWindowBits) != Z_OK) throw Engine::GeneralError("cannot start inflating");
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char buffer[16384];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) break;
    out.append(buffer, sizeof buffer - stream.avail_out);
    // Tested after each chunk, so the output passes the limit by at most one buffer before this
    // throws; exactly `maxBytes` is accepted.
    if (out.size() > maxBytes) {
      inflateEnd(&stream);
      throw Engine::GeneralError("Gift data inflates beyond " + std::to_string(maxBytes) + " bytes");
    }
    // Input used up with buffer space left means that the stream is cut short; the result stays
    // Z_OK and is rejected below. A full buffer may hide pending output, so the loop then runs
    // again.
    if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;
  }
  const bool trailing = stream.avail_in != 0;
  inflateEnd(&stream);
  if (result != Z_STREAM_END) throw Engine::GeneralError("Gift data is not a whole DEFLATE stream");
  if (trailing) throw Engine::GeneralError("Gift data holds bytes after its DEFLATE stream");
  return out;
}

}  // namespace Tessary

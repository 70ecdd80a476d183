#include "services/stand_in/short_link.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/failure.h"
#include "foundation/legacy/game_utils_codecs.h"
#include "foundation/legacy/game_utils_query.h"

namespace Services::ShortLink {
namespace {

std::vector<std::uint8_t> Deflate(std::string_view text) {
  z_stream stream{};
  // Negative window bits: a raw stream, no header or checksum.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(text.size())));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return status == Z_STREAM_END ? out : std::vector<std::uint8_t>{};
}

/// None for a damaged stream, bytes after its end, or more than `MaxLongLinkBytes` of output.
std::optional<std::string> Inflate(const std::vector<std::uint8_t>& bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, -15) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  std::array<char, 16384> chunk;
  bool whole = false;
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    const int status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    out.append(chunk.data(), chunk.size() - stream.avail_out);
    if (out.size() > MaxLongLinkBytes) break;
    if (status == Z_STREAM_END) {
      whole = stream.avail_in == 0;
      break;
    }
    // All input taken and room left over: the stream stops short of its end.
    if (stream.avail_in == 0 && stream.avail_out != 0) break;
  }
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

bool IsQueryValue(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

std::string Make(std::string_view longLink) {
  std::string link(Prefix);
  std::string kind;
  try {
    const auto query = GameUtils::GetUriQueryParams(longLink);
    if (const auto t = query.find("t"); t != query.end()) kind = t->second;
  } catch (const Engine::FormatError&) {  // NOLINT(bugprone-empty-catch)
    // A query that cannot be read has no kind to show; the link itself travels all the same.
  }
  bool plain = !kind.empty();
  for (char c : kind) plain = plain && IsQueryValue(c);
  if (plain) link += "t=" + kind + "&";
  link += "z=" + GameUtils::Base64UriSafeEncode(Deflate(longLink));
  return link;
}

bool IsShort(std::string_view link) { return link.starts_with(Prefix); }

std::optional<std::string> Expand(std::string_view link) {
  if (!IsShort(link)) return std::nullopt;
  // The encoded form of the longest allowed link compresses to no more than it, plus DEFLATE's stored-block cost.
  if (link.size() > MaxLongLinkBytes * 2) return std::nullopt;
  std::string_view code;
  for (std::string_view rest = link.substr(Prefix.size()); !rest.empty();) {
    const auto end = rest.find('&');
    const std::string_view piece = rest.substr(0, end);
    if (piece.starts_with("z=")) code = piece.substr(2);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  if (code.empty()) return std::nullopt;
  try {
    return Inflate(GameUtils::Base64UriSafeDecode(code));
  } catch (const Engine::FormatError&) {
    return std::nullopt;
  }
}

}  // namespace Services::ShortLink

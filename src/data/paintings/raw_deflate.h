#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessary {

/// One raw DEFLATE stream (no zlib or gzip header, no checksum) at zlib's default level, finished.
std::vector<std::uint8_t> DeflateRaw(std::string_view bytes);

/// Inflates one raw DEFLATE stream. Throws GeneralError for a malformed or unfinished stream, for bytes after its
/// end, and for output beyond `maxBytes`.
std::string InflateRaw(std::span<const std::uint8_t> bytes, std::size_t maxBytes);

}  // namespace Tessary

#pragma once

#include <string>

#include "platform/image_codec.h"

namespace Tessary {

/// The picture as PNG bytes, RGBA at 8 bits a channel, no gamma chunk: values are data and come back exactly.
/// Rows use the "up" filter and zlib's default level, which keeps large baked pictures quick to write.
std::string EncodeDataPng(const Platform::Image& image);

}  // namespace Tessary

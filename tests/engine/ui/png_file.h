#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"

namespace Engine::Testing {

/// Writes RGBA texels (bottom row first, as read back from GL) as a PNG file, top row first.
void WritePng(const std::string& path, int width, int height, const std::vector<Color32>& texels);

}  // namespace Engine::Testing

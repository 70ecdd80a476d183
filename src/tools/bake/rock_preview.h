#pragma once

#include <filesystem>

#include "platform/image_codec.h"
#include "tools/bake/area_layout.h"
#include "tools/bake/image_analysis.h"
#include "tools/bake/overlay_field.h"

namespace Tessary {

/// Flat pictures of a baked rock, drawn from the baked data as the rock's surface would show it: finished.png and
/// unpainted.png (with its numbers) at 512 pixels, icon.png at 128, zoom.png a middle part at four times the
/// size of a 1024-pixel rock. Throws `GeneralError` when the folder cannot be written.
void WritePreviews(const AreaLayout& layout, const AreaImage& reference, const Platform::Image& overlay,
                   const OverlayStyle& style, const std::filesystem::path& folder);

}  // namespace Tessary

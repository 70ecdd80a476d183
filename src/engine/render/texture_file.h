#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/render/texture.h"

namespace Engine {

/// Reads sampling settings from JSON: {"filter": "Point" | "Bilinear" | "Trilinear", "wrap": "Clamp" | "Repeat",
/// "mipmaps": bool, "srgb": false}, each key optional, over `settings`. Colour data passes untouched, so "srgb"
/// may only be false. Throws FormatError "<where>.<key>: ..." for an unknown key or a bad value.
TextureSettings ReadTextureSettings(const nlohmann::json& json, TextureSettings settings, std::string_view where);

/// Decodes a PNG (or JPEG) resource into an RGBA8 texture on the GPU alone (no CPU copy), colours as stored. Sampling
/// is bilinear and clamped unless a sidecar "<path>.json" holds settings in the form above. Throws FormatError naming
/// the path when the image does not decode or the sidecar is bad, and what `Assets::ReadText` throws.
std::shared_ptr<Texture> LoadTextureFile(const std::string& path);
/// As above, with `settings` in place of the sidecar's.
std::shared_ptr<Texture> LoadTextureFile(const std::string& path, const TextureSettings& settings);
/// The settings `LoadTextureFile(path)` uses.
TextureSettings TextureFileSettings(const std::string& path);

}  // namespace Engine

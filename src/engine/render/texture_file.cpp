/*
 * Turns image resources into GPU-only textures and reads sampling settings from JSON. The
 * one-argument load looks up the sidecar and passes its settings to the two-argument load, which
 * decodes, uploads and drops the CPU copy. The sidecar is parsed before the image is read, so a
 * bad one throws before any texture exists.
 */
#include "engine/render/texture_file.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/failure.h"
#include "engine/render/json_names.h"
#include "platform/image_codec.h"

namespace Engine {
namespace {

constexpr std::pair<FilterMode, const char*> kFilters[] = {
    {FilterMode::Point, "Point"}, {FilterMode::Bilinear, "Bilinear"}, {FilterMode::Trilinear, "Trilinear"}};
constexpr std::pair<WrapMode, const char*> kWraps[] = {{WrapMode::Clamp, "Clamp"}, {WrapMode::Repeat, "Repeat"}};

}  // namespace

// `settings` is a copy that each key overwrites in turn, so absent keys keep the caller's values
// and a throw leaves the caller's object unchanged. {"wrap": "Repeat"} over the defaults gives
// Bilinear, Repeat and no mipmaps.
TextureSettings ReadTextureSettings(const nlohmann::json& json, TextureSettings settings, std::string_view where) {
  if (!json.is_object()) throw FormatError(fmt::format("{}: expected an object of texture settings", where));
  for (const auto& [key, value] : json.items()) {
    const std::string field = fmt::format("{}.{}", where, key);
    if (key == "filter") {
      settings.Filter = ReadJsonName(value, kFilters, field);
    } else if (key == "wrap") {
      settings.Wrap = ReadJsonName(value, kWraps, field);
    } else if (key == "mipmaps") {
      if (!value.is_boolean()) throw FormatError(fmt::format("{}: expected true or false", field));
      settings.Mipmaps = value.get<bool>();
    } else if (key == "srgb") {
      // The type test comes first, so `get<bool>` never sees a non-boolean, which would raise the
      // JSON library's own error instead of FormatError. An accepted false changes nothing in
      // `settings`.
      if (!value.is_boolean() || value.get<bool>())
        throw FormatError(fmt::format("{}: textures hold colour data as stored; only false is accepted", field));
    } else {
      throw FormatError(fmt::format("{}: not a texture setting", field));
    }
  }
  return settings;
}

TextureSettings TextureFileSettings(const std::string& path) {
  // The extension stays in the name: "a.png" looks for "a.png.json", so "a.png" and "a.jpg" can
  // have different settings.
  const std::string sidecar = path + ".json";
  if (!Assets::Exists(sidecar)) return {};
  return ReadTextureSettings(Assets::ReadJson(sidecar), {}, sidecar);
}

std::shared_ptr<Texture> LoadTextureFile(const std::string& path) {
  return LoadTextureFile(path, TextureFileSettings(path));
}

std::shared_ptr<Texture> LoadTextureFile(const std::string& path, const TextureSettings& settings) {
  const Platform::Image image = Platform::DecodeImage(Assets::ReadText(path));
  if (image.Empty()) throw FormatError(fmt::format("{}: not an image", path));
  auto texture = Texture::FromImage(image.Width, image.Height, image.Pixels, settings);
  // Content textures are only sampled: a CPU copy would hold as much again as the GPU for nothing.
  texture->ReleasePixels();
  return texture;
}

}  // namespace Engine

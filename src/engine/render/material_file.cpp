/*
 * Turns the JSON form of a material into a Material, checking each field before it is used.
 * ReadMaterial checks the top level, finds the shader, then hands "state" to ReadState and each
 * property to ReadProperty, which goes through ReadTexture for textures. A dotted field path grows
 * on the way down, so an error names the file and the exact key. Malformed JSON fields throw and
 * no material is returned, while a texture that fails to load leaves just its slot empty.
 */
#include "engine/render/material_file.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/failure.h"
#include "engine/render/json_names.h"
#include "engine/render/texture_file.h"
#include "platform/log.h"

namespace Engine {
namespace {

using nlohmann::json;

// These spellings are the file format: renaming one makes ReadState reject files that use it.
constexpr std::pair<BlendMode, const char*> kBlends[] = {{BlendMode::None, "None"},
                                                         {BlendMode::Alpha, "Alpha"},
                                                         {BlendMode::Premultiplied, "Premultiplied"},
                                                         {BlendMode::Additive, "Additive"}};
constexpr std::pair<CullMode, const char*> kCulls[] = {
    {CullMode::Off, "Off"}, {CullMode::Back, "Back"}, {CullMode::Front, "Front"}};

// Strict on purpose of the format: 0, 1 and "true" are rejected, not converted.
bool ReadBool(const json& value, const std::string& field) {
  if (!value.is_boolean()) throw FormatError(fmt::format("{}: expected true or false, got {}", field, value.dump()));
  return value.get<bool>();
}

/// Between `least` and `most` numbers; the rest of the four take `fill`, the last `lastFill`.
Vector4 ReadNumbers(const json& value, size_t least, size_t most, float fill, float lastFill,
                    const std::string& field) {
  // `most` must not exceed 4, since the loop below writes one component per array entry.
  if (!value.is_array() || value.size() < least || value.size() > most)
    throw FormatError(fmt::format("{}: expected {} to {} numbers, got {}", field, least, most, value.dump()));
  // Filling first lets short arrays keep the defaults: a colour [1, 0.5, 0] with fill 0 and
  // lastFill 1 becomes (1, 0.5, 0, 1), and a vector [5, 5] with both 0 becomes (5, 5, 0, 0).
  Vector4 numbers(fill, fill, fill, lastFill);
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) throw FormatError(fmt::format("{}: expected numbers, got {}", field, value.dump()));
    numbers[static_cast<int>(i)] = value[i].get<float>();
  }
  return numbers;
}

RenderState ReadState(const json& value, const std::string& field) {
  if (!value.is_object()) throw FormatError(fmt::format("{}: expected an object", field));
  // Starts from the defaults, so a key the file leaves out keeps its default value.
  RenderState state;
  for (const auto& [key, entry] : value.items()) {
    const std::string at = fmt::format("{}.{}", field, key);
    if (key == "Blend")
      state.Blend = ReadJsonName(entry, kBlends, at);
    else if (key == "DepthTest")
      state.DepthTest = ReadBool(entry, at);
    else if (key == "DepthWrite")
      state.DepthWrite = ReadBool(entry, at);
    else if (key == "Cull")
      state.Cull = ReadJsonName(entry, kCulls, at);
    else
      throw FormatError(fmt::format("{}: not a render state", at));
  }
  return state;
}

// Writes `scale` and `offset` only for keys that are present, so the caller must set their
// defaults beforehand. An object passed here must contain "texture": the const lookup below does
// not create a missing key. May return null.
std::shared_ptr<Texture> ReadTexture(const json& value, const std::string& field, Vector2& scale, Vector2& offset) {
  if (value.is_string()) {
    const std::string path = value.get<std::string>();
    if (!Assets::IsResourcePath(path)) throw FormatError(fmt::format("{}: not a resource path: {}", field, path));
    return Assets::Load<Texture>(path);
  }
  const json& pathValue = value["texture"];
  if (!pathValue.is_string() || !Assets::IsResourcePath(pathValue.get<std::string>()))
    throw FormatError(fmt::format("{}.texture: expected a resource path, got {}", field, pathValue.dump()));
  const std::string path = pathValue.get<std::string>();
  // Whatever is not texture, scale or offset is gathered here and read as sampling settings.
  json settingsJson = json::object();
  for (const auto& [key, entry] : value.items()) {
    if (key == "scale")
      scale = Vector2(ReadNumbers(entry, 2, 2, 0, 0, field + ".scale"));
    else if (key == "offset")
      offset = Vector2(ReadNumbers(entry, 2, 2, 0, 0, field + ".offset"));
    else if (key != "texture")
      settingsJson[key] = entry;
  }
  // The file's own settings serve as the base, so an object that gives just "filter" changes the
  // filter and keeps the rest.
  const TextureSettings wanted = ReadTextureSettings(settingsJson, TextureFileSettings(path), field);
  auto shared = Assets::Load<Texture>(path);
  if (!shared) return nullptr;
  // All four settings must match to share the cached texture. One difference, such as Point
  // against a cached texture's other filter, leads to a separate load, which leaves the shared one
  // unchanged for its other users.
  const bool same = wanted.Filter == shared->Filter() && wanted.Wrap == shared->Wrap() &&
                    wanted.Mipmaps == shared->HasMipmaps() && wanted.Format == shared->Format();
  if (same) return shared;
  // Only the load itself is guarded. Errors in the JSON fields were thrown above and reach the
  // caller; a failed load is logged and costs this one texture.
  try {
    return LoadTextureFile(path, wanted);
  } catch (const Failure& error) {
    Platform::Log::Error(fmt::format("{}: {}", field, error.what()));
    return nullptr;
  }
}

// Picks the property type from the JSON shape alone; the shader's uniforms are not consulted.
void ReadProperty(Material& material, const std::string& name, const json& value, const std::string& field) {
  // A bare number is a float even when written whole: 256 is stored as 256.0f, and {"int": 256} is
  // needed for an int.
  if (value.is_number()) {
    material.SetFloat(name, value.get<float>());
  } else if (value.is_string()) {
    Vector2 scale(1), offset(0);
    // The string form never touches scale and offset; they are passed because ReadTexture requires
    // them.
    material.SetTexture(name, ReadTexture(value, field, scale, offset));
  } else if (value.is_object() && value.size() == 1 && value.contains("color")) {
    const Vector4 c = ReadNumbers(value["color"], 3, 4, 0, 1, field + ".color");
    material.SetColor(name, Color{c.x, c.y, c.z, c.w});
  } else if (value.is_object() && value.size() == 1 && value.contains("vector")) {
    material.SetVector(name, ReadNumbers(value["vector"], 1, 4, 0, 0, field + ".vector"));
  } else if (value.is_object() && value.size() == 1 && value.contains("int")) {
    // 256.0 is refused too, because the JSON library keeps it as a floating-point number.
    if (!value["int"].is_number_integer())
      throw FormatError(fmt::format("{}.int: expected a whole number, got {}", field, value["int"].dump()));
    material.SetInt(name, value["int"].get<int>());
  } else if (value.is_object() && value.contains("texture")) {
    Vector2 scale(1), offset(0);
    // Must come before the two calls below, as ReadTexture fills `scale` and `offset`. Both are
    // stored even when the texture came back null.
    material.SetTexture(name, ReadTexture(value, field, scale, offset));
    material.SetTextureScale(name, scale);
    material.SetTextureOffset(name, offset);
  } else {
    throw FormatError(
        fmt::format("{}: expected a number, a texture path, or an object of color, vector, int or texture; got {}",
                    field, value.dump()));
  }
}

}  // namespace

std::shared_ptr<Material> ReadMaterial(const json& value, ShaderLibrary& shaders, std::string_view where) {
  const std::string file(where);
  if (!value.is_object()) throw FormatError(fmt::format("{}: a material is an object", file));
  // Unknown keys are refused up front, so a misspelt "propertys" is reported instead of silently
  // dropping the values.
  for (const auto& [key, entry] : value.items())
    if (key != "shader" && key != "state" && key != "properties")
      throw FormatError(fmt::format("{}: {}: not a material field", file, key));
  const auto shaderName = value.find("shader");
  if (shaderName == value.end() || !shaderName->is_string())
    throw FormatError(fmt::format("{}: shader: expected a shader name", file));
  std::shared_ptr<Shader> shader;
  try {
    shader = shaders.Find(shaderName->get<std::string>());
  } catch (const ArgumentError& error) {
    throw FormatError(fmt::format("{}: shader: {}", file, error.what()));
  }
  auto material = std::make_shared<Material>(std::move(shader));
  if (const auto state = value.find("state"); state != value.end())
    material->SetState(ReadState(*state, fmt::format("{}: state", file)));
  if (const auto properties = value.find("properties"); properties != value.end()) {
    if (!properties->is_object()) throw FormatError(fmt::format("{}: properties: expected an object", file));
    for (const auto& [name, entry] : properties->items())
      ReadProperty(*material, name, entry, fmt::format("{}: properties.{}", file, name));
  }
  return material;
}

// The path doubles as `where`, so ReadMaterial's messages start with it.
std::shared_ptr<Material> LoadMaterialFile(const std::string& path, ShaderLibrary& shaders) {
  return ReadMaterial(Assets::ReadJson(path), shaders, path);
}

}  // namespace Engine

/*
 * Resolves rock templates to resource paths, decodes rock colour textures and instantiates legacy
 * prototypes. Template paths are passed around without ".json"; the extension is added only to
 * test or read the file. A missing rock template throws, whereas a bad picture or a missing
 * prototype gives null, which callers must handle.
 */
#include "data/rocks/load_resource.h"

#include <algorithm>
#include <filesystem>

#include "data/catalogue/legacy_elements.h"
#include "data/data_hooks.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_loader.h"
#include "platform/image_codec.h"

namespace Tessary {
namespace {

bool TemplateExists(const std::string& path) { return Engine::Assets::Exists(path + ".json"); }

}  // namespace

// Only joins the parts, "granite" becoming "rocks/granite"; whether the template exists is for the
// caller to check.
std::string GetResourcePath::Rocks::Prefab(std::string_view id) { return std::string(Base) + "/" + std::string(id); }

std::string LoadResource::RockPrefab(std::string_view rockId) {
  const std::string path = GetResourcePath::Rocks::Prefab(rockId);
  // The path test comes first, so a path that is not a resource path is never looked up as a file.
  if (!Engine::Assets::IsResourcePath(path) || !TemplateExists(path))
    throw Engine::NullError("failed to load rock prefab: resource=" + path);
  return path;
}

std::vector<std::string> LoadResource::AllRockPrefabs() {
  std::vector<std::string> paths;
  const std::string base(GetResourcePath::Rocks::Base);
  // The folder also holds data that rock templates share (their animator, their morpher): a template is an object
  // with components.
  for (const std::string& name : Engine::Assets::ListFiles(base)) {
    if (!name.ends_with(".json")) continue;
    // Cuts the five characters of ".json", which the test above guarantees are there: "stone.json"
    // becomes "rocks/stone", the same form that RockPrefab returns.
    const std::string path = base + "/" + name.substr(0, name.size() - 5);
    try {
      const Engine::Json json = Engine::Assets::ReadJson(path + ".json");
      if (json.is_object() && json.contains("components")) paths.push_back(path);
    } catch (const Engine::Failure&) {  // NOLINT(bugprone-empty-catch)
      // Not JSON: not a template either. Its loading reports it where it is used.
    }
  }
  return paths;
}

std::shared_ptr<Engine::Texture> LoadResource::RockColorTexture(std::string_view bytes) {
  try {
    const Platform::Image image = Platform::DecodeImage(bytes);
    // Thrown inside the try block so that an empty picture takes the same route as a decoding
    // error: one "Error" event and a null texture.
    if (image.Empty()) throw Engine::GeneralError("the rock's colour texture is not a picture");
    return Engine::Texture::FromImage(image.Width, image.Height, image.Pixels,
                                      {.Filter = Engine::FilterMode::Point, .Mipmaps = false});
  } catch (const std::exception& error) {
    DataHooks::SendEvent("Error", {{"type", std::string("LoadRockTexture")}, {"message", std::string(error.what())}});
    return nullptr;
  }
}

Engine::Object* LoadPlonketResource::Perform(const CreateElementPlonketProto& prototype, Engine::Transform* parent) {
  const std::string path = "__PlonketProtos/" + prototype.PrefabFilename();
  // Unlike RockPrefab, absence is an ordinary outcome here and is not reported.
  if (!Engine::Assets::IsResourcePath(path) || !TemplateExists(path)) return nullptr;
  return &Engine::SceneLoader::InstantiateTemplate(path, parent);
}

}  // namespace Tessary

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Texture;
class Object;
class Transform;
}  // namespace Engine

namespace Tessary {

class CreateElementPlonketProto;

/// Resource paths of the rock content, each part joined with "/".
namespace GetResourcePath {
inline constexpr std::string_view Root = "Tessary";
namespace Rocks {
inline constexpr std::string_view Base = "rocks";
std::string Prefab(std::string_view id);
}  // namespace Rocks
namespace Data {
inline constexpr std::string_view Base = "Tessary/Data";
inline constexpr std::string_view ColorMaps = "Tessary/Data/ColorMapsData";
}  // namespace Data
}  // namespace GetResourcePath

/// Loads rock content.
struct LoadResource {
  /// The template path of the rock's object, for `SceneLoader::InstantiateTemplate`. Throws NullError
  /// "failed to load rock prefab: resource=<path>" when there is no such template.
  static std::string RockPrefab(std::string_view rockId);
  /// Every rock template below `Rocks.Base`, sorted.
  static std::vector<std::string> AllRockPrefabs();
  /// The picture in `bytes` as a texture without mipmaps or filtering; none when it does not decode, reported as
  /// "Error"/"LoadRockTexture". Needs a current GL context.
  static std::shared_ptr<Engine::Texture> RockColorTexture(std::string_view bytes);
};

/// Legacy: instantiates "__PlonketProtos/<prefab file name>" under `parent`; none when there is no such template.
struct LoadPlonketResource {
  static Engine::Object* Perform(const CreateElementPlonketProto& prototype, Engine::Transform* parent);
};

}  // namespace Tessary

/*
 * Loads animation clips and controllers by path and shares each one through a process-wide cache.
 * `Clip` and `Controller` both go through `Find`, which parses on a miss, while `Add` writes
 * straight into the same maps.
 */
#include "engine/animation/animation_assets.h"

#include <map>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

// Two separate maps, so a clip and a controller may use the same path.
struct Cache {
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
};

Cache& State() {
  static Cache cache;
  return cache;
}

Json ReadJson(const std::string& path) {
  try {
    return Assets::ReadJson(path);
  } catch (const FormatError&) {
    throw;
  } catch (const Failure& error) {
    // Other failures become `FormatError`, leaving callers one type to expect.
    throw FormatError(std::string("animation asset ") + error.what());
  }
}

template <class T, class Read>
std::shared_ptr<const T> Find(std::map<std::string, std::shared_ptr<const T>>& cache, const std::string& path,
                              Read read) {
  // A hit skips the file entirely, which is how an added asset takes precedence.
  if (auto found = cache.find(path); found != cache.end()) return found->second;
  Json json = ReadJson(path);
  try {
    auto asset = std::make_shared<const T>(read(json));
    // Stored only after parsing succeeds, so a failed path is read again at the next request.
    cache[path] = asset;
    return asset;
  } catch (const FormatError& error) {
    throw FormatError(path + ": " + error.what());
  }
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationAssets::Clip(const std::string& path) {
  return Find(State().clips, path, AnimationClip::FromJson);
}

std::shared_ptr<const AnimatorController> AnimationAssets::Controller(const std::string& path) {
  return Find(State().controllers, path, AnimatorController::FromJson);
}

void AnimationAssets::Add(const std::string& path, AnimationClip clip) {
  // Replaces the map entry, not the asset: holders of the earlier pointer keep the old clip.
  State().clips[path] = std::make_shared<const AnimationClip>(std::move(clip));
}

void AnimationAssets::Add(const std::string& path, AnimatorController controller) {
  State().controllers[path] = std::make_shared<const AnimatorController>(std::move(controller));
}

void AnimationAssets::Clear() {
  State().clips.clear();
  State().controllers.clear();
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"

namespace Engine {

/// Clips and controllers by resource path (through `Assets`), read once and shared. Assets may also be added in
/// memory under any path, which then shadows the file.
class AnimationAssets {
 public:
  /// Throws FormatError when the file is missing or does not hold the asset's JSON form.
  static std::shared_ptr<const AnimationClip> Clip(const std::string& path);
  static std::shared_ptr<const AnimatorController> Controller(const std::string& path);

  static void Add(const std::string& path, AnimationClip clip);
  static void Add(const std::string& path, AnimatorController controller);
  /// Forgets every asset read or added; animators that hold one keep it.
  static void Clear();
};

}  // namespace Engine

#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/bake/area_layout.h"
#include "tools/bake/hint_points.h"
#include "tools/bake/pebble_mesh.h"

namespace Tessary {

/// Resource paths of what every rock shares: its materials, its animation state machine and its tuning.
struct RockCommons {
  std::string FastPaintMaterial = "materials/painter_fast.json";
  std::string BrushPaintMaterial = "materials/painter_brush.json";
  std::string SurfaceMaterial = "materials/rock_surface.json";
  std::string ShadowMaterial = "materials/rock_shadow.json";
  std::string AnimatorController = "rocks/rock_animator.json";
  std::string MorpherConfiguration = "rocks/rock_morpher.json";
  std::string WrinklesSettings = "rocks/rock_wrinkles.json";
  std::string SoundSettings = "rocks/rock_sounds.json";
};

/// What a template names of one baked rock.
struct RockFiles {
  std::string Id;
  /// Resource paths.
  std::string Reference, Overlay, Mesh, Shadow, Numbering;
  /// The painter's unpainted look, by its name.
  std::string ColorType = "Light";
};

/// A hint point with its place on the mesh.
struct PlacedHint {
  HintPoint Hint;
  Engine::Vector3 Position{0};
};

/// The rock's template as scene data: the root (the rock's components), "Pose" (what clips animate; at rest the
/// identity) and "Mesh" (renderer and collider, turned 180 degrees about y) with one marker object per hint point
/// and its "Shadow". The rock draws on the default layer, which picture renders take; the shadow on "Rock", which
/// only the game's own view draws.
nlohmann::ordered_json RockTemplateJson(const RockFiles& files, const std::map<int, float>& weights,
                                        const std::vector<PlacedHint>& hints, const RockCommons& commons);

/// The paint-by-numbers data: the numbers in order, each a catalogue colour and its areas, and where each area's
/// number sits (`Labels`: uv of the roomiest point, and the radius free round it in uv units).
nlohmann::ordered_json NumberingJson(const AreaLayout& layout, int fineSize);

}  // namespace Tessary

/*
 * Turns the results of baking one rock into two JSON values and returns them; it writes no file
 * itself. One is the rock's scene template, an object tree whose components name their resources
 * by path. The other is the numbering data, which the template refers to through
 * `files.Numbering`. Hint points enter the template twice, as entries of the root's `AreaPoints`
 * and as marker objects under the mesh, tied together by a path of object names.
 */
#include "tools/bake/rock_template.h"

#include <fmt/format.h>

namespace Tessary {
namespace {

using Json = nlohmann::ordered_json;

Json Vector(Engine::Vector3 v) { return Json::array({v.x, v.y, v.z}); }

// Gives both the marker's name and the last step of its hint's path, so the two cannot drift
// apart; area 7 gives "Area7".
std::string PointName(int area) { return fmt::format("Area{}", area); }

}  // namespace

Json RockTemplateJson(const RockFiles& files, const std::map<int, float>& weights, const std::vector<PlacedHint>& hints,
                      const RockCommons& commons) {
  // An explicit array, so that a rock without weights writes [] and not null. The map hands out
  // its ids in ascending order.
  Json weightList = Json::array();
  for (const auto& [id, weight] : weights) weightList.push_back({{"Id", id}, {"Weight", weight}});
  Json points = Json::array(), markers = Json::array();
  for (const PlacedHint& placed : hints) {
    const HintPoint& hint = placed.Hint;
    // The path repeats the nesting built below: rock "r1" with area 7 gives
    // "r1/Pose/Mesh/HintPoints/Area7". Renaming or moving one of these objects means changing it
    // here too.
    points.push_back({{"UV", {hint.UV.x, hint.UV.y}},
                      {"AreaIndex", hint.AreaIndex},
                      {"AreaSize", hint.AreaSize},
                      {"Point", fmt::format("{}/Pose/Mesh/HintPoints/{}", files.Id, PointName(hint.AreaIndex))}});
    markers.push_back({{"name", PointName(hint.AreaIndex)}, {"transform", {{"position", Vector(placed.Position)}}}});
  }

  const Json shadow = {{"name", "Shadow"},
                       {"layer", 8},
                       {"components",
                        {{{"type", "MeshFilter"}, {"mesh", files.Shadow}},
                         {{"type", "MeshRenderer"}, {"materials", {commons.ShadowMaterial}}}}}};
  Json mesh = {{"name", "Mesh"},
               {"transform", {{"rotation", {0, 180, 0}}}},
               {"components",
                {{{"type", "MeshFilter"}, {"mesh", files.Mesh}},
                 {{"type", "MeshRenderer"}, {"materials", {commons.SurfaceMaterial}}},
                 {{"type", "MeshCollider"}}}},
               {"children", {{{"name", "HintPoints"}, {"children", markers}}, shadow}}};
  return {{"name", files.Id},
          {"components",
           {{{"type", "MeshPainter"},
             {"fastPaintMat", commons.FastPaintMaterial},
             {"brushPaintMat", commons.BrushPaintMaterial},
             {"overlayTexture", files.Overlay},
             {"ColorData", files.Reference},
             {"ColorType", files.ColorType},
             {"_indexedColoringData", files.Numbering},
             {"_colorWeightData", {{"_weights", weightList}}}},
            {{"type", "MeshHintFocus"}, {"AreaPoints", points}},
            {{"type", "PlonketRotator"},
             {"baseRotation", {0, 180, 0}},
             {"maxRotationX", 20},
             {"maxRotationY", 20},
             {"speedFactor", 6},
             {"easeFactor", 0.3}},
            {{"type", "MeshAnimator"}},
            {{"type", "Animator"}, {"controller", commons.AnimatorController}},
            {{"type", "MeshMorpher"}, {"Configuration", commons.MorpherConfiguration}},
            {{"type", "PlonketWrinkles"}, {"settings", commons.WrinklesSettings}},
            {{"type", "PlonketAudioManager"}, {"settings", commons.SoundSettings}},
            {{"type", "RockNumbers"}}}},
          {"children", {{{"name", "Pose"}, {"children", {mesh}}}}}};
}

Json NumberingJson(const AreaLayout& layout, int fineSize) {
  Json colors = Json::array(), labels = Json::array();
  for (const LaidNumber& number : layout.Numbers)
    colors.push_back({{"ColorId", number.ColorName}, {"ColorRefId", number.Areas}});
  // The view's side in design units turns `Room` into uv: at 0.1 units per pixel and 1000 pixels
  // the side is 100, so a room of 5 becomes a radius of 0.05.
  const double viewSize = layout.UnitsPerPixel * fineSize;
  // Half a pixel is added to reach the pixel's centre, and v is flipped because rows count
  // downwards: pixel (24, 9) of 100 gives uv (0.245, 0.905).
  for (const LaidArea& area : layout.Areas)
    labels.push_back({{"AreaIndex", area.Id},
                      {"UV", {(area.Roomiest.x + 0.5F) / fineSize, 1 - (area.Roomiest.y + 0.5F) / fineSize}},
                      {"Radius", static_cast<float>(area.Room / viewSize)}});
  return {{"Colors", colors}, {"Labels", labels}};
}

}  // namespace Tessary

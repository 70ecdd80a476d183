/*
 * Runs each rock template through a fixed chain of checks and keeps one entry per template in the
 * static `report`, which a new run clears. `Perform` instantiates a template below an inactive
 * holder and hands it to `ValidateTemplate`, where the first failed check throws. The catch block
 * turns that exception into the entry's reason, so a check reports only by throwing. Assets noted
 * along the way are unloaded once, when the run ends.
 */
#include "tools/validation/validate_rocks.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/rocks/load_resource.h"
#include "engine/assets/assets.h"
#include "engine/core/failure.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "painting/hints/mesh_hint_focus.h"
#include "painting/painter/mesh_painter.h"
#include "platform/log.h"

namespace Tessary {
namespace {

/// The cached assets a template brought in, by path: dropped from the cache after the run.
void RememberAssets(const MeshPainter& painter, std::set<std::string>& paths) {
  // The three assets are handled as plain pointers because only their cache path matters. A null
  // asset or one without a path is skipped, and the set keeps an asset shared by several rocks
  // from being listed twice.
  for (const void* asset :
       {static_cast<const void*>(painter.overlayTexture.get()), static_cast<const void*>(painter.ColorData.get()),
        static_cast<const void*>(painter._indexedColoringData.get())}) {
    if (!asset) continue;
    if (std::string path = Engine::Assets::PathOf(asset); !path.empty()) paths.insert(std::move(path));
  }
}

/// The template's name: the last part of its resource path.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

// The order matters: each presence check guards a later dereference. `GetIndexedColoringData()` is
// read only after `HasIndexedColoringData()` holds, and the area comparison runs only once both of
// its inputs are known to be filled.
void ValidateRocks::ValidateTemplate(const Engine::Object& rockTemplate) {
  const MeshPainter* painter = rockTemplate.GetComponent<MeshPainter>();
  if (!painter) throw Engine::NullError("painter is missing");
  // The weight data is a value: it is there when it lists areas.
  if (painter->_colorWeightData.Weights().empty()) throw Engine::NullError("failed to locate rock color data");
  if (!painter->HasIndexedColoringData()) throw Engine::NullError("indexed coloring data is missing");
  if (painter->GetIndexedColoringData()->Colors.empty())
    throw Engine::ArgumentError("indexed coloring data is set but empty");
  if (!painter->ColorData) throw Engine::NullError("missing color data asset");
  if (!painter->overlayTexture) throw Engine::NullError("missing overlay texture");
  ValidateColorCounts(painter->GetIndexedColoringData()->Colors, painter->_colorWeightData);
  ValidateHintLocations(rockTemplate);
}

void ValidateRocks::Perform(bool breakOnError) {
  Platform::Log::Info("ValidatingRocks");
  report.clear();
  std::set<std::string> loaded;
  // Templates are made below an inactive holder: their components exist with their fields, and none of them wakes.
  Engine::Object& holder = Engine::Object::Create("RockValidation");
  holder.SetActive(false);
  // Shared by both ways out of the run, so an aborted run also cleans up and logs its partial
  // report. The holder, with the templates below it, is destroyed before the assets they use are
  // unloaded.
  const auto finish = [&] {
    Engine::Object::Destroy(holder);
    for (const std::string& path : loaded) Engine::Assets::Unload(path);
    Platform::Log::Info(RockValidationEntryExtensions::GetReportString(report));
  };
  for (const std::string& path : LoadResource::AllRockPrefabs()) {
    // The name from the path serves until the object exists, so a template that fails to
    // instantiate still gets a named entry.
    std::string rockId = NameOf(path);
    try {
      Engine::Object& rock = Engine::SceneLoader::InstantiateTemplate(path, &holder.GetTransform());
      rockId = rock.Name();
      // Noted before validation, so a failing rock's assets are unloaded too.
      if (const MeshPainter* painter = rock.GetComponent<MeshPainter>()) RememberAssets(*painter, loaded);
      ValidateTemplate(rock);
      report.push_back({rockId, ""});
    } catch (const std::exception& failure) {
      report.push_back({rockId, failure.what()});
      const std::string line = std::string("validation failed: ") + failure.what();
      if (!breakOnError) {
        Platform::Log::Warning(line);
        continue;
      }
      Platform::Log::Error(line);
      finish();
      // Rethrows the caught exception with its own type, after the cleanup.
      throw;
    }
  }
  finish();
}

void ValidateRocks::ValidateColorCounts(const std::vector<IndexedColor>& indexedColors, const ColorWeightMap& weights) {
  const auto weighted = weights.GetAreasIdsHash(false);
  const std::set<int> w(weighted.begin(), weighted.end());
  std::set<int> i;
  for (const IndexedColor& number : indexedColors)
    for (const AreaIndex area : number.ColorRefId) i.insert(area);
  if (i == w) return;
  // Equal counts can still mismatch, so the message lists the differences. Numbers for areas 1, 2,
  // 3 against weights for 2, 3, 4 give "indexedColors=3 (1), colors=3 (4)". `set_difference` needs
  // sorted input, which `std::set` provides.
  std::vector<int> onlyNumbered, onlyWeighted;
  std::ranges::set_difference(i, w, std::back_inserter(onlyNumbered));
  std::ranges::set_difference(w, i, std::back_inserter(onlyWeighted));
  throw Engine::ArgumentError(fmt::format("color count mismatch: indexedColors={} ({}), colors={} ({})", i.size(),
                                          fmt::join(onlyNumbered, ","), w.size(), fmt::join(onlyWeighted, ",")));
}

void ValidateRocks::ValidateHintLocations(const Engine::Object& rockTemplate) {
  const MeshHintFocus* focus = rockTemplate.GetComponent<MeshHintFocus>();
  if (!focus) throw Engine::NullError("rock is missing hint focusing behaviour");
  if (focus->AreaPoints.empty()) throw Engine::NullError("rock's hint areas are empty");
}

}  // namespace Tessary

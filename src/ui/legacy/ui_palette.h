#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/catalogue/legacy_elements.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Tessary {

/// The older named colour scheme of the interface: graphics below it that carry `UIColorRef` or
/// `UIEffectColorRef` take their colour from it by id.
///
/// It becomes `Instance` only when it refreshes, which happens at creation inside the content tool alone; in the
/// game the references therefore keep their authored colours.
class UIPalette : public Engine::ComponentOf<UIPalette> {
 public:
  static void Describe(Engine::Fields<UIPalette>& fields);

  static UIPalette* Instance() { return instance_.Get(); }

  std::vector<ColorPreset> colors;
  std::map<std::string, Engine::Color, std::less<>> colorsByID;

  /// Becomes `Instance`, rebuilds the map with unique ids ("mycolor" for an empty one, "_" put in front of a
  /// repeated one, written back into the preset), then refreshes every colour reference below it.
  void Refresh();
  /// The ids of the instance's map; none without an instance.
  static std::vector<std::string> GetColorIDs();

 protected:
  void Awake() override;

 private:
  static inline Engine::Handle<UIPalette> instance_;
};

}  // namespace Tessary

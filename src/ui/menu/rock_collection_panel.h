#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tessary {

class CollectionRockButton;
class ThemedRockCollection;
struct BackgroundSprite;

/// One collection of the menu: its title bar, its background layers and its rock slots.
class RockCollectionPanel : public Engine::ComponentOf<RockCollectionPanel> {
 public:
  static void Describe(Engine::Fields<RockCollectionPanel>& fields);

  /// The collection's far and near background layers.
  Engine::Handle<Engine::Image> BackgroundFar;
  Engine::Handle<Engine::Image> BackgroundNear;
  /// The backdrop under the layers, tinted per collection, and the soft hills over it; both give way to the
  /// collection's own pictures.
  Engine::Handle<Engine::Image> Backdrop;
  Engine::Handle<Engine::Object> FallbackScenery;
  /// The title bar and its text.
  Engine::Handle<Engine::RectTransform> Divider;
  Engine::Handle<Engine::Text> DividerText;
  /// Backdrop colours by position in the menu, repeating; scene data.
  std::vector<Engine::Color> BackdropColors;

  /// Position in display order; -1 until initialised.
  int Index = -1;
  /// Every rock button below the panel, inactive ones included, in hierarchy order.
  std::vector<Engine::Handle<CollectionRockButton>> RockSelectionButtons;
  std::shared_ptr<ThemedRockCollection> Collection;
  /// The slots that received a rock, in rock order.
  const std::vector<CollectionRockButton*>& ActiveButtons() const { return activeButtons_; }

  RockCollectionPanel& Initialize(std::shared_ptr<ThemedRockCollection> collection, int index);
  /// Fills slot i with rock i. A rock past the last slot, or any slot that fails, is logged as a warning and skipped.
  std::vector<CollectionRockButton*> PopulateRocks(const std::shared_ptr<ThemedRockCollection>& collection);
  /// "<display name> (<rocks completed at least once>/<rocks shown>)", the name in the current language; written
  /// again at each change of language.
  void UpdateDividerText();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowBackground(const ThemedRockCollection& collection);
  /// Shows the band of a tall background picture that the layer's shape holds, near the picture's foot where its
  /// landscape is; false when the picture does not load.
  static bool ShowLayer(Engine::Image& layer, const BackgroundSprite& picture);

  std::vector<CollectionRockButton*> activeButtons_;
  int languageListener_ = 0;
};

}  // namespace Tessary

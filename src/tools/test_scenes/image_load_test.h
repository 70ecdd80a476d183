#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class RawImage;
class RectTransform;
class Text;
class Texture;
}  // namespace Engine

namespace Tessary {

/// Many icon images in a scrolling collection list: on the first run it writes `TotalRequiredImages` pictures into
/// the data folder's "TestImages", one a frame; on every run it reads them back into the list's image views, one a
/// frame, with the progress on its action panel.
class ImageLoadTest : public Engine::ComponentOf<ImageLoadTest> {
 public:
  static void Describe(Engine::Fields<ImageLoadTest>& fields);
  static constexpr const char* GeneratedImagesKey = "GeneratedImages";
  /// The list always gets this many panels, whatever `PanelCount` holds.
  static constexpr int ListedPanels = 50;

  int PanelCount = 50;
  int ImageCount = 9;
  /// The pictures the generated files are copies of; each needs its pixels on the CPU.
  std::vector<std::shared_ptr<Engine::Texture>> Images;
  Engine::Handle<Engine::RectTransform> CollectionScroll;
  Engine::Handle<Engine::RectTransform> CollectionScrollViewport;
  Engine::Handle<Engine::RectTransform> ThemedCollectionPrefab;
  Engine::Handle<Engine::RectTransform> ActionPanel;
  Engine::Handle<Engine::Text> ActionText;
  std::vector<Engine::Handle<Engine::RawImage>> _iconDisplays;

  int TotalRequiredImages() const { return PanelCount * ImageCount; }

 protected:
  void Awake() override;

 private:
  Engine::Routine RunCR();
  Engine::Routine GenerateCR();
  Engine::Routine LoadCR();
  void BuildList();
  void ShowAction(const std::string& text);
};

}  // namespace Tessary

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"

namespace Engine {
class Object;
class Texture;
}  // namespace Engine

namespace Tessary {

class RockData;
class ThemedRockCollection;

/// What `IconCaptured` carries: the rendered icon and the rock it shows.
struct IconCaptureEventArgs {
  std::shared_ptr<Engine::Texture> Icon;
  std::shared_ptr<RockData> RockData;
};

/// Renders the unpainted icon of every rock, or of one collection, with the game's own icon camera, one rock a few
/// frames after another, while the rest of the scene is switched off. Needs the game state controller, the camera
/// manager, the lights manager and the colour catalogue in the scene.
///
/// The rock copies stay, deactivated, under this object; the icons stay in `Icons` until the next capture. A
/// failure ends the capture and leaves the scene switched off.
class RockDefaultIconCapture : public Engine::ComponentOf<RockDefaultIconCapture> {
 public:
  static void Describe(Engine::Fields<RockDefaultIconCapture>& fields);

  /// The collection to capture; none captures every rock of the collection manager's collections.
  std::shared_ptr<ThemedRockCollection> TargetCollection;
  /// The icons of the last capture, in capture order; a new list for each capture.
  std::vector<std::shared_ptr<Engine::Texture>> Icons;
  /// Raised with the number of rocks about to be captured.
  Kelvorin::Extended::Common::Data::PublicEvent<int> CaptureStarted;
  Kelvorin::Extended::Common::Data::PublicEvent<IconCaptureEventArgs> IconCaptured;
  Kelvorin::Extended::Common::Data::PublicEvent<> CaptureFinished;

  /// Starts a new `Icons` list and the capture.
  void CaptureIcons();
  bool IsCapturing() const { return capturing_; }

 private:
  Engine::Routine CaptureRoutine();
  std::vector<std::shared_ptr<RockData>> RocksToCapture() const;
  void SwitchSceneOff();
  void RestoreScene();

  /// The active flag each root object of the scene had before the capture, recorded anew by each capture.
  std::vector<std::pair<Engine::Handle<Engine::Object>, bool>> _originalState;
  bool capturing_ = false;
};

}  // namespace Tessary

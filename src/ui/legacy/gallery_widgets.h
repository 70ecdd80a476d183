#pragma once

#include <memory>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Tessary {

class CreateElementPlonketProto;

/// The older album's icon of a newly unlocked prototype series. Its children "Icon" and "Shadow" draw it; while
/// the object "UnlockedSeriesPlonketAnim" switches on or off, they stay hidden for that frame, so that the icon never
/// shows half-placed.
class UnlockedSeriesPlonket : public Engine::ComponentOf<UnlockedSeriesPlonket> {
 public:
  static void Describe(Engine::Fields<UnlockedSeriesPlonket>& fields);

  Engine::Handle<Engine::Image> Icon;
  Engine::Handle<Engine::Image> Shadow;
  Engine::Handle<Engine::RectTransform> rt;
  Engine::Handle<Engine::Object> UnlockedSeriesPlonketAnim;
  /// Whether the animation object was active at the last look.
  bool animPrev = false;

  /// Shows the element's button picture, half the picture's width wide and 100 high; none hides the icon.
  void SetPlonket(const std::shared_ptr<CreateElementPlonketProto>& element);

 protected:
  void Awake() override;
  void LateUpdate() override;
};

/// Fills the token "CURRENT_LEVEL" of the text on its object with the quest level the player is at, from 01 up,
/// one frame after each enabling.
class QuestLevelText : public Engine::ComponentOf<QuestLevelText> {
 protected:
  void OnEnable() override;

 private:
  Engine::Routine Fill();
};

/// An older information panel that notes its own height when created.
class InfoPanel : public Engine::ComponentOf<InfoPanel> {
 public:
  /// The panel's height in canvas units: its upper offset's y minus its lower offset's.
  static inline float height = 0;

 protected:
  void Awake() override;
};

}  // namespace Tessary

#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

/// Raises `OnClick` when a press and a lift land on it without a drag between, while it is interactable.
class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
 public:
  static void Describe(Fields<Button>& fields);

  SceneEvent<> OnClick;

  /// Clicks it from code, under the same conditions as a finger.
  void Press();
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace Engine

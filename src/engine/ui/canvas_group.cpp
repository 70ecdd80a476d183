/*
 * Works out the alpha and the input switches that groups impose on an object. Apply folds one
 * object's enabled groups into a state handed down from above, and StateAt runs it along the whole
 * parent chain; a tree walk can call Apply itself and carry the state down.
 */
#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/scene/object.h"

namespace Engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
  fields.Property<float>("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Property<bool>("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
      .Property<bool>("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
      .Property<bool>("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

CanvasGroup::State CanvasGroup::Apply(const Object& object, State state) {
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    // Resets before this group's own values go in, so they still count. With 0.5 from above and an
    // alpha of 0.8 the result is 0.4, or 0.8 if the group ignores its parents.
    if (group->ignoreParentGroups_) state = {};
    state.Alpha *= group->alpha_;
    state.Interactable = state.Interactable && group->interactable_;
    state.BlocksRaycasts = state.BlocksRaycasts && group->blocksRaycasts_;
  }
  return state;
}

CanvasGroup::State CanvasGroup::StateAt(const Object& object) {
  std::vector<const Object*> chain;
  for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) chain.push_back(&node->GetObject());
  State state;
  // Runs from the root down, because a group that ignores its parents must discard what was
  // gathered above it and nothing below.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Apply(**it, state);
  return state;
}

}  // namespace Engine

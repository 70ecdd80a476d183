/*
 * Passes the button component's click on as `HintRequested` and finds the object that serves as
 * count badge. Initialize must run first, since it binds the fields and the click.
 */
#include "ui/create/hint_button.h"

#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/binding/locate_field_objects.h"

namespace Tessary {

using Kelvorin::Extended::Common::Utilities::LocateFieldObjects;

void HintButton::Describe(Engine::Fields<HintButton>& fields) {
  fields.Field("RemainingHints", &HintButton::RemainingHints)
      .Field("RewardVideoIcon", &HintButton::RewardVideoIcon)
      .Field("HintRequested", &HintButton::HintRequested)
      .Operation("Initialize", &HintButton::Initialize);
}

void HintButton::Initialize() {
  LocateFieldObjects::Perform(*this);
  // Guards against a second listener, which would raise the event twice for one click. If no
  // button component was found, the next call tries again.
  if (!button_) {
    button_ = GetComponent<Engine::Button>();
    if (Engine::Button* button = button_.Get()) button->OnClick.AddListener(this, &HintButton::Clicked);
  }
  if (Engine::RectTransform* video = RewardVideoIcon.Get()) video->GetObject().SetActive(false);
}

Engine::Object* HintButton::CountBadge() const {
  Engine::Text* text = RemainingHints.Get();
  if (!text) return nullptr;
  Engine::Transform* parent = text->GetTransform().Parent();
  // Returning the parent here would hand out the hint button itself, and hiding the badge would
  // hide the whole button.
  if (!parent || parent == &GetTransform()) return &text->GetObject();
  return &parent->GetObject();
}

}  // namespace Tessary

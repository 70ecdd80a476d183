#include "ui/menu/locked_rock_button_progress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/binding/locate_field_objects.h"

namespace Tessary {

void LockedRockButtonProgress::Describe(Engine::Fields<LockedRockButtonProgress>& fields) {
  fields.Field("ProgressText", &LockedRockButtonProgress::ProgressText)
      .Field("UnlockProgressBar", &LockedRockButtonProgress::UnlockProgressBar);
}

void LockedRockButtonProgress::Initialize() {
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  SetProgress(0);
}

void LockedRockButtonProgress::SetProgress(float value) {
  if (Engine::Text* text = ProgressText.Get())
    text->SetText(fmt::format("{}%", static_cast<int>(std::trunc(value * 100.0F))));
  if (Engine::RectTransform* bar = UnlockProgressBar.Get()) {
    Engine::Vector3 scale = bar->LocalScale();
    // The bar never reaches past its frame; the text still tells a value past 100.
    scale.y = std::clamp(value, 0.0F, 1.0F);
    bar->SetLocalScale(scale);
  }
}

}  // namespace Tessary

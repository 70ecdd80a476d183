#include "ui/create/indexed_coloring_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/binding/locate_field_objects.h"

namespace Tessary {

void IndexedColoringProgressBar::Describe(Engine::Fields<IndexedColoringProgressBar>& fields) {
  fields.Field("BarMask", &IndexedColoringProgressBar::BarMask)
      .Field("ProgressNumber", &IndexedColoringProgressBar::ProgressNumber)
      .Field("FillStepMul", &IndexedColoringProgressBar::FillStepMul)
      .Operation("SetProgress", &IndexedColoringProgressBar::SetProgress)
      .Operation("ForceProgress", &IndexedColoringProgressBar::ForceProgress);
}

void IndexedColoringProgressBar::Awake() {
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  ShowNumber();
}

float IndexedColoringProgressBar::CurrentValue() const {
  const Engine::Image* bar = BarMask.Get();
  return bar ? bar->FillAmount() : 0;
}

void IndexedColoringProgressBar::SetCurrentValue(float value) {
  if (Engine::Image* bar = BarMask.Get()) bar->SetFillAmount(value);
  ShowNumber();
}

void IndexedColoringProgressBar::SetProgress(float value) { _targetValue = value; }

void IndexedColoringProgressBar::ForceProgress(float value) {
  _targetValue = value;
  SetCurrentValue(value);
}

void IndexedColoringProgressBar::Update() {
  const float fill = CurrentValue();
  if (fill == _targetValue) return;
  const float step = std::clamp(Engine::Time::DeltaTime() * FillStepMul, 0.0F, 1.0F);
  const float next = fill + (_targetValue - fill) * step;
  // The blend only nears its target; the last hundredth of a percent is taken at once, so that the number reads
  // the painted share rather than one below it for seconds.
  SetCurrentValue(std::abs(_targetValue - next) < 1e-4F ? _targetValue : next);
}

void IndexedColoringProgressBar::ShowNumber() {
  Engine::Text* number = ProgressNumber.Get();
  if (!number) return;
  // Whole percent toward zero: 0.999 reads 99. The small allowance keeps a float a hair under a whole percent
  // (0.29F × 100 is 28.999998) from reading one lower.
  const int percent = static_cast<int>(std::trunc(static_cast<double>(CurrentValue()) * 100 + 1e-4));
  number->SetText(std::to_string(percent) + "%");
}

}  // namespace Tessary

/*
 * Moves a progress slider toward valTo a little each frame and pops markers along the way. Reset
 * lays out the stop markers and rewinds, Set changes the target, Pop walks through the stops by
 * curMarker, and Finish pops the end marker and sends the slider to 1. Finish is meant to be asked
 * repeatedly until it answers true, because the movement itself happens in Update.
 */
#include "ui/legacy/slider_easer.h"

#include <algorithm>
#include <string>

#include "engine/scene/transform.h"
#include "engine/ui/controls/slider.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/audio/audio_manager.h"

namespace Tessary {
namespace {

// Share of the remaining way the slider moves each frame.
constexpr float EaseStep = 0.1F;
// The value from which an eased finish counts as arrived.
constexpr float FinishedValue = 0.995F;

}  // namespace

void SlideMarker::Describe(Engine::Fields<SlideMarker>& fields) {
  fields.Field("End", &SlideMarker::End)
      .Field("done", &SlideMarker::done)
      .Operation("Pop", &SlideMarker::Pop)
      .Operation("showEnd", &SlideMarker::showEnd)
      .Operation("Reset", &SlideMarker::Reset);
}

void SlideMarker::Awake() {
  if (!End) End = GameUtils::DeepChild(GetObject(), "End");
  ready = true;
}

// The `done` guard keeps the sound from repeating when Finish calls this again and again.
void SlideMarker::Pop() {
  if (done) return;
  done = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->Play("IngredientDone");
}

void SlideMarker::showEnd(bool shown) {
  if (Engine::Object* end = End.Get()) end->SetActive(shown);
}

void SliderEaser::Describe(Engine::Fields<SliderEaser>& fields) {
  fields.Field("slider", &SliderEaser::slider)
      .Field("EndMarker", &SliderEaser::EndMarker)
      .Field("StartPosition", &SliderEaser::StartPosition)
      .Field("EndPosition", &SliderEaser::EndPosition)
      .Field("valTo", &SliderEaser::valTo)
      .Operation("Reset", &SliderEaser::Reset)
      .Operation("Pop", &SliderEaser::Pop);
}

// `ready` makes a second call return at once, so the bindings and the starting value are settled a
// single time.
void SliderEaser::Awake() {
  if (ready) return;
  ready = true;
  GetObject().SetActive(true);
  if (!slider) slider = GetObject().GetComponentInChildren<Engine::Slider>(/*includeInactive=*/true);
  if (!EndMarker) EndMarker = GameUtils::DeepChild<SlideMarker>(GetTransform(), "EndMarker");
  if (!StartPosition) StartPosition = GameUtils::DeepChild(GetTransform(), "StartPosition");
  if (!EndPosition) EndPosition = GameUtils::DeepChild(GetTransform(), "EndPosition");
  if (SlideMarker* end = EndMarker.Get()) end->showEnd(true);
  if (Engine::Slider* bar = slider.Get()) {
    // With no target yet, the slider's own value becomes the target and Update leaves it where it
    // is. A target given through Set before the slider was bound is applied now.
    if (valTo == NotSet)
      valTo = bar->Value();
    else
      bar->SetValue(valTo);
  }
}

// The step is a share of what remains, so it shrinks: from 0 toward 1 the values run 0.1, 0.19,
// 0.271. The target is approached but not hit exactly, which is why Finish tests against
// FinishedValue; from 0 that takes 51 frames.
void SliderEaser::Update() {
  Engine::Slider* bar = slider.Get();
  if (!bar || valTo == NotSet) return;
  bar->SetValue(bar->Value() + (valTo - bar->Value()) * EaseStep);
}

void SliderEaser::Set(float val, bool ease) {
  valTo = val;
  if (Engine::Slider* bar = slider.Get(); bar && !ease) bar->SetValue(val);
}

// Stops count from 1 while `markers` counts from 0. A marker still alive is armed and shown again;
// an empty entry gets a new copy in the same position, so the order of `markers` stays the order
// along the bar.
void SliderEaser::Reset(int stops) {
  Set(0, /*ease=*/false);
  SlideMarker* end = EndMarker.Get();
  if (end) end->Reset();
  for (int stop = 1; stop <= stops; ++stop) {
    const auto index = static_cast<std::size_t>(stop - 1);
    SlideMarker* marker = index < markers.size() ? markers[index].Get() : nullptr;
    if (marker) {
      marker->Reset();
      marker->GetObject().SetActive(true);
    } else if (end && slider) {
      Engine::Object& copy = Engine::Object::Instantiate(end->GetObject(), &slider->GetTransform());
      copy.SetName("StopMarker" + std::to_string(stop));
      marker = copy.GetComponent<SlideMarker>();
      marker->Reset();
      if (index < markers.size())
        markers[index] = marker;
      else
        markers.emplace_back(marker);
    }
    if (!marker) continue;
    // A stop is copied from the end marker, so the end look has to be switched off.
    marker->showEnd(false);
    Place(marker->GetTransform(), stop, stops);
  }
  // Hides markers left from a longer run: after Reset(4), Reset(2) switches off the entries 2 and
  // 3. The clamp matters because a negative count cast to an unsigned type would become huge and
  // hide none.
  for (std::size_t surplus = static_cast<std::size_t>(std::max(stops, 0)); surplus < markers.size(); ++surplus)
    if (SlideMarker* marker = markers[surplus].Get()) marker->GetObject().SetActive(false);
  curMarker = 0;
}

// Dividing by stops + 1 keeps the stops clear of both ends: three stops between x = 100 and x =
// 500 land on 200, 300 and 400. y and z are unchanged.
void SliderEaser::Place(Engine::Transform& marker, int stop, int stops) const {
  if (!StartPosition || !EndPosition) return;
  const float start = StartPosition->Position().x;
  const float end = EndPosition->Position().x;
  Engine::Vector3 position = marker.Position();
  position.x = start + (end - start) * static_cast<float>(stop) / static_cast<float>(stops + 1);
  marker.SetPosition(position);
}

// curMarker advances even when no marker could be popped, so it counts calls. The activity check
// keeps surplus hidden markers silent.
void SliderEaser::Pop() {
  const auto index = static_cast<std::size_t>(curMarker);
  if (curMarker >= 0 && index < markers.size())
    if (SlideMarker* marker = markers[index].Get(); marker && marker->GetObject().ActiveInHierarchy()) marker->Pop();
  ++curMarker;
}

// Without an active slider the answer is true, so a caller waiting for the end is not held up.
bool SliderEaser::Finish() {
  Engine::Slider* bar = slider.Get();
  if (!bar || !bar->GetObject().ActiveInHierarchy()) return true;
  if (SlideMarker* end = EndMarker.Get()) end->Pop();
  Set(1, /*ease=*/true);
  return bar->Value() > FinishedValue;
}

}  // namespace Tessary

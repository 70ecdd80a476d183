/*
 * Runs the bar from one fill level to another over time. StartFill derives a duration from posFrom
 * and posTo and raises isFilling; from then on Update advances the timer and hands an eased value
 * to SetFill, which writes the text, the bar and pos together. Disabling the object drops a
 * running fill, and enabling it empties the bar.
 */
#include "ui/legacy/reward_box_slider.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/math/ease_func.h"
#include "game/audio/audio_manager.h"

namespace Tessary {

using Kelvorin::Extended::Common::Utilities::EaseFunc;

void RewardBoxSlider::Describe(Engine::Fields<RewardBoxSlider>& fields) {
  fields.Field("posFrom", &RewardBoxSlider::posFrom)
      .Field("posTo", &RewardBoxSlider::posTo)
      .Operation("Init", &RewardBoxSlider::Init)
      .Operation("StartFill", &RewardBoxSlider::StartFill);
}

void RewardBoxSlider::Awake() {
  PercentText = GameUtils::DeepChild<Engine::Text>(GetTransform(), "PercentText");
  BoxFill = GameUtils::DeepChild<Engine::Image>(GetTransform(), "BoxFill");
}

void RewardBoxSlider::OnEnable() { Init(); }

void RewardBoxSlider::Start() {
  if (!isInit) Init();
}

void RewardBoxSlider::OnDisable() { isFilling = false; }

void RewardBoxSlider::Init() {
  SetFill(0, false);
  isFilling = false;
  isInit = true;
}

void RewardBoxSlider::SetFill(float val, bool sfxOnChange) {
  // Halves round to even, as everywhere in the game.
  const std::string percent = std::to_string(static_cast<int>(std::nearbyint(val * 100.0F))) + "%";
  // Comparing the text keeps the sound to whole percent steps: going from 0.501 to 0.504 leaves
  // "50%" and stays silent.
  if (Engine::Text* text = PercentText.Get(); text && text->Content() != percent) {
    text->SetText(percent);
    if (sfxOnChange)
      if (AudioManager* audio = AudioManager::Instance()) audio->Play("QuestRewardTick");
  }
  if (Engine::Image* fill = BoxFill.Get()) fill->SetFillAmount(val);
  pos = val;
}

// A fill from 0.2 to 0.7 lasts 0.5 × 0.7 + 0.3 = 0.65 s.
void RewardBoxSlider::StartFill() {
  timer = 0;
  duration = (posTo - posFrom) * 0.7F + 0.3F;
  isFilling = true;
}

// Leaves posTo alone, so the target must be set before a call with `start`, which derives the
// duration from it.
bool RewardBoxSlider::InitFill(int /*stars*/, bool start, float /*factor*/) {
  posFrom = pos;
  if (start) StartFill();
  return false;
}

void RewardBoxSlider::Update() {
  if (!isFilling) return;
  timer += Engine::Time::DeltaTime();
  SetFill(Kelvorin::Extended::Common::Utilities::Eased(posFrom, posTo, timer, duration, EaseFunc::SineEaseOut), true);
  // Checked after SetFill, so the frame that reaches the duration is still drawn.
  if (timer >= duration) isFilling = false;
}

}  // namespace Tessary

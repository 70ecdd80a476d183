/*
 * Plays the unlocking of a rock button as a routine spread over several frames. `Step` waits for
 * `Jitter` to finish, pauses briefly, swaps the lock for the effect and the icon, and then waits
 * until the icon's growth tween ends. The images are held by handles that are tested again after
 * waits, because an object can be destroyed while the routine is suspended.
 */
#include "ui/menu/show_unlocking_animation.h"

#include <algorithm>

#include "data/settings/game_settings.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_manager.h"
#include "game/collections/rock_button_icon_manager.h"

namespace Tessary {
namespace {

void PlaySound(std::string_view name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(name);
}

// Without game settings the struct's own default values drive the shake.
SuggestionsUIData Settings() {
  const GameSettings* settings = GameSettings::Current();
  return settings ? settings->SuggestionsUI : SuggestionsUIData{};
}

ScaleIconAnimationData PopSettings() {
  const RockButtonIconManager* reveal = RockButtonIconManager::Instance();
  return reveal ? reveal->ScaleAnimation : ScaleIconAnimationData{};
}

}  // namespace

Engine::Routine ShowUnlockingAnimation::Step(Engine::Handle<Engine::Image> defaultIcon,
                                             Engine::Handle<Engine::Image> lockedIcon,
                                             Engine::Handle<Engine::RectTransform> unlockedEffect) {
  co_await Jitter(lockedIcon);
  co_await Engine::WaitForSeconds{0.075F};

  if (unlockedEffect) unlockedEffect->GetObject().SetActive(true);
  PlaySound("Unlock");
  if (lockedIcon) lockedIcon->GetObject().SetActive(false);
  // Without an icon the routine ends here, with the lock already hidden and the effect on.
  if (!defaultIcon) co_return;
  const ScaleIconAnimationData pop = PopSettings();
  Engine::Transform& icon = defaultIcon->GetTransform();
  // Scaled to zero before it is activated, so the icon does not flash at full size before the
  // tween starts.
  icon.SetLocalScale(Engine::Vector3(0));
  defaultIcon->GetObject().SetActive(true);
  const Engine::Handle<Engine::Transform> target(icon);
  // Both callbacks test the handle: if the icon is destroyed midway, the getter reports the end
  // scale and the setter does nothing, so the tween can run out harmlessly.
  const Engine::Tween grow =
      Engine::TweenSystem::Main()
          .To<Engine::Vector3>([target] { return target ? target->LocalScale() : Engine::Vector3(1); },
                               [target](Engine::Vector3 scale) {
                                 if (target) target->SetLocalScale(scale);
                               },
                               Engine::Vector3(1), pop.ScaleUpDuration)
          .SetEase(pop.ScaleUpEase);
  co_await Engine::WaitWhile{[grow] { return grow.IsActive(); }};
}

Engine::Routine ShowUnlockingAnimation::Jitter(Engine::Handle<Engine::Image> lockedIcon) {
  PlaySound("SuggestionJitter");
  if (!lockedIcon) co_return;
  const SuggestionsUIData settings = Settings();
  // Each jump is measured from this saved position, so the offsets do not add up and the lock can
  // be put back exactly.
  const Engine::Vector3 rest = lockedIcon->GetTransform().LocalPosition();
  const int count = std::max(settings.UnlockingJitterCount, 0);
  // A duration of 0.5 over 10 jumps gives 0.05 seconds each. A count of zero or less skips both
  // the division and the loop.
  const float step = count > 0 ? settings.UnlockingJitterDuration / static_cast<float>(count) : 0.0F;
  for (int i = 0; i < count && lockedIcon; ++i) {
    Platform::RandomSource& random = Engine::Time::Random();
    // Maps a random value to a signed factor: 0.75 becomes 0.5, which with a range of 8 moves the
    // lock by 4.
    const float rx = random.Value() * 2 - 1;
    const float ry = random.Value() * 2 - 1;
    const float range = settings.UnlockingJitterRange;
    lockedIcon->GetTransform().SetLocalPosition(rest + Engine::Vector3(rx * range, ry * range, 0));
    co_await Engine::WaitForSeconds{step};
  }
  if (lockedIcon) lockedIcon->GetTransform().SetLocalPosition(rest);
}

}  // namespace Tessary

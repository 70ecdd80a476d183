/*
 * Runs the hint finger as a single routine: `Tap` and `Swipe` both go through `Restart`, which
 * stops the running one first. Each pass places this object, fades the child image in, plays the
 * gesture by swapping sprites and fades out again. The object itself carries the position, while
 * sprite, alpha and visibility belong to the child, so `Bind` must have found the image before a
 * hint starts. `Restart` sets `tweening`, `Hide` clears it, and the loops read it after each pass.
 */
#include "ads/cross_promotion/finger_tweener.h"

#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/hierarchy_search.h"
#include "ui/shell/ui_sprites.h"

namespace {

constexpr float kFadeSeconds = 0.25F;
constexpr float kPressSeconds = 0.2F;
constexpr float kLiftSeconds = 0.4F;
constexpr float kSwipeSeconds = 0.7F;

}  // namespace

void FingerTweener::Describe(Engine::Fields<FingerTweener>& fields) {
  fields.Property<std::string>("fingerDown", &FingerTweener::FingerDownPath, &FingerTweener::SetFingerDownPath)
      .Property<std::string>("fingerNormal", &FingerTweener::FingerNormalPath, &FingerTweener::SetFingerNormalPath)
      .Field("finger", &FingerTweener::finger)
      .Operation("Hide", &FingerTweener::Hide);
}

void FingerTweener::SetFingerDownPath(const std::string& path) {
  fingerDownPath_ = path;
  // A path that loads nothing leaves an empty sprite; the path is still kept for the property's
  // getter.
  fingerDown = Tessary::UiSprites::Load(path).value_or(Engine::Sprite{});
}

void FingerTweener::SetFingerNormalPath(const std::string& path) {
  fingerNormalPath_ = path;
  fingerNormal = Tessary::UiSprites::Load(path).value_or(Engine::Sprite{});
}

void FingerTweener::Awake() {
  instance = this;
  Bind();
}

void FingerTweener::Bind() {
  using Kelvorin::Extended::Common::Extensions::FindNameChildComponent;
  rt = dynamic_cast<Engine::RectTransform*>(&GetTransform());
  // An image assigned by scene data wins; the search by name only fills an empty handle.
  if (!finger) finger = FindNameChildComponent<Engine::Image>(GetTransform(), "Finger");
  if (Engine::Image* image = finger.Get()) fingerRT = dynamic_cast<Engine::RectTransform*>(&image->GetTransform());
}

void FingerTweener::Tap(Engine::Vector2 position, bool loop) { Restart(TapCR(position, loop)); }

void FingerTweener::Swipe(Engine::Vector2 from, Engine::Vector2 to, bool loop) { Restart(SwipeCR(from, to, loop)); }

void FingerTweener::Hide() {
  tweening = false;
  // Stopped before the tweens are killed, because the routine waits on those tweens and would take
  // their end as its cue to go on.
  StopRoutine(running_);
  Engine::TweenSystem::Main().KillAll();
  if (Engine::Image* image = finger.Get()) image->GetObject().SetActive(false);
}

void FingerTweener::Restart(Engine::Routine routine) {
  StopRoutine(running_);
  tweening = true;
  running_ = StartRoutine(std::move(routine));
}

bool FingerTweener::Shown() const {
  const Engine::Image* image = finger.Get();
  return image && image->GetObject().ActiveSelf();
}

void FingerTweener::ShowAt(const Engine::Sprite& sprite, Engine::Vector2 position) {
  Engine::Image& image = *finger;
  image.GetObject().SetActive(true);
  image.SetSprite(sprite);
  // Only x and y move; z is kept so the finger stays at its depth.
  const Engine::Vector3 place = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({position, place.z});
}

Engine::Routine FingerTweener::TapCR(Engine::Vector2 position, bool loop) {
  // The body runs at least once, so a hint without `loop` is one pass: 0.25 + 0.2 + 0.4 + 0.25 =
  // 1.1 s plus frame waits.
  do {
    ShowAt(fingerNormal, position);
    co_await FadeCR(1);
    // A `Hide` during the fade has deactivated the image, so the tap ends here.
    if (!Shown()) co_return;
    co_await Engine::WaitForNextFrame{};
    finger->SetSprite(fingerDown);
    co_await Engine::WaitForSeconds{kPressSeconds};
    finger->SetSprite(fingerNormal);
    co_await Engine::WaitForSeconds{kLiftSeconds};
    co_await FadeCR(0);
  } while (tweening && loop);
}

Engine::Routine FingerTweener::SwipeCR(Engine::Vector2 from, Engine::Vector2 to, bool loop) {
  do {
    ShowAt(fingerNormal, from);
    co_await FadeCR(1);
    finger->SetSprite(fingerDown);
    // The tween's callbacks hold a handle instead of `this`, so they can tell when the object is
    // gone.
    Engine::Handle<Engine::Transform> self(&GetTransform());
    const float depth = GetTransform().LocalPosition().z;
    const Engine::Tween move =
        Engine::TweenSystem::Main()
            .To<Engine::Vector2>([self] { return self ? Engine::Vector2(self->LocalPosition()) : Engine::Vector2(0); },
                                 [self, depth](Engine::Vector2 at) {
                                   if (self) self->SetLocalPosition({at, depth});
                                 },
                                 to, kSwipeSeconds)
            .SetEase(Engine::Ease::InOutCubic)
            .SetTarget(&GetTransform());
    // Also ends when the tween is killed, not just when it arrives.
    co_await Engine::WaitUntil{[move] { return !move.IsActive(); }};
    finger->SetSprite(fingerNormal);
    co_await FadeCR(0);
  } while (tweening && loop);
}

Engine::Routine FingerTweener::FadeCR(float alpha) {
  Engine::Handle<Engine::Image> image = finger;
  const Engine::Tween fade = Engine::TweenSystem::Main()
                                 .To<float>([image] { return image ? image->Color().a : 0.0F; },
                                            [image](float value) {
                                              // Only alpha is replaced, so the image keeps its
                                              // tint; with the image gone the tween changes
                                              // nothing.
                                              if (!image) return;
                                              Engine::Color color = image->Color();
                                              color.a = value;
                                              image->SetColor(color);
                                            },
                                            alpha, kFadeSeconds)
                                 .SetTarget(image.Get());
  co_await Engine::WaitUntil{[fade] { return !fade.IsActive(); }};
}

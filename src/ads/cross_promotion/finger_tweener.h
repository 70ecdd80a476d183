#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/sprite.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

/// A hint finger on an overlay that taps at a point or swipes between two, once or over and over.
///
/// The finger is the child image "Finger". Scene data names the pictures of the released and the pressed finger by
/// resource path. Positions are local positions of this object, in its parent's space; times are game seconds.
class FingerTweener : public Engine::ComponentOf<FingerTweener> {
 public:
  static void Describe(Engine::Fields<FingerTweener>& fields);

  /// The tweener created last; null before one is created.
  static FingerTweener* Instance() { return instance.Get(); }
  static inline Engine::Handle<FingerTweener> instance;

  Engine::Sprite fingerDown;
  Engine::Sprite fingerNormal;
  Engine::Handle<Engine::Image> finger;
  Engine::Handle<Engine::RectTransform> rt;
  Engine::Handle<Engine::RectTransform> fingerRT;
  /// A hint is running.
  bool tweening = false;

  /// Fades the finger in at `position`, presses it for 0.2 s, lifts it for 0.4 s and fades it out; with `loop`
  /// again until `Hide`.
  void Tap(Engine::Vector2 position, bool loop);
  /// Fades the finger in at `from`, drags it pressed to `to` in 0.7 s and fades it out; with `loop` again until
  /// `Hide`.
  void Swipe(Engine::Vector2 from, Engine::Vector2 to, bool loop);
  /// Stops the hint and hides the finger. Kills every running tween of the game, not only the finger's.
  void Hide();

 protected:
  void Awake() override;

 private:
  const std::string& FingerDownPath() const { return fingerDownPath_; }
  void SetFingerDownPath(const std::string& path);
  const std::string& FingerNormalPath() const { return fingerNormalPath_; }
  void SetFingerNormalPath(const std::string& path);

  void Bind();
  /// Shows the finger with `sprite` at `position`.
  void ShowAt(const Engine::Sprite& sprite, Engine::Vector2 position);
  void Restart(Engine::Routine routine);
  Engine::Routine TapCR(Engine::Vector2 position, bool loop);
  Engine::Routine SwipeCR(Engine::Vector2 from, Engine::Vector2 to, bool loop);
  /// Tweens the finger's alpha to `alpha` and ends with the tween, or at once when a `Hide` killed it.
  Engine::Routine FadeCR(float alpha);
  bool Shown() const;

  std::string fingerDownPath_, fingerNormalPath_;
  Engine::RoutineHandle running_;
};

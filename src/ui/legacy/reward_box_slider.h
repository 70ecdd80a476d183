#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessary {

/// A fill bar with a percentage for the way towards a reward box. A fill eases out from `posFrom` to `posTo` in
/// 0.3 s plus 0.7 s for a whole bar, ticking as the percentage changes.
class RewardBoxSlider : public Engine::ComponentOf<RewardBoxSlider> {
 public:
  static void Describe(Engine::Fields<RewardBoxSlider>& fields);

  Engine::Handle<Engine::Text> PercentText;  // "PercentText"
  Engine::Handle<Engine::Image> BoxFill;     // "BoxFill", a filled image

  /// The fill shown now, 0 to 1.
  float pos = 0;
  float posFrom = 0;
  float posTo = 0;
  float duration = 0;
  float timer = 0;
  bool isFilling = false;
  bool isInit = false;

  /// Empties the bar and stops a fill.
  void Init();
  /// The percentage becomes the rounded `val` × 100 and "%", with the tick sound when that text changed and
  /// `sfxOnChange`; the bar fills to `val`.
  void SetFill(float val, bool sfxOnChange);
  void StartFill();
  /// Starts a fill from where the bar is when `start`; answers false. `stars` and `factor` are not used.
  bool InitFill(int stars, bool start, float factor);

  float Pos() const { return pos; }
  bool Busy() const { return isFilling; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace Tessary

#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace Engine {
class Object;
}

namespace Tessary {

class MeshAnimator;
class MeshPinchPan;
class PlonketRotator;

/// The hint point of one area: where on the reference image and on the rock's surface it lies. The baker makes
/// them; nothing at run time does.
struct AreaPoint {
  Engine::Vector2 UV{0};
  /// The area, 0..255, as in the reference image.
  int AreaIndex = 0;
  /// The whole area's size in texels of the reference image.
  int AreaSize = 0;
  /// A child of the rock placed on the surface at the point; the hint marker follows it.
  Engine::Handle<Engine::Transform> Point;

  static void Describe(Engine::RecordFields<AreaPoint>& fields);
};

/// The rock's hint points, and the move that shows one: the rock turns back to rest, grows and shifts until the
/// point lies at the centre of the view, and the hint marker shows on it. Pinch and pan are off meanwhile, and the
/// rock's animator takes over from the focused pose afterwards, so the view stays there.
///
/// Two helper objects live beside the rock for as long as it does: "<rock>_PointRoot" and its child
/// "<rock>_PointSource", which measure where the point comes to lie.
class MeshHintFocus : public Engine::ComponentOf<MeshHintFocus> {
 public:
  /// Areas up to this many texels zoom to the full pinch scale; larger ones to `LargeAreaScaleMul` of it.
  static constexpr int SmallAreaSize = 2000;
  static constexpr float LargeAreaScaleMul = 0.8F;
  /// Seconds.
  static constexpr float TurnSeconds = 0.3F;
  static constexpr float MoveSeconds = 0.5F;
  static constexpr float SettleSeconds = 0.6F;

  static void Describe(Engine::Fields<MeshHintFocus>& fields);

  std::vector<AreaPoint> AreaPoints;

  /// Once per rock object, when it is built: takes the rock's pinch-pan, animator and rotator and makes the helper
  /// objects. Returns itself.
  MeshHintFocus& Initialize();
  /// Starts the move onto `point`, with the looping or the plain marker at its end. `overrideScaleMul` replaces
  /// the area-size rule. False, changing nothing, while a move runs or for a point without its place on the rock.
  bool FocusOn(const AreaPoint& point, bool isLooping, std::optional<float> overrideScaleMul = std::nullopt);
  bool IsAnimating() const { return isAnimating_; }
  /// The helper that takes the focused point's pose; null before `Initialize`.
  Engine::Object* PointSource() const;
  /// The zoom a focus on `point` ends at: the pinch scale limit, times 0.8 for an area above 2000 texels.
  static float FocusScale(const AreaPoint& point, std::optional<float> overrideScaleMul);

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine FocusRoutine(AreaPoint point, bool isLooping, std::optional<float> overrideScaleMul);
  void EndFocus();

  Engine::Handle<Engine::Transform> _pointRoot;
  Engine::Handle<Engine::Transform> _pointSource;
  Engine::Handle<MeshPinchPan> _pinchPan;
  Engine::Handle<MeshAnimator> _animator;
  Engine::Handle<PlonketRotator> _rotator;
  bool isAnimating_ = false;
};

}  // namespace Tessary

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Engine {
class Camera;
class Canvas;
class Texture;
}  // namespace Engine

namespace Tessary {

/// The three cameras of the main scene, its children "MainCamera", "IconCamera" and "ShareCamera", and the pictures
/// made of the painted rock: the icon saved with a painting, the square picture that is shared, and the
/// screen-sized wallpaper. Only the main camera is active, except during an icon or share render. The child canvas
/// "ShareCanvas" is an overlay drawn only in share renders. No picture shows the paint-by-numbers numbers of the rock
/// on screen: each render hides them and shows them again after.
///
/// Needs a `WorldTransformManager` and a `TessaryManager` created before it. Sizes come from
/// `GameSettings::Current()->ImageRendering`. Each render costs one camera draw and one read-back.
class CamManager : public Kelvorin::SDK::SingletonComponent<CamManager> {
 public:
  /// The layers that picture renders draw.
  static inline std::vector<std::string> RenderLayers{"Default"};

  static void Describe(Engine::Fields<CamManager>& fields);

  Engine::Camera* IconCamera() const { return iconCamera_.Get(); }
  Engine::Camera* ShareCamera() const { return shareCamera_.Get(); }
  Engine::Camera* MainCamera() const { return mainCamera_.Get(); }

  /// A new RGBA texture of `IconOutputResolution`, scaled bilinearly from an icon-camera render of
  /// `IconInputResolution` under the icon lights. The caller owns it.
  std::shared_ptr<Engine::Texture> RenderIcon();
  /// A new opaque texture of `ShareImageResolution` from the share camera, with the share canvas over it and any
  /// burst replay finished first. Both arguments are ignored. On failure the normal view is restored before the
  /// failure passes on.
  std::shared_ptr<Engine::Texture> RenderShareImage(int squareSize, bool showIcons);
  /// A new opaque texture of the screen's size from the main camera; lights and cameras stay as they are.
  std::shared_ptr<Engine::Texture> RenderWallpaperImage();

  /// Icon lights, the background on the share camera, the share camera and the share canvas, scaled by the
  /// world's `RatioFactor` from their recorded scales (children added since creation keep theirs).
  void SetForShare();
  /// Undoes `SetForShare` and does not fail: parts that are missing are skipped.
  void RevertShare();
  /// Activates `camera` with its recorded field of view times `RatioFactor`, at the game state controller's height.
  void ActivateCamera(Engine::Camera& camera);
  /// The camera of the first node named `id` below this object, deactivated with its field of view recorded.
  /// NullError "failed to locate camera: id=<id>" when there is none.
  Engine::Camera& LocateCamera(const std::string& id);

 protected:
  void Awake() override;

 private:
  std::unordered_map<const Engine::Camera*, float> _sourceFieldOfView;
  Engine::Handle<Engine::Canvas> _shareCanvas;
  /// Entry 0 the share canvas's local scale, entry k + 1 that of its child k, as found at creation.
  std::vector<Engine::Vector3> _origShareCanvasScale;
  Engine::Handle<Engine::Camera> iconCamera_;
  Engine::Handle<Engine::Camera> shareCamera_;
  Engine::Handle<Engine::Camera> mainCamera_;
};

}  // namespace Tessary

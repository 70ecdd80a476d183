/*
 * Sets up three cameras and a share canvas at creation, then renders pictures by changing the
 * stage for a moment and putting it back. `ActivateCamera` relies on the field of view that
 * `LocateCamera` recorded, so each camera is located before it is activated. Icon and share
 * renders switch lights and camera and undo that on success and on failure alike, while the
 * wallpaper render uses the main camera as it stands. All three hold a `NumbersLeftOut` for the
 * length of the call.
 */
#include "painting/stage/cam_manager.h"

#include <algorithm>

#include "data/settings/game_settings.h"
#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "foundation/capture/render_to_texture.h"
#include "foundation/capture/texture_scaler.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/logging/null_guards.h"
#include "game/backgrounds/background_manager.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/rock_numbers.h"
#include "painting/stage/light_manager_extensions.h"
#include "painting/stage/lights_manager.h"
#include "painting/stage/world_transform_manager.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;

namespace {

const ImageRenderingData& ImageSettings() { return ThrowIfNull(GameSettings::Current())->ImageRendering; }

/// Keeps the paint-by-numbers numbers of the rock on screen out of a picture: hidden while it lives, shown again
/// afterwards when they were shown, also when the render fails.
class NumbersLeftOut {
 public:
  // The handle is filled only when this object did the hiding, so numbers that were already hidden
  // stay hidden afterwards.
  NumbersLeftOut() {
    const Engine::Handle<Engine::Object> rock = TessaryManager::CurrentRock();
    RockNumbers* numbers = rock ? rock->GetComponent<RockNumbers>() : nullptr;
    if (!numbers || !numbers->Shown()) return;
    numbers->SetShown(false);
    numbers_ = numbers;
  }
  // An empty handle means there is nothing to show again.
  ~NumbersLeftOut() {
    if (RockNumbers* numbers = numbers_.Get()) numbers->SetShown(true);
  }
  NumbersLeftOut(const NumbersLeftOut&) = delete;
  NumbersLeftOut& operator=(const NumbersLeftOut&) = delete;

 private:
  Engine::Handle<RockNumbers> numbers_;
};

}  // namespace

void CamManager::Describe(Engine::Fields<CamManager>&) {}

// `LocateCamera` switches each camera off, so the main camera is activated only after all three
// are found. The canvas scales are recorded here, before `SetForShare` can overwrite them.
void CamManager::Awake() {
  SingletonComponent::Awake();
  mainCamera_ = &LocateCamera("MainCamera");
  iconCamera_ = &LocateCamera("IconCamera");
  shareCamera_ = &LocateCamera("ShareCamera");
  ActivateCamera(*mainCamera_);

  _shareCanvas = ThrowIfNull(GameUtils::DeepChild<Engine::Canvas>(GetObject(), "ShareCanvas"));
  Engine::Transform& canvas = _shareCanvas->GetTransform();
  canvas.GetObject().SetActive(false);
  _origShareCanvasScale.assign(1, canvas.LocalScale());
  for (const Engine::Transform* child : canvas.Children()) _origShareCanvasScale.push_back(child->LocalScale());
}

Engine::Camera& CamManager::LocateCamera(const std::string& id) {
  Engine::Camera* camera =
      ThrowIfNull(GameUtils::DeepChild<Engine::Camera>(GetObject(), id), "failed to locate camera: id=" + id);
  camera->GetObject().SetActive(false);
  _sourceFieldOfView[camera] = camera->FieldOfView;
  return *camera;
}

void CamManager::ActivateCamera(Engine::Camera& camera) {
  camera.GetObject().SetActive(true);
  // Starts from the recorded angle, not the current one, so repeated activation does not compound:
  // a recorded 60 with factor 1.1 gives 66 each time.
  camera.FieldOfView = _sourceFieldOfView[&camera] * ThrowIfNull(WorldTransformManager::Instance())->RatioFactor();
  Engine::Transform& place = camera.GetTransform();
  const Engine::Vector3 position = place.Position();
  // Only the height follows the game state controller; x and z keep the camera's own placing.
  place.SetPosition({position.x, ThrowIfNull(TessaryManager::Instance())->GetTransform().Position().y, position.z});
}

std::shared_ptr<Engine::Texture> CamManager::RenderIcon() {
  const ImageRenderingData& settings = ImageSettings();
  LightsManager& lights = *ThrowIfNull(LightsManager::Instance());
  Engine::Camera& camera = *iconCamera_;
  std::shared_ptr<Engine::Texture> icon;
  // Declared outside the `try`, so the numbers return after the lights are restored, on the normal
  // return and on a rethrow.
  const NumbersLeftOut numbers;
  ToggleIconLights(lights);
  try {
    ActivateCamera(camera);
    icon = GameUtils::RenderToTexture(camera, settings.IconInputResolution.x, settings.IconInputResolution.y,
                                      &RenderLayers, nullptr, true);
    // Scales the rendered texture in place, so the object returned is the one the render made.
    TextureScaler::scale(*icon, settings.IconOutputResolution.x, settings.IconOutputResolution.y, false, false,
                         Engine::FilterMode::Bilinear);
  } catch (...) {
    // The same two steps as after a success, since a failed render must not leave the icon camera
    // active or the icon lights on.
    camera.GetObject().SetActive(false);
    ToggleNormalLights(lights);
    throw;
  }
  camera.GetObject().SetActive(false);
  ToggleNormalLights(lights);
  return icon;
}

// Can fail part way, when a manager or the settings are missing, so callers pair it with
// `RevertShare`, which copes with a half-made setup.
void CamManager::SetForShare() {
  const float factor = ThrowIfNull(WorldTransformManager::Instance())->RatioFactor();
  ToggleIconLights(*ThrowIfNull(LightsManager::Instance()));
  ThrowIfNull(BackgroundManager::Instance())->SwitchMode(&*shareCamera_, ImageSettings().ShareBackgroundScale);
  ActivateCamera(*shareCamera_);
  Engine::Transform& canvas = _shareCanvas->GetTransform();
  canvas.GetObject().SetActive(true);
  canvas.SetLocalScale(factor * _origShareCanvasScale[0]);
  // The smaller count guards both lists. With three children now but two recorded, min(4, 3) = 3
  // scales children 0 and 1 and leaves the third; with one child left of two, min(2, 3) = 2 scales
  // just that one.
  const size_t recorded = std::min(static_cast<size_t>(canvas.ChildCount()) + 1, _origShareCanvasScale.size());
  for (size_t k = 1; k < recorded; ++k)
    canvas.Child(static_cast<int>(k) - 1).SetLocalScale(factor * _origShareCanvasScale[k]);
}

// Looks up every part again and skips the absent ones, because it also runs inside a `catch`,
// where a second failure would hide the first. Canvas scales are left as they are: `SetForShare`
// computes them afresh from the recorded ones.
void CamManager::RevertShare() {
  if (Engine::Camera* camera = ShareCamera()) camera->GetObject().SetActive(false);
  if (Engine::Canvas* canvas = _shareCanvas.Get()) canvas->GetObject().SetActive(false);
  if (BackgroundManager* background = BackgroundManager::Instance()) background->SwitchMode(MainCamera(), 1);
  if (LightsManager* lights = LightsManager::Instance()) ToggleNormalLights(*lights);
}

std::shared_ptr<Engine::Texture> CamManager::RenderShareImage(int /*squareSize*/, bool /*showIcons*/) {
  std::shared_ptr<Engine::Texture> picture;
  const NumbersLeftOut numbers;
  try {
    // Inside the `try`, so that a setup that stops half way is reverted as well.
    SetForShare();
    // Comes before the render, so that what it changes on the rock is in the picture.
    if (MeshPainter* painter = TessaryManager::CurrentPainter()) painter->CancelBurstPaint(true);
    const Engine::Vector2Int size = ImageSettings().ShareImageResolution;
    picture = GameUtils::RenderToTexture(*shareCamera_, size.x, size.y, &RenderLayers, nullptr, false);
  } catch (...) {
    RevertShare();
    throw;
  }
  RevertShare();
  return picture;
}

std::shared_ptr<Engine::Texture> CamManager::RenderWallpaperImage() {
  // The numbers are the only thing changed here and their guard restores them, so no `catch` is
  // needed.
  const NumbersLeftOut numbers;
  return GameUtils::RenderToTexture(*mainCamera_, Engine::Screen::Width(), Engine::Screen::Height(), &RenderLayers,
                                    nullptr, false);
}

}  // namespace Tessary

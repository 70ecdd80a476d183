/*
 * Shows testers the game mode they can switch to, the device facts, the painter's textures and the
 * layout height of the current screen. The first three fill themselves in `OnEnable`, so they are
 * as fresh as the last time the panel was shown; the texture view also updates on its step
 * buttons. The layout part instead listens to the game's state changes from `Start` to `OnDestroy`
 * and applies each one a frame later.
 */
#include "tools/debug_menu/debug_panels.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/core/text.h"
#include "foundation/logging/component_logging.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/tessary_manager.h"
#include "painting/painter/painter_gpu.h"
#include "painting/stage/world_transform_manager.h"
#include "services/device/device_stand_in.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::LogMessage;
using Kelvorin::Extended::Common::Utilities::LocateFieldObjects;

namespace {

// Any mode other than paint by numbers leads to paint by numbers.
GameMode NextMode() {
  return TessaryManager::GameMode() == GameMode::PaintByNumbers ? GameMode::FreePaint : GameMode::PaintByNumbers;
}

const char* ModeName(GameMode mode) { return mode == GameMode::PaintByNumbers ? "Paint By Numbers" : "Free Paint"; }

}  // namespace

void ChangeGameModePanel::Describe(Engine::Fields<ChangeGameModePanel>& fields) {
  fields.Field("Text", &ChangeGameModePanel::Text)
      .Operation("RequestGameModeChange", &ChangeGameModePanel::RequestGameModeChange);
}

void ChangeGameModePanel::OnEnable() {
  if (!TessaryManager::Instance() || !Text) return;
  // Must be taken before `SetText` overwrites it: a text such as "Play {0}" turns into "Play Free
  // Paint", which has no placeholder left to fill at the next enable.
  if (template_.empty()) template_ = Text->Content();
  Text->SetText(Kelvorin::Format(template_, std::string(ModeName(NextMode()))));
}

void ChangeGameModePanel::RequestGameModeChange() {
  const GameMode next = NextMode();
  LogMessage(*this, "Requesting game mode change: current={0}, next={1}",
             std::string(ModeName(TessaryManager::GameMode())), std::string(ModeName(next)));
  // The mode is stored as its enum number, so reordering `GameMode` would change the meaning of
  // values already stored. The running mode is not touched here, so asking twice before it is
  // determined again stores the same value twice.
  Kelvorin::SDK::KelvorinPrefs::Set<int>("GameMode", static_cast<int>(next));
  GetObject().SetActive(false);
}

void DeviceInfoPanel::Describe(Engine::Fields<DeviceInfoPanel>& fields) {
  fields.Field("InfoText", &DeviceInfoPanel::InfoText);
}

void DeviceInfoPanel::Awake() { LocateFieldObjects::Perform(*this); }

void DeviceInfoPanel::OnEnable() {
  if (!InfoText) return;
  const auto& device = ::Services::DeviceStandIn::Instance();
  // The literal values are fixed and the same on every machine; the calls on `device` supply the
  // rest. The lines appear in the order of this list.
  const std::pair<const char*, std::string> facts[] = {
      {"Device Name", device.Name()},
      {"Device Model", device.Model()},
      {"Device Type", "Desktop"},
      {"Device UUID", device.UniqueIdentifier()},
      {"GPU ID", "0"},
      {"GPU Name", device.GraphicsDeviceName()},
      {"GPU Type", device.GraphicsDeviceType()},
      {"GPU MultiThreaded", "False"},
      {"GPU Memory Size", "0"},
      {"GPU Shader Level", "30"},
      {"GPU Tier", device.TierName()},
  };
  std::string info;
  for (const auto& [name, value] : facts) info += Kelvorin::Format("{0}: {1}", std::string(name), value) + "\n";
  InfoText->SetText(info);
}

void PaintTextureViewPanel::Describe(Engine::Fields<PaintTextureViewPanel>& fields) {
  fields.Field("CurrentView", &PaintTextureViewPanel::CurrentView)
      .Field("PreviousView", &PaintTextureViewPanel::PreviousView)
      .Field("NextView", &PaintTextureViewPanel::NextView)
      .Field("CurrentViewLabel", &PaintTextureViewPanel::CurrentViewLabel)
      .Field("ImageView_Raw", &PaintTextureViewPanel::ImageView_Raw)
      .Field("ImageView_Clone", &PaintTextureViewPanel::ImageView_Clone)
      .Operation("ChangeView", &PaintTextureViewPanel::ChangeView);
}

void PaintTextureViewPanel::Awake() {
  // Has to come first, since the buttons wired below are among the fields it fills.
  LocateFieldObjects::Perform(*this);
  if (PreviousView) PreviousView->OnClick.AddListener(*this, [this] { ChangeView(-1); });
  if (NextView) NextView->OnClick.AddListener(*this, [this] { ChangeView(1); });
}

// A step of 0 keeps the view but fetches its texture again, as the painter may have changed while
// the panel was hidden.
void PaintTextureViewPanel::OnEnable() { ChangeView(0); }

void PaintTextureViewPanel::OnDestroy() {
  if (clone_) clone_->Release();
  clone_ = nullptr;
}

void PaintTextureViewPanel::ChangeView(int step) {
  const MeshPainter* painter = TessaryManager::CurrentPainter();
  if (!painter) return;
  // The views do not wrap: from 3 a step of 1 gives 4 and nothing changes. The limit 3 is the last
  // index of `ViewNames`, so a further view needs a name, a case below and a new limit.
  const int i = CurrentView + step;
  if (i < 0 || i > 3) return;
  if (CurrentViewLabel)
    if (auto* label = CurrentViewLabel->GetObject().GetComponentInChildren<Engine::Text>(true))
      label->SetText(ViewNames[i]);

  const auto& material = painter->GetMainMaterial();
  std::shared_ptr<Engine::Texture> texture;
  std::shared_ptr<Engine::RenderTexture> renderTexture;
  // Both layers and the reference come from the material, so they show what is bound to it at this
  // moment. Without a material the texture is null and the raw image is cleared.
  switch (i) {
    case 0: texture = material ? material->GetTexture("_MainTex") : nullptr; break;
    case 1: texture = material ? material->GetTexture("_Layer2") : nullptr; break;
    case 2: renderTexture = painter->GetIntermediateTexture(); break;
    default: texture = material ? material->GetTexture("_RefTexture") : nullptr; break;
  }
  // A material texture may be the colour of one of the painter's render textures.
  for (const auto& layer : {painter->GetPaintLayer(), painter->GetIntermediateTexture()})
    if (!renderTexture && layer && texture && layer->ColorTexture() == texture) renderTexture = layer;
  // View 2 has set only the render texture so far, and the raw image takes its colour from here.
  if (renderTexture) texture = renderTexture->ColorTexture();
  if (ImageView_Raw) ImageView_Raw->SetTexture(texture);

  // Released on every change, also when no new copy follows, so a view with a plain texture leaves
  // the clone image empty.
  if (clone_) clone_->Release();
  clone_ = nullptr;
  if (renderTexture) {
    clone_ = Engine::RenderTexture::Create(renderTexture->Descriptor());
    // The engine's blit copy is the full-screen form of the unlit texture shader.
    PainterGpu::Graphics().Blit(renderTexture->ColorTexture().get(), clone_.get());
  }
  if (ImageView_Clone) ImageView_Clone->SetTexture(clone_ ? clone_->ColorTexture() : nullptr);
  CurrentView = i;
}

void UpdateByStateTop::Describe(Engine::Fields<UpdateByStateTop>& fields) {
  fields.Field("Targets", &UpdateByStateTop::Targets);
}

void UpdateByStateTop::Start() {
  own_ = GetComponent<Engine::RectTransform>();
  // The markers are read once. Without the manager they stay empty, and later state changes then
  // leave the targets as they are.
  if (const WorldTransformManager* world = WorldTransformManager::Instance()) {
    menuTop_ = world->MainMenu.Top;
    createTop_ = world->CreatePaintByNumbers.Top;
    playTop_ = world->PlayAreaShare.Top;
  }
  if (TessaryManager* game = TessaryManager::Instance())
    game->StateChanged.AddListener(this, &UpdateByStateTop::HandleStateChanged);
}

void UpdateByStateTop::OnDestroy() {
  // Looked up again, because the manager may already be gone when this component is destroyed.
  if (TessaryManager* game = TessaryManager::Instance())
    game->StateChanged.RemoveListener(this, &UpdateByStateTop::HandleStateChanged);
}

// Two changes in quick succession start two routines; each removes the copy it finds, so at most
// one copy remains.
void UpdateByStateTop::HandleStateChanged(GameState state) { StartRoutine(ApplyNextFrame(state)); }

Engine::Routine UpdateByStateTop::ApplyNextFrame(GameState state) {
  co_await Engine::WaitForNextFrame{};
  // Happens before the state is examined, so a state without a marker also loses the old copy.
  if (Engine::Object* previous = copy_.Get()) Engine::Object::Destroy(*previous);
  copy_ = nullptr;
  Engine::RectTransform* marker = nullptr;
  switch (state) {
    case GameState::Off:
    case GameState::Tabs: marker = menuTop_.Get(); break;
    case GameState::Create:
    case GameState::Edit: marker = createTop_.Get(); break;
    case GameState::Play: marker = playTop_.Get(); break;
    // The gacha and quest screens have no marker: the targets keep their last height.
    default: break;
  }
  if (!marker || !own_) co_return;
  // The copy sits at the marker's place but below this component's object. Its anchored position
  // therefore expresses the marker's height in this object's own layout, which the marker itself,
  // under another parent, could not give.
  Engine::Object& copy = Engine::Object::Instantiate(marker->GetObject(), &own_->GetTransform());
  copy.GetTransform().SetPosition(marker->GetTransform().Position());
  copy.GetTransform().SetRotation(marker->GetTransform().Rotation());
  copy_ = &copy;
  auto* rect = copy.GetComponent<Engine::RectTransform>();
  if (!rect) co_return;
  // The position is read right below, so the layout has to be up to date now and not at the next
  // layout pass.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  // Each target keeps its width and takes the copy's anchored y, sign included: a width of 300 and
  // a y of -120 give a size delta of (300, -120). Empty targets are skipped.
  for (const auto& target : Targets)
    if (Engine::RectTransform* rectTarget = target.Get())
      rectTarget->SetSizeDelta({rectTarget->SizeDelta().x, rect->AnchoredPosition().y});
}

}  // namespace Tessary

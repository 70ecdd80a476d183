// What an ad changes on screen and in the ears: the banner's margin and the layout around it, the music while a
// full-screen ad plays, and the busy overlay's tap.
#include <cmath>

#include "ads/ad_manager.h"
#include "ads/policy/tessary_ads_helper.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/canvas_utils.h"
#include "foundation/collections/screen_utils.h"
#include "game/audio/music_manager.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

// Canvas units of extra room between the banner and the interface.
constexpr int BannerMarginUnits = 12;

}  // namespace

int TessaryAdsHelper::BannerHeightMargin(int screenWidth, float referenceWidth) {
  if (!(referenceWidth > 0)) return 0;
  return static_cast<int>(std::trunc(static_cast<float>(screenWidth) * BannerMarginUnits / referenceWidth));
}

int TessaryAdsHelper::GetBannerHeightMargin() {
  Engine::Transform* canvas = Kelvorin::SDK::Utilities::CanvasUtils::GetCanvas();
  const Engine::CanvasScaler* scaler = canvas ? canvas->GetComponent<Engine::CanvasScaler>() : nullptr;
  if (!scaler) return 0;
  return BannerHeightMargin(Kelvorin::SDK::Utilities::ScreenUtils::ScreenWidth(), scaler->ReferenceResolution().x);
}

void TessaryAdsHelper::OnBannerViewUpdate() { StartRoutine(BannerViewUpdateRoutine()); }

Engine::Routine TessaryAdsHelper::BannerViewUpdateRoutine() {
  PlonketUI::ResizePanels();
  if (TessaryUI* ui = TessaryUI::Instance(); ui && ui->BannerPlace)
    ui->BannerPlace->GetObject().SetActive(AdManager::BannerHeightBottom() > 0);
  co_await Engine::WaitForNextFrame{};
  if (FingerPanel* finger = PlonketUI::FingerPanel.Get()) finger->BannerUpdated();
}

std::string TessaryAdsHelper::CurrentMusicTrackId() {
  const MusicManager* music = MusicManager::Instance();
  std::string id = music ? music->CurrentSourceId() : "";
  return id.empty() ? std::string(NoMusicTrackId) : id;
}

void TessaryAdsHelper::FadeMusicTrack(std::string_view nextTrackId) {
  MusicManager* music = MusicManager::Instance();
  if (!music) return;
  if (!nextTrackId.empty()) {
    music->VolumeMul = 1;
    return;
  }
  // An ad whose show failed inside the call has already ended and brought the music back: it stays.
  const AdManager* ads = AdManager::Instance();
  if (ads && ads->IsPlayingAd()) music->VolumeMul = 0;
}

void TessaryAdsHelper::SetBusyPanelButtonAction(std::function<void()> onClick) {
  Engine::Object* busy = PlonketUI::BusyPanel.Get();
  Engine::Button* button = busy ? busy->GetComponent<Engine::Button>() : nullptr;
  if (!button) return;
  button->OnClick.RemoveAllListeners();
  if (onClick) button->OnClick.AddListener(std::move(onClick));
}

}  // namespace Tessary

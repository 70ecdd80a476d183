/*
 * Shows the rendered picture of a rock and offers to share it, save it to the gallery or set it as
 * wallpaper. Show starts OpeningRoutine, which renders and writes the picture unless _image still
 * holds one, then fades the panel in. Saving encodes that cached picture, while the wallpaper has
 * a render of its own in _wallpaperImg. Both wait some frames, look at a permission and hand PNG
 * bytes to a device client, whose answer arrives by callback. A path that raises the busy overlay
 * also has to lower it, on failure too.
 */
#include "ui/share/share_image_panel.h"

#include <fmt/core.h>

#include "ads/ad_manager.h"
#include "data/rocks/rock_data.h"
#include "data/storage/persistent_data.h"
#include "engine/core/failure.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/app/app_id.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/legacy/game_utils_scene.h"
#include "game/app/app_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "game/tessary_manager.h"
#include "painting/morph/mesh_morpher.h"
#include "platform/image_codec.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"
#include "services/app/tessary_analytics.h"
#include "services/clients/gallery_client.h"
#include "services/clients/permissions_client.h"
#include "services/clients/wallpaper_client.h"
#include "services/runtime/service_hub.h"
#include "ui/notifications/notification_panel.h"
#include "ui/notifications/store_page.h"
#include "ui/share/check_platform_defined.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {
namespace {

using Components::Managers::AppManagerAnalytics;

void Toast(std::string_view text) { NotificationPanel::ShowNotification(UiTexts::Get(text)); }

/// The picture as PNG bytes. Throws when it has no pixels to read or cannot be encoded.
std::string PngOf(const Engine::Texture& picture) {
  if (!picture.HasPixels()) throw Engine::InvalidOperationError("the picture has no pixels to encode");
  std::string png = Platform::EncodePng({picture.Width(), picture.Height(), picture.GetImageBytes()});
  // The encoder signals failure with an empty result.
  if (png.empty()) throw Engine::GeneralError("the picture could not be encoded");
  return png;
}

void SetAlpha(Engine::RawImage* image, float alpha) {
  if (!image) return;
  Engine::Color color = image->Color();
  color.a = alpha;
  image->SetColor(color);
}

// The player sees a fixed text; `message` goes to analytics.
void ReportWallpaperFailure(std::string_view message) {
  Toast("Unable To Set Wallpaper On Device.");
  TessaryAnalytics::SendError("Wallpaper", message);
}

}  // namespace

void ShareImagePanel::Describe(Engine::Fields<ShareImagePanel>& fields) {
  fields.Field("ShareImage", &ShareImagePanel::ShareImage)
      .Field("ShareButtons", &ShareImagePanel::ShareButtons)
      .Field("ShareImageBG", &ShareImagePanel::ShareImageBG)
      .Field("Header", &ShareImagePanel::Header)
      .Field("WallpaperButton", &ShareImagePanel::WallpaperButton)
      .Field("SaveButton", &ShareImagePanel::SaveButton)
      .Operation("Show", &ShareImagePanel::Show)
      .Operation("Close", &ShareImagePanel::Close)
      .Operation("OnShare", &ShareImagePanel::OnShare)
      .Operation("OnSave", &ShareImagePanel::OnSave)
      .Operation("OnSetWallpaper", &ShareImagePanel::OnSetWallpaper);
}

void ShareImagePanel::Awake() { Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this); }

// Joins the id, the date and a time on a 12-hour clock, padded with zeros. Hour 15 gives 15 % 12 =
// 3 and prints "03"; hours 0 and 12 both leave remainder 0 and print "12".
std::string ShareImagePanel::GalleryName(std::string_view rockId, const Kelvorin::DateTime& local) {
  const Platform::CivilTime time = local.Civil();
  const int hour = time.Hour % 12 == 0 ? 12 : time.Hour % 12;
  return fmt::format("{}-{:04}{:02}{:02}-{:02}{:02}{:02}", rockId, time.Year, time.Month, time.Day, hour, time.Minute,
                     time.Second);
}

std::string ShareImagePanel::ShareMessage() {
  const auto ids = Kelvorin::SDK::GameApp::Data::AppId::Instance();
  return UiTexts::Get("Created with the Tessary app. Download here: ") + (ids ? StorePage::Address(*ids) : "");
}

bool ShareImagePanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void ShareImagePanel::SetIsActive(bool active) {
  // Stops a fade or a save still waiting for its frames. Permission callbacks are not routines and
  // can still arrive, which is why they reach the panel through a handle.
  if (!active) StopAllRoutines();
  GetObject().SetActive(active);
}

void ShareImagePanel::Show() {
  SetIsActive(true);
  if (Engine::Text* header = Header.Get()) header->SetText(UiTexts::Get("Share Image"));
  if (Engine::Transform* buttons = ShareButtons.Get())
    for (Engine::Button* button : buttons->GetObject().GetComponentsInChildren<Engine::Button>())
      if (button->GetObject().Name().find("ShareBtn") != std::string::npos) button->GetObject().SetActive(true);
  // Save and SetDeviceWallpaper switch their buttons off, so an opening has to make them usable
  // again.
  if (Engine::Button* wallpaper = WallpaperButton.Get()) {
    wallpaper->GetObject().SetActive(CheckPlatformDefined::IsAndroid());
    wallpaper->SetInteractable(CheckPlatformDefined::IsAndroid());
  }
  if (Engine::Button* save = SaveButton.Get()) {
    save->GetObject().SetActive(true);
    save->SetInteractable(true);
  }
  StartRoutine(OpeningRoutine());
}

std::shared_ptr<Engine::Texture> ShareImagePanel::Render(RockOriginRenderingMode mode) {
  std::shared_ptr<Engine::Texture> picture;
  // `Renderer`, when set, replaces the game's rendering. Otherwise the manager fills `picture`
  // through the reference, and with no manager it stays null and throws below, so callers get a
  // picture or an exception.
  if (Renderer)
    picture = Renderer(mode);
  else if (TessaryManager* manager = TessaryManager::Instance())
    manager->RenderRockOnOrigin(picture, mode);
  if (!picture) throw Engine::NullError("no picture of the rock was rendered");
  return picture;
}

// Throws at the step that fails and then leaves _image as it was. InitShare comes before
// GetShareImagePath, because it passes the file name to the app manager.
void ShareImagePanel::PrepareShareImage() {
  AppManager* app = AppManager::Instance();
  if (!app) throw Engine::NullError("there is no app manager to share with");
  std::shared_ptr<Engine::Texture> picture = Render(RockOriginRenderingMode::Share);
  app->InitShare(std::string(ShareFileName), "SharePlonketImage", ShareMessage(), "");
  const std::string path = app->GetShareImagePath();
  // PngOf runs as the call's argument, so a picture that cannot be encoded throws before the write
  // begins.
  if (const Platform::IoStatus written = GetPersistentDataFileInfo::Files().WriteFileDurably(path, PngOf(*picture));
      !written)
    throw Engine::GeneralError(written.Describe());
  Platform::Log::Info("Share image saved to: " + path);
  // Cached only now: a picture that never reached the file must not stand in for the next opening's.
  _image = std::move(picture);
}

Engine::Routine ShareImagePanel::OpeningRoutine() {
  if (Engine::CanvasGroup* backdrop = ShareImageBG.Get()) backdrop->SetAlpha(0);
  SetAlpha(ShareImage.Get(), 0);
  PlonketUI::BusyPanelShow(false);
  if (MeshMorpher* morpher = TessaryManager::CurrentMorpher()) morpher->Reset();
  co_await Engine::WaitForNextFrame{};

  // A picture kept from an earlier opening skips the render and the file write; after Clean both
  // are done again.
  if (!_image) {
    std::string failure;
    try {
      PrepareShareImage();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    // PrepareShareImage assigns _image as its last step, so an empty one means that some step
    // failed.
    if (!_image) {
      PlonketUI::BusyPanelHide();
      Toast("Unable to share. Check if device storage is full.");
      AppManagerAnalytics::AnalyticsEvent("Error",
                                          Services::AnalyticsData{{"type", "ShareImage"}, {"message", failure}});
      SetIsActive(false);
      co_return;
    }
  }
  if (Engine::RawImage* image = ShareImage.Get()) image->SetTexture(_image);
  co_await Engine::WaitForNextFrame{};

  SetAlpha(ShareImage.Get(), 1);
  if (const float ratio = GameUtils::ScreenRatio(); ratio > 0.6F)
    if (Engine::Transform* buttons = ShareButtons.Get()) {
      // Shrinks the buttons for screen ratios above 0.6, starting from full size there so that the
      // scale does not jump: a ratio of 0.75 gives 1 - 1.5 * 0.15 = 0.775.
      const float factor = 1 - 1.5F * (ratio - 0.6F);
      buttons->SetLocalScale({factor, factor, factor});
    }
  PlonketUI::BusyPanelHide();
  float fade = 0;
  if (Engine::CanvasGroup* backdrop = ShareImageBG.Get()) backdrop->SetAlpha(0);
  while (true) {
    // Adds up frame times: a sum of 0.1 gives alpha 0.2. The first frame past 0.5 sets full alpha,
    // reports the opening and ends, so a fade stopped early reports nothing.
    co_await Engine::WaitForNextFrame{};
    fade += Engine::Time::DeltaTime();
    Engine::CanvasGroup* backdrop = ShareImageBG.Get();
    if (fade <= 0.5F) {
      if (backdrop) backdrop->SetAlpha(fade / 0.5F);
      continue;
    }
    if (backdrop) backdrop->SetAlpha(1);
    AppManagerAnalytics::AnalyticsEvent("OpenSharePanel");
    co_return;
  }
}

void ShareImagePanel::Close() {
  SetIsActive(false);
  PlonketUI::BusyPanelShow(true);
  AdManager* ads = AdManager::Instance();
  // An ad is asked for when more than one opening has been counted: a count of 1 fails the first
  // test, and ShowIfAvailable is not called. If an ad shows, its callback lowers the overlay;
  // otherwise the next line does.
  const bool adShown = AppManagerAnalytics::GetEventCount("OpenSharePanel") > 1 && ads &&
                       ads->ShowIfAvailable(AdFlow::ShareDone, [] { PlonketUI::BusyPanelHide(); });
  if (!adShown) PlonketUI::BusyPanelHide();
}

void ShareImagePanel::OnShare(const std::string& shareType) {
  if (AppManager* app = AppManager::Instance()) app->OnShareRecording(shareType);
}

// Lets go of both pictures. The next opening then renders afresh, and OnSetWallpaper accepts a
// request again.
void ShareImagePanel::Clean() {
  _image = nullptr;
  _wallpaperImg = nullptr;
}

// Saving to the gallery.

void ShareImagePanel::OnSave() {
  TessaryAnalytics::SendSaveImage();
  StartRoutine(SaveRoutine());
}

Engine::Routine ShareImagePanel::SaveRoutine() {
  Platform::Log::Info("Starting image saving process");
  PlonketUI::BusyPanelShow(true);
  // Two frames give the overlay time to appear before the encoding in Save holds up the thread.
  co_await Engine::WaitForNextFrame{};
  co_await Engine::WaitForNextFrame{};
  Services::PermissionsClient& permissions = Services::ServiceHub::Current().Permissions();
  const int apiLevel = permissions.ApiLevel();
  // Permission is asked for at API levels 23 to 30 when it is not yet held: level 22 or 31 goes
  // straight to Save, while level 29 without the permission goes on to the request.
  if (apiLevel < 23 || apiLevel > 30 || permissions.HasUserAuthorizedPermission(WriteStoragePermission)) {
    // The save ends the busy overlay when the gallery answers.
    Save();
    co_return;
  }
  const Engine::Handle<ShareImagePanel> self(this);
  // The answer may come after the panel is destroyed. Then nothing is saved, but the overlay still
  // has to go.
  permissions.RequestUserPermission(std::string(WriteStoragePermission), [self](bool granted) {
    if (ShareImagePanel* panel = self.Get())
      panel->OnSavePermission(granted);
    else
      PlonketUI::BusyPanelHide();
  });
}

void ShareImagePanel::OnSavePermission(bool granted) {
  Platform::Log::Info("Handling permission response for image save request");
  PlonketUI::BusyPanelHide();
  if (!granted) {
    Toast("Unable To Save Image");
    return;
  }
  Save();
}

void ShareImagePanel::Save() {
  // Prevents a second save from the same opening; Show makes the button usable again.
  if (Engine::Button* save = SaveButton.Get()) save->SetInteractable(false);
  const auto& selection = RockCollectionManager::CurrentSelection();
  const std::string rock = selection && selection->Rock ? selection->Rock->PrefabId() : std::string();
  const std::string name = GalleryName(rock, Kelvorin::DateTime::Now());
  Platform::Log::Info("SavingImage: filename=" + name);
  // The one ending for both an early failure and the gallery's answer. It captures nothing, so it
  // does not depend on the panel still being there.
  const auto finish = [](const Services::PictureOutcome& outcome) {
    if (outcome.Saved) {
      Toast("Image Saved To Gallery");
    } else {
      Toast("Unable To Save Image On Device.");
      TessaryAnalytics::SendException("image-save", Engine::GeneralError(outcome.Message));
    }
    PlonketUI::BusyPanelHide();
  };
  std::string png;
  try {
    if (!_image) throw Engine::InvalidOperationError("there is no share picture to save");
    png = PngOf(*_image);
  } catch (const std::exception& error) {
    finish({.Saved = false, .Path = {}, .Message = error.what()});
    return;
  }
  Services::ServiceHub::Current().Gallery().SavePng(std::move(png), name, std::string(Album), finish);
}

// Setting the wallpaper.

void ShareImagePanel::OnSetWallpaper() {
  Platform::Log::Info("Handling user wallpaper request");
  // A held picture marks a request already made, so further clicks are ignored until Clean drops
  // it.
  if (_wallpaperImg) return;
  try {
    _wallpaperImg = Render(RockOriginRenderingMode::Wallpaper);
  } catch (const std::exception& error) {
    Toast("Unable to set Wallpaper. Check if device storage is full.");
    TessaryAnalytics::SendException("Wallpaper", error);
    PlonketUI::BusyPanelHide();
    return;
  }
  StartRoutine(WallpaperRoutine());
  TessaryAnalytics::SendWallpaperSet();
}

Engine::Routine ShareImagePanel::WallpaperRoutine() {
  Platform::Log::Info("Starting wallpaper setting process");
  PlonketUI::BusyPanelShow(true);
  co_await Engine::WaitForNextFrame{};
  co_await Engine::WaitForNextFrame{};
  Services::PermissionsClient& permissions = Services::ServiceHub::Current().Permissions();
  if (permissions.HasUserAuthorizedPermission(SetWallpaperPermission)) {
    co_await Engine::WaitForNextFrame{};
    co_await Engine::WaitForNextFrame{};
    // The busy overlay goes when the device answers.
    SetDeviceWallpaper();
    co_return;
  }
  const Engine::Handle<ShareImagePanel> self(this);
  permissions.RequestUserPermission(std::string(SetWallpaperPermission), [self](bool granted) {
    if (ShareImagePanel* panel = self.Get())
      panel->OnWallpaperPermission(granted);
    else
      PlonketUI::BusyPanelHide();
  });
}

void ShareImagePanel::OnWallpaperPermission(bool granted) {
  Platform::Log::Info("Handling permission response for wallpaper request");
  if (!granted) {
    PlonketUI::BusyPanelHide();
    Toast("Unable To Set Wallpaper. Check your Permissions.");
    TessaryAnalytics::SendError("Wallpaper", "No permission, on grant.");
    return;
  }
  SetDeviceWallpaper();
}

void ShareImagePanel::SetDeviceWallpaper() {
  Platform::Log::Info("Setting device wallpaper");
  if (Engine::Button* wallpaper = WallpaperButton.Get()) wallpaper->SetInteractable(false);
  std::string png;
  try {
    if (!_wallpaperImg) throw Engine::InvalidOperationError("there is no wallpaper picture to set");
    png = PngOf(*_wallpaperImg);
  } catch (const std::exception& error) {
    ReportWallpaperFailure(error.what());
    // The device is not asked on this path and no answer will come, so the overlay is lowered
    // here.
    PlonketUI::BusyPanelHide();
    return;
  }
  // Captures nothing, so a late answer does not touch the panel. The cases break out to the shared
  // BusyPanelHide, and a new state has to do the same or the overlay stays up.
  Services::ServiceHub::Current().Wallpaper().SetPng(std::move(png), [](const Services::WallpaperAnswer& answer) {
    switch (answer.Result) {
      case Services::WallpaperAnswer::State::Set: Toast("Wallpaper Set"); break;
      case Services::WallpaperAnswer::State::Unsupported:
        ReportWallpaperFailure(Services::WallpaperClient::UnsupportedMessage);
        break;
      case Services::WallpaperAnswer::State::Cancelled:
        ReportWallpaperFailure("Unable To Set Wallpaper. Check your Permissions.");
        break;
      case Services::WallpaperAnswer::State::Failed: ReportWallpaperFailure(answer.Message); break;
    }
    PlonketUI::BusyPanelHide();
  });
}

}  // namespace Tessary

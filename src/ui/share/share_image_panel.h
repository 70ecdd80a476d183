#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/core/date_time.h"

namespace Engine {
class Button;
class CanvasGroup;
class RawImage;
class Text;
class Texture;
class Transform;
}  // namespace Engine

namespace Tessary {

enum class RockOriginRenderingMode;

/// The panel that shares, saves or sets a finished painting as the wallpaper, from the play view.
///
/// Opening renders the share picture, writes it as "share.png" in the data folder and prepares the share; within one
/// play view both pictures are rendered at most once (`Clean` empties them when a play view starts). Saving puts the
/// share picture into the gallery's album "Tessary", once per opening. The wallpaper is a screen-sized render. Every
/// outcome reaches the player as a toast. Hiding the panel stops its routines at once; answers of the device that
/// come later still end the busy overlay.
class ShareImagePanel : public Engine::ComponentOf<ShareImagePanel> {
 public:
  static constexpr std::string_view ShareFileName = "share.png";
  static constexpr std::string_view Album = "Tessary";
  static constexpr std::string_view WriteStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
  static constexpr std::string_view SetWallpaperPermission = "android.permission.SET_WALLPAPER";

  static void Describe(Engine::Fields<ShareImagePanel>& fields);

  // Bound by child name when the panel is created.
  Engine::Handle<Engine::RawImage> ShareImage;
  /// Parent of the share-target buttons, those whose name contains "ShareBtn".
  Engine::Handle<Engine::Transform> ShareButtons;
  Engine::Handle<Engine::CanvasGroup> ShareImageBG;
  Engine::Handle<Engine::Text> Header;
  Engine::Handle<Engine::Button> WallpaperButton;
  Engine::Handle<Engine::Button> SaveButton;

  /// Renders the current rock for a picture; tests put a fake here. Empty uses the game state controller's render.
  static inline std::function<std::shared_ptr<Engine::Texture>(RockOriginRenderingMode)> Renderer;

  /// "<rock>-yyyyMMdd-hhmmss" of `local`, the hour on the 12-hour clock without a day-half mark.
  static std::string GalleryName(std::string_view rockId, const Kelvorin::DateTime& local);
  /// "Created with the Tessary app. Download here: " and the game's store page.
  static std::string ShareMessage();

  bool IsActive() const;
  /// Hiding also stops every routine of the panel.
  void SetIsActive(bool active);

  /// Opens the panel and fades the picture in, rendering and writing it first when this play view has none yet.
  void Show();
  /// Closes the panel; from the second panel ever opened on, the share-done ad may follow.
  void Close();
  /// A share-target button: hands `shareType` to the share sheet.
  void OnShare(const std::string& shareType);
  void OnSave();
  void OnSetWallpaper();
  /// Forgets both pictures.
  void Clean();

  const std::shared_ptr<Engine::Texture>& CachedShareImage() const { return _image; }
  const std::shared_ptr<Engine::Texture>& CachedWallpaperImage() const { return _wallpaperImg; }

 protected:
  void Awake() override;

 private:
  Engine::Routine OpeningRoutine();
  Engine::Routine SaveRoutine();
  Engine::Routine WallpaperRoutine();
  /// Renders, encodes and writes the share picture, and caches it only once it is written.
  void PrepareShareImage();
  void OnSavePermission(bool granted);
  void OnWallpaperPermission(bool granted);
  void Save();
  void SetDeviceWallpaper();
  std::shared_ptr<Engine::Texture> Render(RockOriginRenderingMode mode);

  std::shared_ptr<Engine::Texture> _image;
  std::shared_ptr<Engine::Texture> _wallpaperImg;
};

}  // namespace Tessary

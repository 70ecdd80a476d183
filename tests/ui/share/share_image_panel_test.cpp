// The share panel over a picture of known pixels: what reaches the share file, the gallery and the wallpaper, and
// what the player is told when a step fails.
#include "ui/share/share_image_panel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/storage/persistent_data.h"
#include "engine/assets/assets.h"
#include "engine/render/components/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_reader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "game/tessary_manager.h"
#include "platform/image_codec.h"
#include "platform/settings_store.h"
#include "services/app/app_manager_analytics.h"
#include "services/runtime/service_hub.h"
#include "support/fake_device_clients.h"
#include "support/gl_test_context.h"
#include "support/scratch_folder.h"
#include "ui/notifications/notification_panel.h"
#include "ui/screen_fixture.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

using Components::Managers::AppManagerAnalytics;
using Engine::Object;

// Red, green, blue and alpha. The colour channels differ from one another, so swapped channels
// would fail the comparison, and PNG is lossless, so the tests can ask for exact equality.
constexpr std::uint8_t kRock[4] = {200, 90, 60, 255};
constexpr std::uint8_t kBackground[4] = {120, 170, 200, 255};

/// A picture of `width` x `height`: the background, with the rock as a block over its middle third.
std::shared_ptr<Engine::Texture> Picture(int width, int height) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Integer division sets the block's edges, and the upper ones are excluded: 30 x 30 has rock
      // at 10 to 19 both ways, 18 x 32 at x 6 to 11 and y 10 to 20. The centre pixel is rock in
      // both sizes.
      const bool rock = x >= width / 3 && x < 2 * width / 3 && y >= height / 3 && y < 2 * height / 3;
      pixels.insert(pixels.end(), rock ? kRock : kBackground, (rock ? kRock : kBackground) + 4);
    }
  return Engine::Texture::FromImage(width, height, pixels);
}

/// The shipped share panel, toast and busy overlay over a stored-settings file and a data folder of their own, an
/// app manager to prepare the share, and the device's gallery, wallpaper and permissions as fakes. Each render hands
/// out a new picture: 30 x 30 to share, 18 x 32 for the wallpaper.
class SharePanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    UseShippedContent();
    Engine::Assets::SetLoader<Engine::Texture>([](const std::string&) { return std::shared_ptr<Engine::Texture>(); });
    // Moves the user's data folder into the scratch folder before anything asks for the share
    // file's path; the 1 overwrites a value that is already set.
    setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    files.CreateFolders(ShareFile().parent_path());
    store = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json");
    Kelvorin::SDK::KelvorinPrefs::UseStore(store.get());
    // The data folder and the settings store work through the same `files` object, so a fault
    // injected there reaches both.
    GetPersistentDataFileInfo::Use(&files, folder / "data");
    Services::ServiceHub& hub = Services::ServiceHub::Install(Services::ServiceFolders::Below(folder.Path()));
    // The fakes are in the hub before the app manager and the panel are created.
    gallery = Install<FakeGallery, Services::GalleryClient>(hub);
    wallpaper = Install<FakeWallpaper, Services::WallpaperClient>(hub);
    permissions = Install<FakePermissions, Services::PermissionsClient>(hub);
    // Keeps whole lines of every level, unlike the sink of ScreenTest that this one replaces.
    Platform::Log::SetSink([this](Platform::Log::Level, std::string_view line) { lines.emplace_back(line); });

    Object::Create("App").AddComponent<AppManager>();
    Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
    toast = &Engine::SceneReader::ReadTemplate("templates/ui/toast", &canvas);
    toast->GetComponent<NotificationPanel>()->Init();
    PlonketUI::BusyPanel = &Engine::SceneReader::ReadTemplate("templates/ui/busy_overlay", &canvas);
    PlonketUI::BusyPanelHide();
    panel =
        Engine::SceneReader::ReadTemplate("templates/ui/share_image_panel", &canvas).GetComponent<ShareImagePanel>();
    // Starts closed, so that a test's first `Show` is a real opening.
    panel->SetIsActive(false);
    // Stands in for the rendering of the rock and records each call, so the size of `renders`
    // tells whether a picture was made anew or reused. Any mode other than Share gets the
    // wallpaper's size.
    ShareImagePanel::Renderer = [this](RockOriginRenderingMode mode) {
      renders.push_back(mode);
      return mode == RockOriginRenderingMode::Share ? Picture(30, 30) : Picture(18, 32);
    };
  }
  // The statics are cleared first, as they hold a lambda that captures this fixture and pointers
  // to objects of its scene. The hub and the settings store stay installed until the base's
  // teardown is done, and the fakes' pointers end with the hub's reset.
  void TearDown() override {
    ShareImagePanel::Renderer = {};
    PlonketUI::BusyPanel = nullptr;
    NotificationPanel::panel = nullptr;
    GetPersistentDataFileInfo::Use(nullptr, {});
    ScreenTest::TearDown();
    Services::ServiceHub::Reset();
    Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
    unsetenv("XDG_DATA_HOME");
  }

  // Hands the fake to the hub under its client interface and returns a bare pointer for the test
  // to steer it. The pointer is taken before the move, which leaves `fake` empty, and is valid as
  // long as the hub keeps the client.
  template <class Fake, class Client>
  static Fake* Install(Services::ServiceHub& hub) {
    auto fake = std::make_unique<Fake>();
    Fake* kept = fake.get();
    hub.Install(std::unique_ptr<Client>(std::move(fake)));
    return kept;
  }

  /// Opens the panel and lets the opening run to its end.
  void Open() {
    panel->Show();
    // 64 frames of 1/64 s.
    Advance(1);
  }
  std::string Toast() const { return GameUtils::DeepChild<Engine::Text>(*toast, "Message")->Content(); }
  bool Busy() const { return PlonketUI::BusyPanel->ActiveSelf(); }
  // The space after the name makes it match as a whole, so "SaveImage" does not match a longer
  // name that begins with it. `lines` is not emptied during a test, so this covers everything
  // since SetUp.
  bool Sent(std::string_view event) const {
    for (const std::string& line : lines)
      if (line.starts_with("Sent an Analytics Event: " + std::string(event) + " ")) return true;
    return false;
  }
  Engine::Button& Button(const char* name) const {
    return *GameUtils::DeepChild<Engine::Button>(panel->GetObject(), name);
  }
  // Has to agree with the folder given as XDG_DATA_HOME in SetUp, where the app manager writes the
  // picture.
  std::filesystem::path ShareFile() const { return folder / "xdg" / "tessary" / "share.png"; }

  /// Expects PNG bytes of a `width` x `height` picture with the rock in its middle and the background at its corners.
  static void ExpectPicture(const std::string& png, int width, int height) {
    // The size is asserted before any pixel is read, which keeps the indices in range. A failed
    // assertion leaves only this function; the calling test goes on.
    const Platform::Image image = Platform::DecodeImage(png);
    ASSERT_EQ(image.Width, width);
    ASSERT_EQ(image.Height, height);
    const auto pixel = [&](int x, int y) {
      // Rows follow one another with four bytes a pixel: (15, 15) in a 30 x 30 picture starts at
      // (15 * 30 + 15) * 4 = 1860.
      const std::uint8_t* at = &image.Pixels[(static_cast<size_t>(y) * width + x) * 4];
      return std::vector<std::uint8_t>(at, at + 4);
    };
    EXPECT_EQ(pixel(width / 2, height / 2), std::vector<std::uint8_t>(kRock, kRock + 4));
    for (auto [x, y] : {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
      EXPECT_EQ(pixel(x, y), std::vector<std::uint8_t>(kBackground, kBackground + 4)) << x << "," << y;
  }

  // Declared first, so the context exists before the members below and is destroyed after them.
  TestSupport::GlTestContext gl;
  ScratchFolder folder;
  Platform::FileSystem files;
  std::unique_ptr<Platform::SettingsStore> store;
  FakeGallery* gallery = nullptr;
  FakeWallpaper* wallpaper = nullptr;
  FakePermissions* permissions = nullptr;
  Object* toast = nullptr;
  ShareImagePanel* panel = nullptr;
  std::vector<RockOriginRenderingMode> renders;
  std::vector<std::string> lines;
};

TEST_F(SharePanelTest, OpeningWritesTheSharePictureOncePerPlayViewAndFadesItIn) {
  Open();
  ASSERT_TRUE(panel->IsActive());
  EXPECT_EQ(GameUtils::DeepChild<Engine::Text>(panel->GetObject(), "Header")->Content(), "Share Image");
  ExpectPicture(files.ReadFile(ShareFile()).Value, 30, 30);
  EXPECT_EQ(AppManager::Instance()->GetShareImagePath(), ShareFile().string());
  // The panel shows the very texture it caches, not a second copy.
  EXPECT_EQ(panel->ShareImage->Texture(), panel->CachedShareImage());
  EXPECT_FLOAT_EQ(panel->ShareImageBG->Alpha(), 1);
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(Sent("OpenSharePanel"));

  // With the file gone, its absence after the next opening proves that nothing was written again.
  files.Remove(ShareFile());
  panel->Close();
  Open();
  EXPECT_EQ(renders.size(), 1U) << "the same play view keeps its picture";
  EXPECT_FALSE(files.Exists(ShareFile())) << "and writes no file again";
  // Ends the play view: the cached picture is dropped, so the next opening renders and writes once
  // more.
  panel->Clean();
  panel->Close();
  Open();
  EXPECT_EQ(renders.size(), 2U) << "a new play view renders again";
  EXPECT_TRUE(files.Exists(ShareFile()));
}

TEST_F(SharePanelTest, APictureThatWasNotWrittenIsNotKeptSoTheNextOpeningWritesItsOwn) {
  // Every write through `files` fails from the first call on, until the faults are cleared.
  files.InjectFault({.Operation = Platform::FileOperation::Write, .FromCall = 1, .Once = false});
  Open();
  EXPECT_FALSE(panel->IsActive()) << "the panel closes";
  EXPECT_EQ(Toast(), "Unable to share. Check if device storage is full.");
  EXPECT_TRUE(Sent("Error")) << "reported as ShareImage";
  EXPECT_FALSE(Busy());
  // A cached picture would make the next opening skip the write, and there would be no file to
  // share.
  EXPECT_EQ(panel->CachedShareImage(), nullptr);

  files.ClearFaults();
  Open();
  // The failed opening rendered too, so the second render belongs to this one.
  EXPECT_EQ(renders.size(), 2U);
  ExpectPicture(files.ReadFile(ShareFile()).Value, 30, 30);
}

TEST_F(SharePanelTest, SavingHandsTheSharePictureToTheAlbumOncePerOpening) {
  Open();
  Button("SaveButton").Press();
  // Seven frames, the first multiple of 1/64 s that reaches 0.1 s, give the work started by the
  // press time to get to the gallery.
  Advance(0.1);
  ASSERT_EQ(gallery->saves.size(), 1U);
  EXPECT_EQ(gallery->saves[0].Png, files.ReadFile(ShareFile()).Value);
  EXPECT_EQ(gallery->saves[0].Album, "Tessary");
  EXPECT_TRUE(Busy()) << "until the gallery answers";
  EXPECT_FALSE(Button("SaveButton").Interactable());
  // The fake answers only when told to, which lets the lines above look at the panel while the
  // save is still pending.
  gallery->Answer({.Saved = true, .Path = "/pictures/Tessary/a.png", .Message = {}});
  EXPECT_EQ(Toast(), "Image Saved To Gallery");
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(Sent("SaveImage"));

  panel->Close();
  Open();
  EXPECT_TRUE(Button("SaveButton").Interactable()) << "each opening may save once";
  Button("SaveButton").Press();
  Advance(0.1);
  gallery->Answer({.Saved = false, .Path = {}, .Message = "No space left on device"});
  EXPECT_EQ(Toast(), "Unable To Save Image On Device.");
  EXPECT_FALSE(Busy());
  // A failed save uses up the opening's one attempt as well; only a refused permission leaves the
  // button on.
  EXPECT_FALSE(Button("SaveButton").Interactable());
}

TEST_F(SharePanelTest, BetweenApiLevels23And30SavingWaitsForTheStoragePermission) {
  struct Case {
    int apiLevel;
    bool asked;
  };
  // Both sides of each limit: 22 and 31 save at once, 23 and 30 ask first and hand nothing to the
  // gallery before the answer.
  for (const Case c : {Case{22, false}, Case{23, true}, Case{30, true}, Case{31, false}}) {
    SCOPED_TRACE(c.apiLevel);
    permissions->apiLevel = c.apiLevel;
    // The fakes keep their records across cases, so they are emptied before each count.
    permissions->asked.clear();
    gallery->saves.clear();
    panel->Close();
    Open();
    Button("SaveButton").Press();
    Advance(0.1);
    EXPECT_EQ(permissions->asked.size(), c.asked ? 1U : 0U);
    EXPECT_EQ(gallery->saves.size(), c.asked ? 0U : 1U);
    gallery->Answer({.Saved = true, .Path = {}, .Message = {}});
  }

  permissions->apiLevel = 29;
  permissions->asked.clear();
  gallery->saves.clear();
  panel->Close();
  Open();
  Button("SaveButton").Press();
  Advance(0.1);
  permissions->Answer(false);
  EXPECT_EQ(Toast(), "Unable To Save Image");
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(Button("SaveButton").Interactable()) << "a refusal leaves the button on";
  // The refusal left the button on, so a second press asks again, and the grant then lets one save
  // through.
  Button("SaveButton").Press();
  Advance(0.1);
  permissions->Answer(true);
  EXPECT_EQ(gallery->saves.size(), 1U);
}

TEST_F(SharePanelTest, TheWallpaperIsRenderedOncePerPlayViewAndHandedToTheDevice) {
  Open();
  // Granted beforehand, so the press leads to the wallpaper request without an answer from the
  // test.
  permissions->granted.insert(std::string(ShareImagePanel::SetWallpaperPermission));
  Button("WallpaperButton").Press();
  Advance(0.1);
  ASSERT_EQ(wallpaper->requests.size(), 1U);
  // 18 x 32 is the size the renderer gives for the wallpaper, so the share picture was not reused.
  ExpectPicture(wallpaper->requests[0].Png, 18, 32);
  EXPECT_FALSE(Button("WallpaperButton").Interactable());
  wallpaper->Answer({.Result = Services::WallpaperAnswer::State::Set, .Message = {}});
  EXPECT_EQ(Toast(), "Wallpaper Set");
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(Sent("SetWallpaper"));

  panel->Close();
  Open();
  Button("WallpaperButton").Press();
  Advance(0.1);
  EXPECT_EQ(wallpaper->requests.size(), 1U) << "a second request in the same play view does nothing";
}

TEST_F(SharePanelTest, WallpaperFailuresEachTellThePlayer) {
  struct Case {
    const char* what;
    bool grant;
    Services::WallpaperAnswer answer;
    const char* toast;
    bool buttonOn;
  };
  using State = Services::WallpaperAnswer::State;
  // Only the refusal leaves the button on. Its answer stays empty because no request gets as far
  // as the wallpaper client.
  const Case cases[] = {
      {"refused", false, {}, "Unable To Set Wallpaper. Check your Permissions.", true},
      {"unsupported", true, {State::Unsupported, "no portal"}, "Unable To Set Wallpaper On Device.", false},
      {"failed", true, {State::Failed, "portal error"}, "Unable To Set Wallpaper On Device.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A play view allows one wallpaper request, so each case needs a new one.
    panel->Clean();
    panel->Close();
    Open();
    // Without earlier grants the panel has to ask, and the case's own answer decides.
    permissions->granted.clear();
    Button("WallpaperButton").Press();
    Advance(0.1);
    permissions->Answer(c.grant);
    if (c.grant) wallpaper->Answer(c.answer);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(Button("WallpaperButton").Interactable(), c.buttonOn);
  }
}

TEST_F(SharePanelTest, FromTheSecondPanelEverClosingMayShowTheShareDoneAd) {
  // With no ad manager no ad can show: the close must end the busy overlay at once in both cases.
  Open();
  // The counts confirm that the first close happens after one opening and the second after two.
  EXPECT_EQ(AppManagerAnalytics::GetEventCount("OpenSharePanel"), 1);
  panel->Close();
  EXPECT_FALSE(Busy());
  Open();
  EXPECT_EQ(AppManagerAnalytics::GetEventCount("OpenSharePanel"), 2);
  panel->Close();
  EXPECT_FALSE(Busy());
}

TEST_F(SharePanelTest, ShareButtonsShrinkOnWideScreens) {
  Object::Create("Main Camera").AddComponent<Engine::Camera>().IsMain = true;
  struct Case {
    int width, height;
    float scale;
  };
  // Width over height is 0.5 in the first case, which keeps full size, and 0.75 in the second,
  // which shrinks the buttons to 0.775.
  for (const Case c : {Case{500, 1000, 1}, Case{750, 1000, 0.775F}}) {
    SetScreen(c.width, c.height);
    // Back to full size, so the scale of the case before cannot pass for this one's. The panel is
    // then opened anew, as the scale is expected after an opening.
    panel->ShareButtons->SetLocalScale({1, 1, 1});
    panel->Close();
    Open();
    EXPECT_NEAR(panel->ShareButtons->LocalScale().x, c.scale, 1e-5) << c.width;
  }
}

// Hours run from 01 to 12 with no mark for the half of the day: 1 and 13 both give 01, and
// midnight gives 12. Two saves of one rock twelve hours apart on the same day can therefore get
// the same name.
TEST(GalleryName, UsesTheTwelveHourClockWithoutADayHalf) {
  using Kelvorin::DateTime;
  const auto at = [](int hour) { return DateTime::FromCivil(2024, 3, 9, hour, 0, 0, Kelvorin::DateTimeKind::Local); };
  EXPECT_EQ(ShareImagePanel::GalleryName("Owl", at(1)), "Owl-20240309-010000");
  EXPECT_EQ(ShareImagePanel::GalleryName("Owl", at(13)), "Owl-20240309-010000");
  EXPECT_EQ(ShareImagePanel::GalleryName("Owl", at(0)), "Owl-20240309-120000");
}

}  // namespace
}  // namespace Tessary::Testing

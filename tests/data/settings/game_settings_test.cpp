/*
 * Checks the game's settings from four sides: the shipped asset, a default-constructed
 * GameSettings, values that remote switches override on a device, and the screen-shape structs
 * that pick numbers by aspect ratio. The first four tests run on DataTest and steer the settings
 * through process-wide state: the RemoteInt hook, the editor flag and the stored prefs. Because
 * that state outlives a single call, the order of statements inside a test matters. The
 * screen-shape test needs no fixture, as it works on plain structs filled in on the spot.
 */
#include <gmock/gmock.h>

#include "data/data_fixture.h"
#include "data/settings/game_settings.h"
#include "data/settings/screen_shape_data.h"
#include "foundation/hooks/device_services.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Tessary::Testing {
namespace {

class GameSettingsTest : public DataTest {
 protected:
  // Replaces the whole hook, so keys given in an earlier call are gone after the next one. The
  // lambda holds its own copy of the map and may outlive this call. A key that is not listed
  // yields the caller's fallback. The transparent std::less<> lets find take the string_view
  // without building a string.
  void RemoteInts(std::map<std::string, int, std::less<>> values) {
    DataHooks::Installed().RemoteInt = [values](std::string_view key, int fallback) {
      const auto found = values.find(key);
      return found == values.end() ? fallback : found->second;
    };
  }
};

TEST_F(GameSettingsTest, ShippedAssetReadsWithEveryPlaceholderNamed) {
  const auto settings = GameSettings::LoadShipped();
  EXPECT_FLOAT_EQ(settings->MainMenu.ParallaxFactor, 0.03F);
  EXPECT_EQ(settings->PaintedByNumbersUI.ButtonAnimationEase, Engine::Ease::InSine);
  EXPECT_EQ(settings->ImageRendering.IconOutputResolution, Engine::Vector2Int(256, 265));
  EXPECT_EQ(settings->MeshPainting.TouchSpiralSize, 5);
  const std::pair<const std::shared_ptr<CreateElementPlonketColor>&, const char*> slots[] = {
      {settings->GetEmptyColor(GameMode::PaintByNumbers), "EMPTY"},
      {settings->GetEmptyColor(GameMode::FreePaint), "EMPTY"},
      {settings->GetUnpaintedColor(GameMode::FreePaint, RockColorType::Special), "UNPAINTED_SPECIAL"},
      {settings->GetUnpaintedColor(GameMode::PaintByNumbers, RockColorType::Dark), "UNPAINTED_DARK"},
      {settings->GetIndexedUnpaintedSelectedColor(RockColorType::Light), "UNPAINTED_SELECTED"},
      {settings->GetIndexedUnpaintedSelectedColor(RockColorType::Dark), "UNPAINTED_DARK_SELECTED"},
  };
  // Both game modes are expected to give the name EMPTY, while the unpainted colours have names of
  // their own per rock type. The null check is an ASSERT because the next lines dereference the
  // pointer.
  for (const auto& [color, name] : slots) {
    ASSERT_NE(color, nullptr) << name;
    EXPECT_EQ(color->Name(), name);
    EXPECT_EQ(color->smoothnessMode, ColorSmoothnessMode::Transparency) << name;
  }
  // Compares pointers, not colour contents: the two modes must hand out separate objects for the
  // same rock type.
  EXPECT_NE(settings->GetUnpaintedColor(GameMode::PaintByNumbers, RockColorType::Dark),
            settings->GetUnpaintedColor(GameMode::FreePaint, RockColorType::Dark));
}

TEST_F(GameSettingsTest, DefaultSlotsEachHoldTheirOwnBuiltInColour) {
  const GameSettings settings;
  EXPECT_NE(settings.IndexedUnpaintedColor.Source, settings.FreeModeUnpaintedColor.Source);
  EXPECT_EQ(settings.IndexedModeEmptyColor.Source->color, (Engine::Color{0.5F, 0.5F, 0.5F, 1}));
  EXPECT_FLOAT_EQ(settings.IndexedModeEmptyColor.Source->smoothness, 0);
  EXPECT_FLOAT_EQ(settings.FreeModeUnpaintedDarkColor.Source->smoothness, 0.15F);
  EXPECT_EQ(settings.CreateAreaUI.ResetZoomShow, ResetZoomShowType::OnlyOnZoomed);
  // A value that matches no rock type, used to reach the error branch of each getter.
  const auto outside = static_cast<RockColorType>(3);
  // Returns the text of the Engine::Failure that the call throws. A call that does not throw gives
  // an empty string, which then fails the comparison with the expected message.
  auto message = [&](auto call) {
    try {
      call();
    } catch (const Engine::Failure& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_EQ(message([&] { settings.GetIndexedUnpaintedColor(outside); }), "Exception in color type 3");
  EXPECT_EQ(message([&] { settings.GetIndexedUnpaintedSelectedColor(outside); }),
            "Exception in GetIndexedUnpaintedSelectedColor, color type 3");
  EXPECT_EQ(message([&] { settings.GetUnpaintedColor(GameMode::FreePaint, outside); }),
            "Exception in GetUnpaintedColor, color type 3");
}

TEST_F(GameSettingsTest, DeviceFollowsRemoteSwitchesAndTheEditorItsAsset) {
  GameSettings settings;
  // Outside the editor this field does not decide the answer. IsPaintingSoundEnabled returns true
  // and also sets the field back to true, so the getter has a side effect, checked last in this
  // group.
  settings.MeshPainting.TapPaintSoundEnabled = false;
  EXPECT_EQ(settings.CreateAreaUI.GetResetZoomShowType(), ResetZoomShowType::Always);
  EXPECT_TRUE(settings.CreateAreaUI.CheckIndexedColoringProgressBarEnabled());
  EXPECT_TRUE(settings.MeshPainting.IsPaintingSoundEnabled());
  EXPECT_TRUE(settings.MeshPainting.TapPaintSoundEnabled);

  RemoteInts({{"PBN_ProgressBarType", 0}, {"ZoomButtonType", 0}});
  EXPECT_FALSE(settings.CreateAreaUI.CheckIndexedColoringProgressBarEnabled());
  EXPECT_EQ(settings.CreateAreaUI.GetResetZoomShowType(), ResetZoomShowType::Disabled);
  // ZoomButtonType is no longer answered from here on. The 7 shows that the progress bar is not
  // tied to the value 1; of the two values tried, only 0 turns it off.
  RemoteInts({{"PBN_ProgressBarType", 7}});
  EXPECT_TRUE(settings.CreateAreaUI.CheckIndexedColoringProgressBarEnabled());

  // In the editor the object's own fields count: the reset-zoom type is the default OnlyOnZoomed,
  // and the sound switch keeps the false written on the next line.
  Kelvorin::EditorMode::SetInsideEditor(true);
  settings.MeshPainting.TapPaintSoundEnabled = false;
  EXPECT_EQ(settings.CreateAreaUI.GetResetZoomShowType(), ResetZoomShowType::OnlyOnZoomed);
  EXPECT_FALSE(settings.MeshPainting.IsPaintingSoundEnabled());
  // The flag is global, so it must be put back or later tests would run as if in the editor.
  Kelvorin::EditorMode::SetInsideEditor(false);
}

TEST_F(GameSettingsTest, LockedPlaceIsFixedOnItsFirstRead) {
  RemoteInts({{"LockedRockLocation", 3}});
  // The remote 3 comes out as 2, one less than the value sent. This first read also stores the
  // result, so the 6 sent next changes nothing.
  EXPECT_EQ(GameSettings::GetLockedRockLocation(), 2);
  RemoteInts({{"LockedRockLocation", 6}});
  EXPECT_EQ(GameSettings::GetLockedRockLocation(), 2);
  // Only deleting the stored value makes the place be worked out again. With the hook removed as
  // well, the result is the built-in 4.
  Kelvorin::SDK::KelvorinPrefs::DeleteValue("LockedRockLocation");
  DataHooks::Installed().RemoteInt = nullptr;
  EXPECT_EQ(GameSettings::GetLockedRockLocation(), 4);
}

TEST(ScreenShapes, BandsByAspectRatio) {
  const WorldOffsetData offset{
      .PhoneMul = 10, .PhoneMod = 1, .WideScreenMul = 20, .WideScreenMod = 2, .Tablet = 3, .Iphone4 = 4};
  const WorldOffsetAdScaleData scale{
      .Phone = 0.5F, .Wide = 0.6F, .TabletFreePaint = 0.7F, .TabletIndexedColoring = 0.8F, .Iphone4 = 0.9F};
  const WorldOffsetPlayAreaModData playArea{.Phone = 5, .Wide = 6, .Tablet = 7, .Iphone4 = 8};
  struct Case {
    float Aspect;
    float Offset, Scale, PlayArea;
  };
  // The ratios sit on both sides of the band edges: 0.54 is still phone and 0.55 is wide, 0.6 and
  // 0.7 take the Iphone4 values, and 0.75 is tablet. Phone and wide offsets fit Mod + Mul *
  // (aspect - 0.5), so 0.54 gives 1 + 10 * 0.04 = 1.4 and 0.55 gives 2 + 20 * 0.05 = 3, while 0.4
  // stays at the bare Mod of 1. The wide 3 equals the tablet offset, but the scale and play-area
  // columns tell the two bands apart.
  const Case cases[] = {{0.4F, 1, 0.5F, 5}, {0.54F, 1.4F, 0.5F, 5}, {0.55F, 3, 0.6F, 6},
                        {0.6F, 4, 0.9F, 8}, {0.7F, 4, 0.9F, 8},     {0.75F, 3, 0.7F, 7}};
  for (const Case& c : cases) {
    EXPECT_NEAR(offset.CalculateOffset(c.Aspect), c.Offset, 1e-5F) << c.Aspect;
    EXPECT_FLOAT_EQ(scale.CalculateMultiplier(c.Aspect, 0, GameMode::FreePaint), c.Scale) << c.Aspect;
    // With 1 as the second argument the multiplier is 1 in all the bands tried, so the table's
    // scales apply to 0 only.
    EXPECT_FLOAT_EQ(scale.CalculateMultiplier(c.Aspect, 1, GameMode::FreePaint), 1) << c.Aspect;
    EXPECT_FLOAT_EQ(playArea.CalculateOffset(c.Aspect), c.PlayArea) << c.Aspect;
  }
  // The tablet scale also depends on the game mode: the same ratio gave 0.7 for FreePaint above.
  EXPECT_FLOAT_EQ(scale.CalculateMultiplier(0.75F, 0, GameMode::PaintByNumbers), 0.8F);
}

}  // namespace
}  // namespace Tessary::Testing

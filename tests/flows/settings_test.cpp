// The settings panel, played by taps: every switch and the language choice outlive a restart.
#include "flows/flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

class SettingsFlowTest : public FlowTest {
 protected:
  void OpenSettings() {
    Do("tap SettingsButton");
    Do("until AboutPanel/Card 5");
    // The panel fades in.
    Do("frames 30");
  }
  void CloseSettings() {
    Do("tap AboutPanel/CloseBtn");
    Do("frames 20");
    EXPECT_FALSE(Shown("AboutPanel"));
  }
  /// Whether the switch of the row shows on; fails the test when it shows neither or both.
  bool SwitchOn(const std::string& row, const std::string& on = "On", const std::string& off = "Off") {
    const bool shownOn = Shown("AboutPanel/" + row + "/Switch/" + on);
    const bool shownOff = Shown("AboutPanel/" + row + "/Switch/" + off);
    EXPECT_NE(shownOn, shownOff) << row;
    return shownOn;
  }
  bool AdsOn() { return SwitchOn("PersonalizedAdsButton", "PersonalizedAdsImageOn", "PersonalizedAdsImageOff"); }
  std::string Text(const std::string& path) {
    const Json nodes = Find(path);
    return nodes.empty() ? std::string() : nodes[0].value("text", "");
  }
};

TEST_F(SettingsFlowTest, EverySettingChangedInThePanelOutlivesARestart) {
  // A device that vibrates, so that its switch shows; the ad network still fills no ads.
  SetServices({{"ads", {{"fill", false}}}, {"device", {{"haptics", true}}}});
  Launch();
  OpenSettings();
  const char* rows[] = {"SoundEffects", "Music", "Vibrations"};
  for (const char* row : rows) EXPECT_TRUE(SwitchOn(row)) << row << " starts on";
  const bool ads = AdsOn();
  EXPECT_EQ(Text("AboutPanel/Title"), "Settings");

  for (const char* row : rows) {
    Do(std::string("tap AboutPanel/") + row);
    Do("frames 2");
    EXPECT_FALSE(SwitchOn(row)) << row << " switched off";
  }
  Do("tap AboutPanel/PersonalizedAdsButton");
  Do("frames 2");
  EXPECT_EQ(AdsOn(), !ads);
  Do("tap AboutPanel/German");
  Do("frames 2");
  EXPECT_EQ(Text("AboutPanel/Title"), "Einstellungen");
  CloseSettings();
  EXPECT_EQ(Text("RockCollectionMenu/Header/Subtitle"), "Such dir einen Stein aus und bemale ihn");

  Restart();
  EXPECT_EQ(Text("RockCollectionMenu/Header/Subtitle"), "Such dir einen Stein aus und bemale ihn");
  OpenSettings();
  for (const char* row : rows) EXPECT_FALSE(SwitchOn(row)) << row << " stays off";
  EXPECT_EQ(AdsOn(), !ads);
  EXPECT_EQ(Text("AboutPanel/Title"), "Einstellungen");

  // And back: each switch turns on again and English returns, also after a restart.
  for (const char* row : rows) Do(std::string("tap AboutPanel/") + row);
  Do("tap AboutPanel/English");
  Do("frames 2");
  CloseSettings();
  Restart();
  OpenSettings();
  for (const char* row : rows) EXPECT_TRUE(SwitchOn(row)) << row << " on again";
  EXPECT_EQ(Text("AboutPanel/Title"), "Settings");
  CloseSettings();
}

}  // namespace
}  // namespace Flows

#pragma once

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_fixture.h"
#include "ads/cross_promotion/cross_promo_ads.h"
#include "ads/cross_promotion/cross_promo_campaigns.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/enum_names.h"
#include "engine/time/time.h"
#include "foundation/hooks/device_services.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "platform/temporary_folder.h"

namespace Tessary::Testing {

/// A device on which some of the maker's games are installed.
class InstalledGames final : public Kelvorin::DeviceServices {
 public:
  std::vector<std::string> Packages;
  std::vector<std::string> InstalledPackages() const override { return Packages; }
};

/// Every draw the same fraction of its range; 0 draws the bottom of the range.
class FixedDraw final : public Platform::RandomSource {
 public:
  explicit FixedDraw(double fraction) : bits_(fraction >= 1 ? ~std::uint64_t{0} : std::uint64_t(fraction * 0x1.0p64)) {}
  std::uint64_t NextBits() override { return bits_; }

 private:
  std::uint64_t bits_;
};

/// The ad fixture with the cross-promotion's content: the shipped campaign, and creatives a test adds for others in
/// a folder of its own. Pictures load as missing (no GL here); addresses handed to the system opener are caught.
class CrossPromoTest : public AdsTest {
 protected:
  CrossPromoTest() {
    Engine::Assets::AddRoot(content.Path());
    Engine::Assets::SetLoader<Engine::Texture>([](const std::string&) { return std::shared_ptr<Engine::Texture>(); });
    Kelvorin::DeviceServices::Install(&device);
    Platform::Desktop::DivertTo([this](std::string_view call, std::string_view value) {
      if (call == "openUrl") opened.emplace_back(value);
    });
  }
  ~CrossPromoTest() override {
    CrossPromoCampaigns::Reset();
    CrossPromoAds::Reset();
    Platform::Desktop::DivertTo({});
    Kelvorin::DeviceServices::Install(nullptr);
    Engine::Time::SetRandom(nullptr);
    Engine::Assets::Reset();
  }

  /// Empty files named `names` in the campaign's folder of that kind ("Images", "Banners", ...).
  void Creatives(CrossCampaign campaign, const std::string& kind, std::initializer_list<const char*> names) {
    const auto folder = content.Path() / "CrossPromotion" / Engine::EnumName(campaign) / kind;
    std::filesystem::create_directories(folder);
    for (const char* name : names) std::ofstream(folder / name).put('\n');
  }
  /// Trammit and Quabble with two pictures and a banner each, beside the shipped Vandrel.
  void ThreeCampaigns() {
    for (const CrossCampaign campaign : {CrossCampaign::Trammit, CrossCampaign::Quabble}) {
      Creatives(campaign, "Images", {"01-first.png", "02-second.png"});
      Creatives(campaign, "Banners", {"01-strip.png"});
    }
  }
  void Installed(std::initializer_list<CrossCampaign> campaigns) {
    for (const CrossCampaign campaign : campaigns)
      device.Packages.push_back(CrossPromoCampaigns::CrossCampaignInfo.at(campaign).Package);
  }
  void Draw(double fraction) {
    draw = std::make_unique<FixedDraw>(fraction);
    Engine::Time::SetRandom(draw.get());
  }
  static CrossPromoCampaigns& Model() { return CrossPromoCampaigns::Instance(); }

  Platform::Testing::TemporaryFolder content;
  InstalledGames device;
  std::unique_ptr<FixedDraw> draw;
  std::vector<std::string> opened;
};

}  // namespace Tessary::Testing

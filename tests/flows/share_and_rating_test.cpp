// Sharing a finished rock from the play view, and the rating prompt's schedule on the game's clock.
#include <fstream>
#include <iterator>

#include "flows/flow_fixture.h"
#include "platform/image_codec.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

bool InMenu(const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }

Platform::Image ReadPicture(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Platform::DecodeImage(std::string(std::istreambuf_iterator<char>(file), {}));
}

int Distance(const Platform::Image& image, int ax, int ay, int bx, int by) {
  int sum = 0;
  for (int channel = 0; channel < 3; ++channel)
    sum += std::abs(image.Pixels[(ay * image.Width + ax) * 4 + channel] -
                    image.Pixels[(by * image.Width + bx) * 4 + channel]);
  return sum;
}

/// The mean difference of two pictures' colours over a square of `size` pixels whose corner is at (x, y).
double MeanDistance(const Platform::Image& a, const Platform::Image& b, int x, int y, int size) {
  double sum = 0;
  for (int row = y; row < y + size; ++row)
    for (int column = x; column < x + size; ++column)
      for (int channel = 0; channel < 3; ++channel) {
        const size_t at = (static_cast<size_t>(row) * a.Width + column) * 4 + channel;
        sum += std::abs(a.Pixels[at] - b.Pixels[at]);
      }
  return sum / (size * size);
}

TEST_F(FlowTest, EachFinishedRockIsSharedAsASquarePictureOfItselfOverItsBackground) {
  Launch();
  const std::filesystem::path file = session.Home() / "DATA" / "tessary" / "share.png";
  // Paints the next rock of the forest to the end and opens the share panel in its play view.
  const auto shareNextRock = [&] {
    OpenRock(FreshRock("Forest"));
    PaintByNumbersToTheEnd();
    TapWhenShown("NextButton", 20);
    RunUntil([](const Json& s) { return s["state"] == "Play"; }, 30, "the play menu");
    TapWhenShown("ShareButton", 20);
    Do("until ShareImagePanel/ShareImage 5");
    Do("frames 60");
    return ReadPicture(file);
  };
  const Platform::Image first = shareNextRock();
  EXPECT_EQ(Find("ShareImagePanel/Header")[0]["text"], "Share Image");
  ASSERT_EQ(first.Width, 640);
  ASSERT_EQ(first.Height, 640);
  const int middle = first.Width / 2, last = first.Width - 1;
  for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
    EXPECT_GT(Distance(first, middle, middle, x, y), 60) << "the rock stands out from the background at " << x;
  for (size_t at = 3; at < first.Pixels.size(); at += 4) ASSERT_EQ(first.Pixels[at], 255) << "opaque";

  // Saved into the pictures folder's album, the same picture.
  Do("tap ShareImagePanel/SaveButton");
  const std::filesystem::path album = session.Home() / "Pictures" / "Tessary";
  // The picture is written on a worker and named once whole; the toast says when.
  Do("until NotificationPanel/Message 20");
  std::vector<std::filesystem::path> saved;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(album, error)) saved.push_back(entry.path());
  ASSERT_EQ(saved.size(), 1U) << "one picture in " << album;
  EXPECT_EQ(saved[0].extension(), ".png");
  const Platform::Image kept = ReadPicture(saved[0]);
  ASSERT_EQ(kept.Width, first.Width);
  ASSERT_EQ(kept.Height, first.Height);
  EXPECT_EQ(kept.Pixels, first.Pixels) << "the shared picture itself";
  EXPECT_EQ(Find("NotificationPanel/Message")[0]["text"], "Image Saved To Gallery");
  Do("frames 240");

  // This run has no desktop to set a wallpaper on: the player is told so, and the busy overlay goes.
  Do("tap ShareImagePanel/WallpaperButton");
  Do("frames 10");
  EXPECT_EQ(Find("NotificationPanel/Message")[0]["text"], "Unable To Set Wallpaper On Device.");
  EXPECT_FALSE(Shown("BusyPanel"));
  Do("tap ShareImagePanel/CloseBtn");
  Do("frames 30");
  EXPECT_FALSE(Shown("ShareImagePanel"));
  EXPECT_EQ(State()["state"], "Play");
  TapWhenShown("ContinueButton", 20);
  RunUntil(InMenu, 30, "the collection menu");

  const Platform::Image second = shareNextRock();
  ASSERT_EQ(second.Width, 640);
  EXPECT_GT(MeanDistance(first, second, 220, 220, 200), 20) << "the new play view shares its own rock";
  for (auto [x, y] : {std::pair{0, 0}, {560, 0}, {0, 560}, {560, 560}})
    EXPECT_LT(MeanDistance(first, second, x, y, 80), 4) << "over the same forest background at " << x << "," << y;
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(FlowTest, TheRatingPromptComesAfterTheFirstMinutesThenEveryFewDaysUntilRated) {
  SetRemoteConfig({{"RatePopupMinutesToFirst", 10}, {"RatePopupDaysBetween", 2}});
  Launch();
  const std::string rock = FreshRock();
  // A painting left untouched ends at once, through the gallery interstitial: the road that asks for the prompt.
  const auto returnToMenu = [&] {
    // The day's free-hint popup shares the menu's return with the prompt: the player closes it first.
    if (Shown("ExtraHintPopup/EmptyPanelV2/Card/CloseBtn")) {
      Do("tap ExtraHintPopup/EmptyPanelV2/Card/CloseBtn");
      Do("frames 150");
    }
    OpenRock(rock);
    Do("tap HomeButton");
    RunUntil(InMenu, 10, "the menu");
    Do("frames 30");
    return Shown("RatePopup/Card");
  };
  EXPECT_FALSE(returnToMenu()) << "too soon after the first run";
  Do("skip 540");
  EXPECT_FALSE(returnToMenu());
  Do("skip 60");
  ASSERT_TRUE(returnToMenu()) << "ten minutes after the first run";
  Do("tap RatePopup/Card/ButtonNo");
  Do("frames 20");
  EXPECT_FALSE(Shown("RatePopup/Card"));

  Do("skip 169200");  // 47 hours
  EXPECT_FALSE(returnToMenu());
  Do("skip 3700");
  ASSERT_TRUE(returnToMenu()) << "two days after the last showing";
  Do("tap RatePopup/Card/ButtonYes");
  Do("frames 150");
  EXPECT_FALSE(Shown("RatePopup/Card")) << "closed two seconds after rating";
  std::ifstream journal(session.Home() / "STATE" / "tessary" / "journal.jsonl");
  const std::string lines(std::istreambuf_iterator<char>(journal), {});
  EXPECT_NE(lines.find("showAllReviews"), std::string::npos) << "no in-app review here: the store's rating page opens";

  Do("skip 864000");
  EXPECT_FALSE(returnToMenu()) << "never again once rated";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows

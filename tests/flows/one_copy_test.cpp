/*
 * Launches the real game program with a short link as its argument and reads the game's own output
 * to see that the link arrived. One test runs two processes on one private bus and follows the
 * link from the second to the first; the other gives it to a single driven session. Both count
 * arrivals through the same journal filter.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/private_bus.h"
#include "platform/temporary_folder.h"
#include "services/stand_in/short_link.h"
#include "support/drive_session.h"

namespace {

using Platform::Testing::PrivateBus;
using Platform::Testing::WaitFor;
using namespace std::chrono_literals;

/// The journal lines of the links that reached the game in `state`.
std::vector<nlohmann::json> ReceivedLinks(const std::filesystem::path& state) {
  std::vector<nlohmann::json> received;
  // A journal not yet created gives an empty result, so a caller can poll until the game writes
  // it.
  std::ifstream journal(state / "tessary" / "journal.jsonl");
  for (std::string line; std::getline(journal, line);) {
    // With exceptions off, a half-written line parses to a discarded value, which is_object()
    // rejects before value() could throw on it.
    const auto entry = nlohmann::json::parse(line, nullptr, false);
    if (entry.is_object() && entry.value("service", "") == "links" && entry.value("call", "") == "receive")
      received.push_back(entry);
  }
  return received;
}

TEST(OneCopy, LaterLaunchHandsItsLinkToTheRunningGameAndEnds) {
  if (const std::string missing = PrivateBus::Missing(); !missing.empty()) GTEST_SKIP() << missing;
  PrivateBus bus;
  Platform::Testing::TemporaryFolder home;
  const std::vector<std::string> environment = {"HOME=" + home.Path().string(),
                                                "XDG_DATA_HOME=" + (home / "data").string(),
                                                "XDG_CONFIG_HOME=" + (home / "config").string(),
                                                "XDG_STATE_HOME=" + (home / "state").string(),
                                                "SDL_VIDEODRIVER=offscreen",
                                                "SDL_AUDIODRIVER=dummy"};
  const pid_t first = bus.Launch({TESSARY_GAME_PROGRAM, "--size", "270x480"}, environment);
  // The second launch must wait for this name, the sign that a running game is there to take the
  // link.
  ASSERT_TRUE(WaitFor([&] { return bus.IsOwned("org.tessary.Tessary"); }, {}, 60s)) << "the game never came up";

  const std::string link = Services::ShortLink::Make("https://tessary.example/gift?t=gift&d=abc");
  const pid_t second = bus.Launch({TESSARY_GAME_PROGRAM, link}, environment);
  EXPECT_EQ(bus.WaitForExit(second, 30s), 0);
  ASSERT_TRUE(WaitFor([&] { return !ReceivedLinks(home / "state").empty(); }, {}, 30s));
  const auto received = ReceivedLinks(home / "state");
  // Both processes share one state folder, so a link also handled by the second would make this 2.
  EXPECT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0]["name"], "gift");
  EXPECT_EQ(received[0]["params"]["resolved"], true);

  ::kill(first, SIGTERM);
  EXPECT_EQ(bus.WaitForExit(first, 30s), 0);
  // Checked only after the exit, when the name must be free again.
  EXPECT_FALSE(bus.IsOwned("org.tessary.Tessary"));
}

TEST(StartLink, AShortLinkReachesTheGameAsItsLongLinkOnceTheGameListens) {
  TestSupport::DriveSession session;
  const std::string longLink = "https://tessary.example/gift?t=gift&d=abc";
  session.Run({"frames 300"}, {Services::ShortLink::Make(longLink)});
  // The log must show the long link although only the short one was passed.
  EXPECT_NE(session.Log().find("Received dynamic link " + longLink), std::string::npos) << session.Log();
  EXPECT_EQ(ReceivedLinks(session.Home() / "STATE").size(), 1u);
}

}  // namespace

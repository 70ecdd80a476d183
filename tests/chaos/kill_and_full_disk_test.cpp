// A game killed at any moment, or left without room on its disk, never damages a saved painting, its icon or the
// settings: every file loads afterwards and holds the old or the new content.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "chaos/saved_files.h"
#include "support/drive_session.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

/// The identities of the saved paintings, read from their file names.
std::set<std::string> Identities(const Chaos::SavedFiles& saved) {
  std::set<std::string> identities;
  for (const auto& [name, bytes] : saved.Paintings) {
    const auto first = name.find('$'), second = name.find('$', first + 1);
    if (first != std::string::npos && second != std::string::npos)
      identities.insert(name.substr(first + 1, second - first - 1));
  }
  return identities;
}

class SavedDataSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(TESSARY_SOURCE_DIR) / "content" / "scenes" / "main.json"))
      GTEST_SKIP() << "the content has no main scene to play";
    fs::create_directories(Config());
    std::ofstream(Config() / "services.json") << R"({"ads": {"fill": false}})";
  }
  void TearDown() override {
    if (session.Running()) session.Kill(SIGKILL);
    if (!mounted.empty()) ::umount(mounted.c_str());
  }

  fs::path Data() const { return session.Home() / "DATA" / "tessary"; }
  fs::path Config() const { return session.Home() / "CONFIG" / "tessary"; }

  /// A player past the first run's lessons, so that the first painting may be left at once.
  void SeedPlayerPastTheLessons() const {
    fs::create_directories(Data());
    std::ofstream(Data() / "settings.json") << Json{
        {"int",
         {{"CollectionMenuOnboardingCompleted", 1},
          {"FirstPaintOnboardingCompleted", 1},
          {"TotalRocksCreateCancels", 1}}},
        {"float", Json::object()},
        {"string", Json::object()}}.dump();
  }

  Json Send(const std::string& command) { return session.Send(command); }

  /// Starts the game and waits for its collection menu, past the privacy gate.
  void StartToTheMenu() {
    session.Start();
    for (int i = 0; i < 300; ++i) {
      const Json state = Send("state");
      if (state["ready"] == true && state["state"] == "Tabs") break;
      Send("frames 10");
    }
    Send("frames 120");
    if (!Send("find PrivacyGatePanel/Card/ContinueButton")["nodes"].empty()) {
      Send("tap PrivacyGatePanel/Card/AgreeToggle");
      Send("frames 5");
      Send("tap PrivacyGatePanel/Card/ContinueButton");
      Send("frames 30");
    }
  }

  /// Opens `rock` from the menu, answering the mode question by numbers; its areas, as the painting first shows them.
  Json OpenRock(const std::string& rock) {
    for (int attempt = 0; attempt < 10 && Send("state")["session"] == "Off"; ++attempt) {
      Send("tap-rock " + rock);
      Send("frames 30");
      if (!Send("find SelectModePopup/*ByNumbersChoice")["nodes"].empty()) {
        Send("frames 20");
        Send("tap SelectModePopup/*ByNumbersChoice");
      }
      Send("frames 60");
    }
    Send("frames 90");
    return Send("areas")["areas"];
  }

  /// Paints `count` areas of `areas` from `from` on, each with its own number, then leaves for the menu, which saves
  /// the painting, renders its icon and writes the settings.
  static std::vector<std::string> PaintAndLeave(const Json& areas, std::size_t from, std::size_t count) {
    std::vector<std::string> commands;
    for (std::size_t i = from; i < std::min(areas.size(), from + count); ++i) {
      const Json& area = areas[i];
      if (area["x"].is_null() || area["number"].is_null()) continue;
      commands.push_back(
          fmt::format("tap IndexedColoringCreatePanel/IndexedColorButton_{}_*", area["number"].get<int>()));
      commands.push_back("frames 5");
      commands.push_back(fmt::format("tap {} {}", area["x"].get<double>(), area["y"].get<double>()));
      commands.push_back("frames 20");
    }
    for (const char* leave : {"tap HomeButton", "frames 20", "tap CreateCancelPopup/Card/ButtonYes", "frames 90"})
      commands.emplace_back(leave);
    return commands;
  }

  std::string First(const Json& rocks) {
    for (const Json& rock : rocks)
      if (rock["locked"] == false) return rock["id"];
    return "";
  }

  TestSupport::DriveSession session;
  /// A file system the test mounted, unmounted at its end.
  fs::path mounted;
};

TEST_F(SavedDataSafety, AKillAtAnyMomentLeavesEverySavedFileWholeAndNoPaintingLost) {
  const char* roundsText = std::getenv("TESSARY_KILL_ROUNDS");
  const int rounds = roundsText && std::atoi(roundsText) > 0 ? std::atoi(roundsText) : 8;
  // The kill times are real time, so a seed chooses them again only roughly.
  const char* seedText = std::getenv("TESSARY_KILL_SEED");
  const auto seed = seedText && *seedText
                        ? std::strtoull(seedText, nullptr, 10)
                        : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::mt19937_64 random(seed);
  std::cout << "kill seed " << seed << ", " << rounds << " rounds" << std::endl;

  SeedPlayerPastTheLessons();
  std::set<fs::path> caughtWriting;
  Chaos::SavedFiles before = Chaos::SavedFiles::Read(Data());
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    StartToTheMenu();
    const Json rocks = Send("rocks")["rocks"];
    std::vector<std::string> unlocked;
    for (const Json& rock : rocks)
      if (rock["locked"] == false) unlocked.push_back(rock["id"]);
    ASSERT_FALSE(unlocked.empty());
    // Two rocks in turn, each painted a little and left: every leaving saves a painting, an icon and the settings.
    const std::string a = unlocked[random() % std::min<std::size_t>(unlocked.size(), 4)];
    const Json areas = OpenRock(a);
    std::vector<std::string> script;
    for (std::size_t from = 0; from < 40; from += 2) {
      const auto painting = PaintAndLeave(areas, from + round * 2, 2);
      script.insert(script.end(), painting.begin(), painting.end());
      script.insert(script.end(), {"tap-rock " + a, "frames 150"});
    }
    session.Post(script);
    // Somewhere in the middle of all that, the process is killed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300 + random() % 2500));
    session.Kill(SIGKILL);

    const Chaos::SavedFiles after = Chaos::SavedFiles::Read(Data());
    EXPECT_TRUE(after.Problems.empty()) << after.Report();
    const std::set<std::string> kept = Identities(after);
    for (const std::string& identity : Identities(before))
      EXPECT_TRUE(kept.contains(identity)) << "the painting " << identity << " was lost";
    if (!after.Problems.empty()) break;
    // A kill in the middle of a write leaves its temporary behind, never the file it was to replace.
    for (const auto& entry : fs::recursive_directory_iterator(Data()))
      if (entry.path().extension() == ".tmp") caughtWriting.insert(entry.path());
    before = after;
  }
  std::cout << caughtWriting.size() << " temporaries left by kills in the middle of a write" << std::endl;
  EXPECT_FALSE(before.Paintings.empty()) << "the play saved its paintings";
  EXPECT_FALSE(before.Icons.empty()) << "and their icons";
}

/// Gives this test process, and the games it starts, a mount table of their own; false where that is not allowed.
bool MountTableOfOurOwn() {
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t user = ::getuid();
    const gid_t group = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << fmt::format("0 {} 1", user);
    std::ofstream("/proc/self/gid_map") << fmt::format("0 {} 1", group);
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

TEST_F(SavedDataSafety, AFullDiskKeepsTheSavedPaintingAndTheSettingsAsTheyWere) {
  const fs::path data = session.Home() / "DATA";
  fs::create_directories(data);
  if (!MountTableOfOurOwn() || ::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=4m") != 0)
    GTEST_SKIP() << "no small file system of our own can be mounted here";
  mounted = data;
  SeedPlayerPastTheLessons();

  // A painting saved while there was room.
  StartToTheMenu();
  const std::string rock = First(Send("rocks")["rocks"]);
  const Json areas = OpenRock(rock);
  for (const std::string& command : PaintAndLeave(areas, 0, 3)) Send(command);
  Send("frames 120");
  ASSERT_EQ(session.Stop(), 0) << session.Log();
  const Chaos::SavedFiles before = Chaos::SavedFiles::Read(Data());
  ASSERT_TRUE(before.Problems.empty()) << before.Report();
  ASSERT_EQ(before.Paintings.size(), 1U);

  // The disk fills up.
  {
    std::ofstream filler(data / "filler", std::ios::binary);
    const std::string block(1 << 16, '\0');
    while (filler.write(block.data(), block.size())) {
    }
  }
  StartToTheMenu();
  OpenRock(rock);
  for (const std::string& command : PaintAndLeave(areas, 3, 4)) Send(command);
  const std::string other = [&] {
    const Json rocks = Send("rocks")["rocks"];
    for (const Json& each : rocks)
      if (each["locked"] == false && each["id"] != rock) return each["id"].get<std::string>();
    return std::string();
  }();
  const Json otherAreas = OpenRock(other);
  for (const std::string& command : PaintAndLeave(otherAreas, 0, 3)) Send(command);
  Send("frames 120");
  EXPECT_EQ(Send("state")["errors"], 0);
  EXPECT_EQ(session.Stop(), 0) << session.Log();
  EXPECT_NE(session.Log().find("Painting not saved"), std::string::npos) << "the full disk was felt";

  // Room again: what was saved before is there as it was, and all of it loads.
  fs::remove(data / "filler");
  const Chaos::SavedFiles after = Chaos::SavedFiles::Read(Data());
  EXPECT_TRUE(after.Problems.empty()) << after.Report();
  for (const std::string& identity : Identities(before))
    EXPECT_TRUE(Identities(after).contains(identity)) << "the painting saved before the disk filled up is lost";
  EXPECT_NE(after.Settings.find("CollectionMenuOnboardingCompleted"), std::string::npos) << after.Settings;

  // And the game starts on it as before.
  StartToTheMenu();
  EXPECT_EQ(Send("state")["errors"], 0);
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

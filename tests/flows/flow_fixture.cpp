#include "flows/flow_fixture.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace Flows {

using Json = nlohmann::json;

void FlowTest::SetUp() {
  if (!std::filesystem::exists(std::filesystem::path(TESSARY_SOURCE_DIR) / "content" / "scenes" / "main.json"))
    GTEST_SKIP() << "the content has no main scene to play";
  SetServices({{"ads", {{"fill", false}}}});
  if (!firstRun) SeedOnboardingDone();
}

void FlowTest::SeedOnboardingDone() const {
  // The stored settings' own layout: a bool is the integer 1. The game adds the rest of its keys on the first start.
  const Json settings = {{"int",
                          {{"CollectionMenuOnboardingCompleted", 1},
                           {"FirstPaintOnboardingCompleted", 1},
                           {"TotalRocksCreateCancels", 1}}},
                         {"float", Json::object()},
                         {"string", Json::object()}};
  const auto folder = session.Home() / "DATA" / "tessary";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "settings.json") << settings.dump(2);
}

FlowTest::~FlowTest() {
  if (session.Running()) session.Stop();
}

Json FlowTest::Do(const std::string& command) { return Do(std::vector{command}).front(); }

std::vector<Json> FlowTest::Do(const std::vector<std::string>& commands) {
  std::vector<Json> answers = session.Send(commands);
  for (size_t i = 0; i < answers.size(); ++i)
    EXPECT_TRUE(answers[i].value("ok", false)) << commands[i] << ": " << answers[i].dump();
  return answers;
}

void FlowTest::Launch(bool passGate, const std::vector<std::string>& arguments) {
  session.Start(arguments);
  RunUntil([](const Json& s) { return s["ready"] == true && s["state"] == "Tabs"; }, 60, "the collection menu");
  // The menu's first focus and its panels settle; the region answer comes in meanwhile.
  Do("frames 120");
  if (passGate) PassGate();
}

void FlowTest::PassGate() {
  if (Shown("PrivacyGatePanel/Card/ContinueButton")) {
    Do("tap PrivacyGatePanel/Card/AgreeToggle");
    Do("frames 5");
    Do("tap PrivacyGatePanel/Card/ContinueButton");
  } else if (Shown("GDPRGatePanel/Card/AgreeButton")) {
    Do("tap GDPRGatePanel/Card/AgreeButton");
  } else {
    return;
  }
  Do("frames 30");
  EXPECT_FALSE(Shown("PrivacyGatePanel") || Shown("GDPRGatePanel")) << "the gate closes";
}

void FlowTest::Quit() { EXPECT_EQ(session.Stop(), 0) << session.Log(); }

void FlowTest::Restart() {
  Quit();
  Launch();
}

Json FlowTest::Rock(const std::string& id) {
  for (const Json& rock : Rocks())
    if (rock["id"] == id) return rock;
  ADD_FAILURE() << "no rock " << id << " in the menu";
  return Json::object();
}

FlowTest::LockedRock FlowTest::FirstLockedRock() {
  LockedRock found;
  const Json rocks = Rocks();
  for (const Json& rock : rocks)
    if (rock["locked"] == true) {
      found.Id = rock["id"];
      found.Collection = rock["collection"];
      break;
    }
  if (found.Id.empty()) return found;
  for (const Json& rock : rocks)
    if (rock["collection"] == found.Collection && rock["id"] != found.Id) found.Others.push_back(rock["id"]);
  return found;
}

std::string FlowTest::FreshRock(const std::string& collection) {
  for (const Json& rock : Rocks())
    if (rock["locked"] == false && rock["painted"] == false && (collection.empty() || rock["collection"] == collection))
      return rock["id"];
  ADD_FAILURE() << "no unlocked, unpainted rock";
  return "";
}

Json FlowTest::OpenRock(const std::string& id) {
  const std::string mode = State()["mode"];
  // The rock answers a tap on the next frame, by its painting or by the mode question; a menu still busy revealing
  // a painted icon lets the tap pass, and the player taps again.
  bool asked = false;
  for (int attempt = 0; attempt < 20 && !asked && State()["session"] == "Off"; ++attempt) {
    Do("tap-rock " + id);
    for (int frame = 0; frame < 30 && !asked && State()["session"] == "Off"; ++frame) {
      asked = Shown("SelectModePopup/Card");
      if (!asked) Do("frames 1");
    }
  }
  // A new rock may first ask how to paint it: the answer is the game's mode of the moment.
  if (asked) {
    Do("frames 20");
    Do(mode == "FreePaint" ? "tap FreePaintChoice" : "tap ByNumbersChoice");
  }
  Json state = Do("state");
  for (int frame = 0; frame < 600 && !(state["session"] == "Paint" && state["state"] == "Create"); ++frame) {
    Do("frames 1");
    state = Do("state");
  }
  if (state["session"] != "Paint") throw std::runtime_error("painting " + id + " did not begin: " + state.dump());
  EXPECT_EQ(state["rock"], id);
  // The rock grows into place and the create area slides in.
  Do("frames 90");
  return state;
}

std::string FlowTest::HintPoint(const Json& area) {
  if (area["x"].is_null()) throw std::runtime_error("area " + area["area"].dump() + " has no hint point on the screen");
  return std::to_string(area["x"].get<double>()) + " " + std::to_string(area["y"].get<double>());
}

void FlowTest::TapArea(const Json& area) {
  Do("tap " + HintPoint(area));
  Do("frames " + std::to_string(FillFrames));
}

int FlowTest::PaintedAreaCount() {
  int painted = 0;
  for (const Json& area : Areas()) painted += area["painted"] == true;
  return painted;
}

int FlowTest::PaintByNumbersToTheEnd(bool quick) {
  int taps = 0;
  const auto unpainted = [this](const Json& number) {
    std::vector<Json> left;
    for (const Json& area : Areas())
      if (area["painted"] == false && !area["number"].is_null() && (number.is_null() || area["number"] == number))
        left.push_back(area);
    return left;
  };
  for (int round = 0; round < 64; ++round) {
    const std::vector<Json> left = unpainted(nullptr);
    if (left.empty()) return taps;
    // The lowest number with areas left; a finished one takes a moment to leave the row.
    int number = left.front()["number"];
    for (const Json& area : left) number = std::min(number, area["number"].get<int>());
    Do("tap IndexedColoringCreatePanel/IndexedColorButton_" + std::to_string(number) + "_*");
    Do("frames 5");
    const Json selected = State()["selected_number"];
    EXPECT_EQ(selected, number) << "a tap on a number button selects it";
    if (selected != number) return taps;
    const std::vector<Json> areas = unpainted(selected);
    taps += static_cast<int>(areas.size());
    if (!quick) {
      for (const Json& area : areas) TapArea(area);
      continue;
    }
    // A short tap each: the finger lifts in the frame after it touched.
    std::vector<std::string> tapping;
    for (const Json& area : areas)
      tapping.insert(tapping.end(), {"down 0 " + HintPoint(area), "frames 1", "up 0", "frames 1"});
    Do(tapping);
    // The queued fills start; a tap the full queue turned away is made again in the next round.
    for (int frames = 0; frames < FillFrames && !unpainted(selected).empty(); frames += 5) Do("frames 5");
  }
  ADD_FAILURE() << "the rock was not finished";
  return taps;
}

std::vector<std::filesystem::path> FlowTest::PaintingFiles() const {
  std::vector<std::filesystem::path> files;
  const auto folder = session.Home() / "DATA" / "tessary" / "Rocks";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".tsy") files.push_back(entry.path());
  return files;
}

std::vector<Json> FlowTest::Journal(const std::string& service, const std::string& call,
                                    const std::string& name) const {
  std::vector<Json> lines;
  std::ifstream file(session.Home() / "STATE" / "tessary" / "journal.jsonl");
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) continue;
    Json entry = Json::parse(line, nullptr, false);
    if (entry.is_discarded() || entry["service"] != service) continue;
    if (!call.empty() && entry["call"] != call) continue;
    if (!name.empty() && entry["name"] != name) continue;
    lines.push_back(std::move(entry));
  }
  return lines;
}

std::vector<Json> FlowTest::Events(const std::string& name) const {
  std::vector<Json> params;
  for (const Json& line : Journal("analytics", "event", name)) params.push_back(line["params"]);
  return params;
}

void FlowTest::SetRemoteConfig(const Json& values) const {
  // The file replaces the shipped configuration whole: it starts from it.
  Json config =
      Json::parse(std::ifstream(std::filesystem::path(TESSARY_SOURCE_DIR) / "content" / "remote-config.json"));
  config.update(values);
  const auto folder = session.Home() / "CONFIG" / "tessary";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "remote-config.json") << config.dump();
}

void FlowTest::SetServices(const Json& services) const {
  const auto folder = session.Home() / "CONFIG" / "tessary";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "services.json") << services.dump();
}

void FlowTest::TapWhenShown(const std::string& path, double seconds) {
  Do("until " + path + " " + std::to_string(seconds));
  Do("tap " + path);
}

void FlowTest::FinishAndReturnToMenu() {
  TapWhenShown("NextButton", 20);
  RunUntil([](const Json& s) { return s["state"] == "Play"; }, 30, "the play menu");
  TapWhenShown("ContinueButton", 20);
  RunUntil([](const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }, 30, "the collection menu");
  // The menu reveals the new icon (a scroll, the pop and the lock's progress) and takes no taps until it is done.
  Do("frames 240");
  EXPECT_TRUE(State()["rock"].is_null()) << "the menu shows no rock";
}

}  // namespace Flows

/*
 * Plays the real game as a random player would and reports the first thing that goes wrong. Play
 * launches the game in a random outside world, takes weighted random steps until enough frames
 * have run, and goes through at least one restart to check what was saved. Everything reaches the
 * game as text commands through Do, and CheckHealth follows each step with a look at the game's
 * state and its new log lines. Any failure is thrown as a Fault, which Play turns into the text it
 * returns. The choices come from one seeded generator, so the order of draws matters for repeating
 * a run.
 */
#include "chaos/chaos_player.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "data/paintings/plonket_data.h"
#include "data/paintings/raw_deflate.h"
#include "engine/core/color.h"
#include "foundation/legacy/game_utils_codecs.h"
#include "social/gifts/gift_link.h"

namespace Chaos {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Random taps, drags, pinches and holds take their starting points from this range.
constexpr int ScreenWidth = 540, ScreenHeight = 960;

/// Names of what a player taps to get somewhere.
const std::vector<std::string> ControlPatterns = {"*Button*", "*Toggle*",  "*Choice*", "*Btn*",
                                                  "*Close*",  "ButtonYes", "ButtonNo", "BoxTapArea"};

/// What stands over the collection menu and takes its taps.
const std::vector<std::string> Overlays = {
    "*Popup",     "*GatePanel",   "GiftReceivePanel",        "UpdatePanel",     "*AdCloseButton",  "SettingsPanel",
    "AboutPanel", "WelcomePanel", "LockedRockProgressPanel", "ShareImagePanel", "GiftCreatePanel", "OpenBoxPanel",
    "BusyPanel",  "RewardedAd",   "InterstitialAd"};

/// The sensible way out of each screen, the first shown of these taken first.
const std::vector<std::string> WaysOut = {
    "*AdCloseButton",
    "PrivacyGatePanel/Card/AgreeToggle",
    "GDPRGatePanel/Card/AgreeButton",
    "CreateCancelPopup/Card/ButtonYes",
    "SelectModePopup/*ByNumbersChoice",
    "RepaintPopup/*ButtonNo",
    "RatePopup/*ButtonNo",
    "BoxTapArea",
    "GiftReceivePanel/*OpenGiftButton",
    "*CloseGiftCreateBtn",
    "*CloseButton",
    "*CloseBtn",
    "Popups/*ButtonNo",
    "ContinueButton",
    "NextButton",
    "HomeButton",
};

// A file that cannot be opened reads as empty, so a log that does not exist yet counts as one with
// no lines.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The error lines with which the game answers a remote value it cannot use or an outside service that fails, and
/// goes on: with its default value, its last known banner height.
bool IsAnswerToABadValueOrService(std::string_view line) {
  static const std::string_view answers[] = {
      "error: Unsupported NotificationRequestStage: ", "error: Error parsing Remote Config ",
      "error: Unable to retrieve banner height", "error: Banner network returned 0 height",
      "error: GDPR::ConsentFormService"};
  // The match is made at the start of the line, prefix included, so the same words further inside
  // another error do not excuse it.
  return std::ranges::any_of(answers, [&](std::string_view answer) { return line.starts_with(answer); });
}

std::string Point(double x, double y) { return fmt::format("{:.1f} {:.1f}", x, y); }

}  // namespace

ChaosPlayer::ChaosPlayer(std::uint64_t seed) : random_(seed) {}

std::string ChaosPlayer::Folder(const char* kind) const { return (session_.Home() / kind / "tessary").string(); }

// The one way to the game. A session that fails becomes a Fault naming the command and the step,
// because Fault is the type that Play catches. A reply of "ok": false is handed back as it is:
// many random actions may be refused, and the caller decides whether that matters.
Json ChaosPlayer::Do(const std::string& command) {
  try {
    return session_.Send(command);
  } catch (const std::exception& error) {
    throw Fault(fmt::format("the game stopped answering at \"{}\" in step {} ({}): {}", command, steps_, lastStep_,
                            error.what()));
  }
}

Json ChaosPlayer::State() {
  Json state = Do("state");
  if (state.value("ok", false) != true) throw Fault("state refused: " + state.dump());
  // Adds the frames run since the last look: 300 before and 340 now add 40. A lower number adds
  // nothing. Since frames are counted here and not in Frames, Play's loop depends on the state
  // being read in each step, which CheckHealth does.
  const long long frame = state.value("frame", 0LL);
  framesRun_ += std::max(0LL, frame - lastFrame_);
  lastFrame_ = frame;
  return state;
}

void ChaosPlayer::Frames(int count) { Do(fmt::format("frames {}", count)); }

void ChaosPlayer::ReadNewLog() {
  const std::string log = Contents(session_.Home() / "log.txt");
  // A log shorter than what was already read has been started anew, so it is read from its
  // beginning.
  if (log.size() < logRead_) logRead_ = 0;
  const std::string_view fresh = std::string_view(log).substr(logRead_);
  std::size_t start = 0;
  while (start < fresh.size()) {
    const std::size_t end = fresh.find('\n', start);
    if (end == std::string_view::npos) break;  // a line still being written is read next time
    const std::string_view line = fresh.substr(start, end - start);
    start = end + 1;
    // Remembers whether the latest link was a gift, which decides if a failed painting further
    // down is forgiven. A later link of another kind takes the allowance back.
    if (line.find("Received dynamic link") != std::string_view::npos)
      giftBeingOpened_ = line.find("gift") != std::string_view::npos;
    if (!line.starts_with("error: ") && line.find("ERROR: AddressSanitizer") == std::string_view::npos &&
        line.find("runtime error:") == std::string_view::npos)
      continue;
    // A gift whose painting cannot be read ends its loading with this one error, and the game goes on.
    if (giftBeingOpened_ && line.starts_with("error: failed to open painting:")) {
      // The allowance covers one error for each gift; a second one before the next gift link is a
      // fault.
      giftBeingOpened_ = false;
      continue;
    }
    if (IsAnswerToABadValueOrService(line)) continue;
    throw Fault(fmt::format("logged in step {} ({}): {}", steps_, lastStep_, line));
  }
  // Moves on by whole lines only. If the new text is "a\nbc", the position advances by 2 and "bc"
  // is read again once its line has ended.
  logRead_ += start;
}

// The log is read before the error count is judged, so that a logged error is reported with its
// own text and not just as a number.
void ChaosPlayer::CheckHealth(const std::string& step) {
  const Json state = State();
  ReadNewLog();
  if (state.value("errors", 0) != 0)
    throw Fault(fmt::format("{} caught error(s) after step {} ({})", state.value("errors", 0), steps_, step));
}

void ChaosPlayer::WriteServices() {
  static const char* const regions[] = {"other", "eu", "error"};
  static const char* const results[] = {"success", "failure", "throttled"};
  // The lists in braces are evaluated from left to right, so the draws keep the written order for
  // a given seed. Pick(n) gives 0 to n - 1: the remote config delay is 0, 0.5 or 1 second, and the
  // API level is 33 half of the time and otherwise 28 to 35.
  const Json services = {
      {"online", !Chance(0.2)},
      {"region", regions[Pick(3)]},
      {"remoteConfig", {{"result", results[Pick(3)]}, {"delaySeconds", Pick(3) * 0.5}}},
      {"ads",
       {{"fill", Chance(0.6)},
        {"showFails", Chance(0.3)},
        {"delaySeconds", Pick(4) * 0.5},
        {"valueMicros", Pick(3) * 1500}}},
      {"device",
       {{"apiLevel", Chance(0.5) ? 33 : 28 + Pick(8)},
        {"tier", Pick(4)},
        {"haptics", Chance(0.5)},
        {"grantPermissions", Chance(0.6)}}},
      {"consent", {{"updateFails", Chance(0.3)}, {"formFails", Chance(0.3)}}},
      {"review", {{"available", Chance(0.5)}, {"launchFails", Chance(0.5)}}},
  };
  fs::create_directories(Folder("CONFIG"));
  std::ofstream(fs::path(Folder("CONFIG")) / "services.json") << services.dump();
}

// Writes both configuration files the game finds in its home. It has to run before Launch for the
// new run to start with them.
void ChaosPlayer::RandomiseOutsideWorld() {
  WriteServices();
  // Remote values: each key of the shipped configuration may come back as anything at all.
  Json config = Json::parse(std::ifstream(fs::path(TESSARY_SOURCE_DIR) / "content" / "remote-config.json"));
  // Mixes types as well as sizes: a key that expects a number may get a text, a truth value, the
  // lowest 32-bit integer or a number far beyond that range.
  static const Json anything[] = {
      0,     1,  2,   -1,  3,   7,      100,   99999, -2147483648LL,    1e12,      0.5,   -0.25, true,
      false, "", "x", "1", "0", "true", "nan", "-5",  "Forest,Nowhere", "English", "99.9"};
  for (auto& [key, value] : config.items())
    if (Chance(0.15)) value = anything[Pick(static_cast<int>(std::size(anything)))];
  // A version above this game's forces an update, on purpose a screen with no way back: only lower ones are tried.
  static const char* const lowVersions[] = {"0.0", "", "1.0", "1.49.9", "x"};
  // Set after the loop and without a chance, because the loop may just have given this key a high
  // value such as 99999.
  config["UPDATE_BELOW_VERSION"] = lowVersions[Pick(static_cast<int>(std::size(lowVersions)))];
  if (Chance(0.3)) config["GameMode"] = Pick(3);
  if (Chance(0.2)) config["ForceOnboarding"] = Chance(0.5);
  std::ofstream(fs::path(Folder("CONFIG")) / "remote-config.json") << config.dump();
}

// Starts a new process, waits for the collection menu and checks its health. The seed handed to
// the game is drawn from the player's own generator, so the game's randomness follows from this
// run's seed too.
void ChaosPlayer::Launch() {
  // Days stop at 28 so that the date exists in each month, February included.
  const int clockDay = 1 + Pick(28);
  std::vector<std::string> arguments = {"--seed", std::to_string(random_()), "--clock",
                                        fmt::format("2024-0{}-{:02d}T{:02d}:00:00Z", 1 + Pick(9), clockDay, Pick(24))};
  // Gifts are made from paintings saved by an earlier run, which Restart collects, so the first
  // launch starts without one.
  if (Chance(0.1) && !giftable_.empty()) arguments.push_back(GiftLink(Chance(0.5)));
  try {
    session_.Start(arguments);
  } catch (const std::exception& error) {
    throw Fault(std::string("the game did not start: ") + error.what());
  }
  // The new process counts its frames from zero and writes a new log, so both positions start
  // over.
  lastFrame_ = 0;
  logRead_ = 0;
  // Waits up to 119 times 10 frames; the 120th look is the last one and throws if the menu is
  // still not there.
  for (int i = 0; i < 120; ++i) {
    const Json state = State();
    if (state["ready"] == true && state["state"] == "Tabs") break;
    if (i == 119) throw Fault("the game never showed its collection menu: " + state.dump());
    Frames(10);
  }
  // Gives late answers and panels time to appear before the first health check.
  Frames(120);
  CheckHealth("launch");
}

// Lifts the fingers and resumes first, so that the game ends from an ordinary running state
// whatever the last step left behind. The log is read once more after the process has gone, to
// catch errors written during shutdown.
void ChaosPlayer::Quit() {
  ReleaseFingers();
  Do("resume");
  const int status = session_.Stop();
  const std::string log = session_.Log();
  if (status != 0)
    throw Fault(fmt::format("the game ended with status {} at quitting\n{}", status,
                            log.substr(log.size() > 4000 ? log.size() - 4000 : 0)));
  ReadNewLog();
}

void ChaosPlayer::Restart() {
  ++restarts_;
  // Before the game goes: which rocks the menu shows painted, and then what the quitting game saved.
  ReturnToMenu("before a restart");
  paintedRocks_ = Json::object();
  for (const Json& rock : Rocks()) paintedRocks_[rock["id"].get<std::string>()] = rock["painted"];
  Quit();
  // Read only now, because the game may still write its files while it quits.
  saved_ = SavedFiles::Read(Folder("DATA"));
  if (!saved_.Problems.empty()) throw Fault("files that do not load after quitting:\n" + saved_.Report());
  // Each different saved painting is kept once, as raw material for later gift links.
  for (const auto& [name, bytes] : saved_.Paintings)
    if (std::find(giftable_.begin(), giftable_.end(), bytes) == giftable_.end()) giftable_.push_back(bytes);

  // The services and remote values change while the game is down, so the new run meets old saves
  // in a different world.
  RandomiseOutsideWorld();
  Launch();
  // Nothing the last run saved is lost, and the menu shows the same rocks painted.
  ReturnToMenu("after a restart");
  // Only the change from painted to unpainted is a fault. A rock that has become painted, or that
  // the menu did not list before, passes.
  for (const Json& rock : Rocks()) {
    const std::string id = rock["id"];
    if (paintedRocks_.contains(id) && paintedRocks_[id] == true && rock["painted"] != true)
      throw Fault("rock " + id + " was painted before the restart and is not after it");
  }
}

void ChaosPlayer::ReleaseFingers() {
  for (const int finger : fingersDown_) Do(fmt::format("up {}", finger));
  // The game needs a frame to notice the lifted fingers; with none down, no time is spent.
  if (!fingersDown_.empty()) Frames(1);
  fingersDown_.clear();
}

// Taps one way out and tells whether the game took the tap. The attempt number walks through the
// shown nodes: with three of them, attempt 4 takes index 1. That way a button that is covered or
// does nothing cannot hold the player up for good.
bool ChaosPlayer::TapAWayOut(int attempt) {
  // Every shown node of each way out, in order: one pattern may match a button under another panel first.
  std::vector<Json> shown;
  for (const std::string& path : WaysOut)
    for (const Json& node : Find(path)) shown.push_back(node);
  if (shown.empty()) return false;
  // The first way out may lie under another panel: a tap that does not take turns to the next one.
  const Json& node = shown[static_cast<std::size_t>(attempt) % shown.size()];
  return Do("tap " + Point(node["x"].get<double>(), node["y"].get<double>())).value("ok", false);
}

// The menu counts as reached when the game is ready, idle and on its tabs, no known overlay is
// shown and the menu's own settings button is. A new panel that can cover the menu has to be added
// to Overlays, or it is not looked for here.
bool ChaosPlayer::AtMenu() {
  const Json state = State();
  if (state["ready"] != true || state["loading"] == true || state["paused"] == true) return false;
  if (state["state"] != "Tabs" || state["session"] != "Off") return false;
  for (const std::string& overlay : Overlays)
    if (Shown(overlay)) return false;
  return Shown("RockCollectionMenu/Header/SettingsButton");
}

void ChaosPlayer::ReturnToMenu(const std::string& after) {
  // Fingers left down by a drag and a paused game would both get in the way: AtMenu refuses a
  // paused game, and a held finger can disturb the taps below.
  ReleaseFingers();
  Do("resume");
  constexpr int MaxActions = 80;
  for (int action = 0; action < MaxActions; ++action) {
    if (AtMenu()) {
      CheckHealth("back to the menu " + after);
      return;
    }
    const Json state = State();
    // Waiting for a load uses up one of the actions too, so a load that never ends is reported as
    // well.
    if (state["ready"] != true || state["loading"] == true) {
      Frames(30);
      continue;
    }
    // This gate needs two taps in the right order, the agreement and then the button, which the
    // general list of ways out does not promise. It is left alone while the other gate is shown.
    if (Shown("PrivacyGatePanel/Card/ContinueButton") && !Shown("GDPRGatePanel")) {
      Do("tap PrivacyGatePanel/Card/AgreeToggle");
      Frames(5);
      Do("tap PrivacyGatePanel/Card/ContinueButton");
      Frames(30);
      continue;
    }
    if (TapAWayOut(action)) {
      Frames(30);
      continue;
    }
    // A painting that cannot be left before it is done (the first one) is finished.
    if (state["state"] == "Create" && state["session"] != "Off") {
      // Each call finishes the areas of one number, so a painting with several numbers takes
      // several turns of this loop.
      PaintAreas(true);
      Frames(30);
      continue;
    }
    Frames(30);
  }
  // The picture goes to the temporary folder, so it can still be looked at after the session's
  // home is gone.
  const std::string shot = (fs::temp_directory_path() / fmt::format("chaos-stuck-{}.png", steps_)).string();
  Do("shot " + shot);
  throw Fault(
      fmt::format("the collection menu was not reached within {} actions {} (step {}: {}); last state {}; "
                  "screen in {}",
                  MaxActions, after, steps_, lastStep_, State().dump(), shot));
}

// Builds a gift link from a saved painting, or from an empty one if none has been collected. With
// `broken`, damage can be done at two levels: to the sealed text before it is packed, and to the
// finished link.
std::string ChaosPlayer::GiftLink(bool broken) {
  std::string sealed = giftable_.empty() ? std::string("{}|0") : giftable_[Pick(static_cast<int>(giftable_.size()))];
  // Mostly another player's painting: another identity, sealed again.
  if (Chance(0.7)) {
    // The text before the last bar is the painting and the part after it the seal. Searching from
    // the end keeps a bar inside the painting's own text out of it.
    const std::size_t bar = sealed.rfind('|');
    // Parses without exceptions: text that is not JSON gives a value that is no object, and the
    // painting is then sent unchanged.
    Json json = Json::parse(sealed.substr(0, bar), nullptr, false);
    if (json.is_object()) {
      std::string identity = "chaos";
      // Fills the identity up to 22 characters, five fixed ones and 17 drawn from an alphabet of
      // 64.
      while (identity.size() < 22)
        identity += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"[Pick(64)];
      json["uuid"] = identity;
      // The seal is computed over exactly the text that is sent. Dumping again after this point
      // could change the text and make a sound gift fail.
      const std::string text = json.dump();
      sealed = text + "|" + Tessary::PlonketData::GetHashVal(text);
    }
  }
  if (broken) {
    // Damage at this level still unpacks properly, so it reaches the checks of the painting
    // itself. One case in four leaves the text alone and lets the link carry the only damage.
    switch (Pick(4)) {
      case 0: sealed[static_cast<std::size_t>(Pick(static_cast<int>(sealed.size())))] ^= 0x20; break;  // seal fails
      case 1: sealed = sealed.substr(0, sealed.size() / 2); break;
      case 2: {
        // Sealed as it should be, of a rock this game does not have.
        const std::string text = R"({"uuid":"chaosUnknownRockGift00","proto":"NoSuchRock","version":"1.0.1"})";
        sealed = text + "|" + Tessary::PlonketData::GetHashVal(text);
        break;
      }
      default: break;
    }
  }
  std::string payload = GameUtils::Base64UriSafeEncode(Tessary::DeflateRaw(sealed));
  const Engine::Color box{Coordinate(1), Coordinate(1), Coordinate(1), 1}, ribbon{0.5F, 0.65F, 0.48F, 1};
  std::string link = Tessary::GiftLink::Build("https://tessary.example/gift?", box, ribbon, payload);
  if (broken) {
    // A broken link is changed here in each case, whatever happened to its content above.
    switch (Pick(6)) {
      // Cuts off a quarter of the link but at most 40 characters: 100 characters lose 25, and 400
      // lose 40.
      case 0: link.resize(link.size() - std::min<std::size_t>(link.size() / 4, 40)); break;
      case 1: link += "%ZZ"; break;
      // This replacement and the next two rely on GiftLink::Build writing "cb=", "v=1.0.1" and
      // "&d=" into the link; a change of its format has to be followed here.
      case 2: link.replace(link.find("cb=") + 3, 2, "QQ"); break;
      case 3: link.replace(link.find("v=1.0.1"), 7, "v=9.0"); break;
      case 4: link.replace(link.find("&d="), 3, "&e="); break;
      // Puts a character that does not belong to the encoding into one of the last eight places.
      default: link[link.size() - 1 - static_cast<std::size_t>(Pick(8))] = '*'; break;
    }
  }
  return link;
}

void ChaosPlayer::SendLink() {
  static const char* const others[] = {"https://tessary.example/news?t=news&d=x",
                                       "tessary://open",
                                       "garbage",
                                       "https://tessary.example/gift?",
                                       "tessary:gift?d=%%%",
                                       "https://example.com/",
                                       "https://tessary.example/gift?v=1.0.1&imv=99&t=gift&cb=FFF&cr=000&d=AA"};
  std::string link;
  // A third each for sound gifts, broken gifts and links that are no usable gift at all.
  switch (Pick(3)) {
    case 0: link = GiftLink(false); break;
    case 1: link = GiftLink(true); break;
    default: link = others[Pick(static_cast<int>(std::size(others)))]; break;
  }
  Do("link " + link);
  Frames(Pick(90));
}

void ChaosPlayer::TapControl() {
  std::vector<Json> found;
  // A control that matches two patterns is listed twice and is so twice as likely: "AdCloseButton"
  // fits both "*Button*" and "*Close*".
  for (const std::string& pattern : ControlPatterns)
    for (const Json& node : Find(pattern)) found.push_back(node);
  if (found.empty()) return TapAnywhere();
  const Json& node = found[static_cast<std::size_t>(Pick(static_cast<int>(found.size())))];
  // The path is added to the step's name, so a fault says which control was tapped.
  lastStep_ += " " + node["path"].get<std::string>();
  Do("tap " + Point(node["x"].get<double>(), node["y"].get<double>()));
  Frames(Pick(40));
}

void ChaosPlayer::TapRock() {
  const Json rocks = Do("rocks")["rocks"];
  if (rocks.empty()) return TapAnywhere();
  const std::string id = rocks[static_cast<std::size_t>(Pick(static_cast<int>(rocks.size())))]["id"];
  lastStep_ += " " + id;
  Do("tap-rock " + id);
  Frames(Pick(120));
}

// Picks a colour and then taps areas with it. With `toTheEnd` it takes the lowest unfinished
// number and all its areas, otherwise a random number and about a third of the open areas, right
// or wrong.
void ChaosPlayer::PaintAreas(bool toTheEnd) {
  // A number of the row first, as the game asks; in free paint, a colour of the palette.
  const Json numbers = Find("IndexedColorButton_*");
  const Json colours = Find("ColorButton*");
  if (!numbers.empty()) {
    Json areas = Do("areas")["areas"];
    // Zero means that no unpainted area has been found yet. Areas numbered 7, 3 and 5 lead to 3.
    int lowest = 0;
    for (const Json& area : areas)
      if (area["painted"] == false && area["number"].is_number())
        lowest = lowest == 0 ? area["number"].get<int>() : std::min(lowest, area["number"].get<int>());
    if (toTheEnd && lowest != 0) {
      Do(fmt::format("tap IndexedColoringCreatePanel/IndexedColorButton_{}_*", lowest));
    } else {
      const Json& number = numbers[static_cast<std::size_t>(Pick(static_cast<int>(numbers.size())))];
      Do("tap " + Point(number["x"].get<double>(), number["y"].get<double>()));
    }
  } else if (!colours.empty()) {
    const Json& colour = colours[static_cast<std::size_t>(Pick(static_cast<int>(colours.size())))];
    Do("tap " + Point(colour["x"].get<double>(), colour["y"].get<double>()));
  }
  // The choice needs a few frames to take effect before the selected number is read back from the
  // state.
  Frames(5);
  const Json selected = State()["selected_number"];
  const Json areas = Do("areas")["areas"];
  std::vector<std::string> taps;
  for (const Json& area : areas) {
    // An area without a position cannot be tapped, and a painted one needs no tap.
    if (area["x"].is_null() || area["painted"] == true) continue;
    // In free paint no number is selected, so this test lets all open areas through.
    if (toTheEnd && !selected.is_null() && area["number"] != selected) continue;
    if (!toTheEnd && !Chance(0.3)) continue;
    // Press and lift are a frame apart, as for a real finger. The taps are collected first and
    // sent afterwards, so they all rest on one reading of the areas.
    taps.insert(taps.end(),
                {"down 0 " + Point(area["x"].get<double>(), area["y"].get<double>()), "frames 1", "up 0", "frames 1"});
  }
  for (const std::string& tap : taps) Do(tap);
  Frames(45);
}

void ChaosPlayer::TapAnywhere() {
  Do("tap " + Point(Coordinate(ScreenWidth), Coordinate(ScreenHeight)));
  Frames(Pick(20));
}

void ChaosPlayer::Drag() {
  const int finger = Pick(3);
  float x = Coordinate(ScreenWidth), y = Coordinate(ScreenHeight);
  Do(fmt::format("down {} {}", finger, Point(x, y)));
  fingersDown_.insert(finger);
  // The finger keeps one direction for the whole drag, up to 40 across and 80 along for each move,
  // and may run off the screen.
  const float dx = Coordinate(80) - 40, dy = Coordinate(160) - 80;
  for (int i = 0, moves = 2 + Pick(12); i < moves; ++i) {
    x += dx;
    y += dy;
    Do(fmt::format("move {} {}", finger, Point(x, y)));
    Frames(1 + Pick(2));
  }
  // One drag in ten leaves its finger down. It stays in fingersDown_, so the steps that follow run
  // with a finger resting on the screen until ReleaseFingers lifts it.
  if (Chance(0.9)) {
    Do(fmt::format("up {}", finger));
    fingersDown_.erase(finger);
  }
  Frames(1 + Pick(30));
}

void ChaosPlayer::Pinch() {
  const float cx = Coordinate(ScreenWidth), cy = Coordinate(ScreenHeight);
  float spread = 20 + Coordinate(100);
  const float grow = Chance(0.5) ? 1.15F : 0.87F;
  Do(fmt::format("down 0 {}", Point(cx - spread, cy)));
  Do(fmt::format("down 1 {}", Point(cx + spread, cy)));
  fingersDown_.insert({0, 1});
  Frames(1);
  for (int i = 0, moves = 3 + Pick(10); i < moves; ++i) {
    // Grows or shrinks by a fixed factor: a spread of 50 becomes 57.5 and then 66.1 when opening.
    // The vertical shift of one more unit each move turns the pair slightly.
    spread *= grow;
    Do(fmt::format("move 0 {}", Point(cx - spread, cy + i)));
    Do(fmt::format("move 1 {}", Point(cx + spread, cy - i)));
    Frames(1);
  }
  ReleaseFingers();
  Frames(Pick(30));
}

void ChaosPlayer::Hold() {
  Do(fmt::format("down 0 {}", Point(Coordinate(ScreenWidth), Coordinate(ScreenHeight))));
  fingersDown_.insert(0);
  Frames(20 + Pick(120));
  ReleaseFingers();
}

// Leaves the game and comes back, at times after a long absence. If a scheduled notification is
// opened, that replaces the resume and the method returns early; if the game refuses it, the
// ordinary resume follows.
void ChaosPlayer::PauseAndResume() {
  Do("pause");
  Frames(Pick(3));
  // Time passes while the game is paused: in one case of four one to five whole days, otherwise
  // less than ten minutes.
  if (Chance(0.5)) Do(fmt::format("skip {}", Pick(4) == 0 ? 86400 * (1 + Pick(5)) : Pick(600)));
  // A notification that the game scheduled may be clicked instead of the window being raised.
  if (Chance(0.3) && Do(fmt::format("open-notification {}", Pick(3))).value("ok", false)) return Frames(Pick(60));
  Do("resume");
  Frames(Pick(60));
}

void ChaosPlayer::SkipClock() {
  // Reaches from a second to forty days, to set off waits and daily events of very different
  // lengths.
  static const int seconds[] = {1, 5, 30, 61, 600, 3600, 5 * 3600, 86400, 3 * 86400, 40 * 86400};
  Do(fmt::format("skip {}", seconds[Pick(static_cast<int>(std::size(seconds)))]));
  Frames(1 + Pick(30));
}

void ChaosPlayer::SendPush() {
  // Includes an empty message, an empty value and keys the game may not know, since a push can
  // carry anything.
  static const char* const messages[] = {R"({"update":"1"})", R"({"title":"Hello","body":"x"})", "{}",
                                         R"({"update":""})", R"({"rock":"Owl"})"};
  Do(std::string("push ") + messages[Pick(static_cast<int>(std::size(messages)))]);
  Frames(Pick(30));
}

void ChaosPlayer::ChangeServices() {
  // The stand-ins read their settings again on a resume.
  WriteServices();
  Do("pause");
  Frames(1);
  Do("resume");
  Frames(Pick(60));
}

// Takes one random step and checks the game's health after it. The menu is visited after only
// about a quarter of the steps, so otherwise the next step starts from whatever panel, painting or
// resting finger this one left.
void ChaosPlayer::Step() {
  ++steps_;
  struct Kind {
    const char* Name;
    int Weight;
    // Null for steps that need an argument; those are told apart by name below, and an unknown one
    // would be taken for painting.
    void (ChaosPlayer::*Take)();
  };
  static const Kind kinds[] = {
      {"tap a control", 30, &ChaosPlayer::TapControl},
      {"tap a rock", 10, &ChaosPlayer::TapRock},
      {"paint", 14, nullptr},
      {"paint to the end", 3, nullptr},
      {"tap anywhere", 8, &ChaosPlayer::TapAnywhere},
      {"drag", 6, &ChaosPlayer::Drag},
      {"pinch", 4, &ChaosPlayer::Pinch},
      {"hold", 4, &ChaosPlayer::Hold},
      {"pause and resume", 4, &ChaosPlayer::PauseAndResume},
      {"skip the clock", 3, &ChaosPlayer::SkipClock},
      {"link", 4, &ChaosPlayer::SendLink},
      {"push", 1, &ChaosPlayer::SendPush},
      {"outside services", 2, &ChaosPlayer::ChangeServices},
      {"wait", 6, nullptr},
      {"restart", 1, &ChaosPlayer::Restart},
  };
  int total = 0;
  for (const Kind& kind : kinds) total += kind.Weight;
  int roll = Pick(total);
  const Kind* chosen = &kinds[0];
  // Walks down the table, taking each weight off the roll until it fits. The weights add up to
  // 100, so they read as percentages: a roll of 35 passes the first 30, leaves 5, and lands on
  // "tap a rock".
  for (const Kind& kind : kinds) {
    if (roll < kind.Weight) {
      chosen = &kind;
      break;
    }
    roll -= kind.Weight;
  }
  lastStep_ = chosen->Name;
  ++stepCounts_[chosen->Name];
  if (chosen->Take) {
    (this->*chosen->Take)();
  } else if (lastStep_ == "wait") {
    // Most waits are short, but one in five may last up to 900 frames, so that slow events get
    // their turn.
    Frames(1 + Pick(Chance(0.2) ? 900 : 120));
  } else {
    PaintAreas(lastStep_ == "paint to the end");
  }
  CheckHealth(lastStep_);
  if (Chance(0.25)) ReturnToMenu("after step " + std::to_string(steps_) + " (" + lastStep_ + ")");
}

// Returns an empty text when all went well and otherwise the fault with the end of the log.
std::string ChaosPlayer::Play(long long frames) {
  try {
    RandomiseOutsideWorld();
    Launch();
    while (framesRun_ < frames) Step();
    // Even a short play goes through one restart, with its checks of what was saved.
    if (restarts_ == 0) Restart();
    ReturnToMenu("at the end");
    // The last run's files are checked just as in Restart, since no further launch would find out
    // that they do not load.
    Quit();
    saved_ = SavedFiles::Read(Folder("DATA"));
    if (!saved_.Problems.empty()) throw Fault("files that do not load after quitting:\n" + saved_.Report());
    return "";
  } catch (const Fault& fault) {
    // A game that has stopped answering cannot be asked to quit, so it is killed and does not
    // outlive the play.
    if (session_.Running()) session_.Kill(SIGKILL);
    // The whole log of the run that failed outlives the home folder.
    const fs::path kept = fs::temp_directory_path() / fmt::format("chaos-log-step-{}.txt", steps_);
    // With an error code the copy does not throw, so a log that is missing cannot hide the fault
    // being reported.
    std::error_code ignored;
    fs::copy_file(session_.Home() / "log.txt", kept, fs::copy_options::overwrite_existing, ignored);
    const std::string log = session_.Log();
    return std::string(fault.what()) + "\nwhole log in " + kept.string() + ", its last lines:\n" +
           log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  }
}

}  // namespace Chaos

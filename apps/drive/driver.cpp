/*
 * Turns text commands into input, frames and JSON answers for a game that runs on a manual clock.
 * Execute splits a line, picks the command and turns whatever its helpers throw into an error
 * answer. Input helpers push events and then run frames, because the game moves on only inside
 * Frame. Positions are game pixels from the top-left throughout, so what `find` reports can be
 * given to `tap`. Clock and frame must advance by the same step, and fingers_ carries positions
 * from one command to the next.
 */
#include "drive/driver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>

#include "drive/game_view.h"
#include "drive/node_query.h"
#include "engine/assets/assets.h"
#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "game/app/app_manager.h"
#include "platform/file_system.h"
#include "platform/image_codec.h"
#include "services/clients/dynamic_links_client.h"
#include "services/clients/push_client.h"
#include "services/desktop/desktop_local_notifications.h"
#include "services/runtime/service_hub.h"
#include "services/stand_in/push_stand_in.h"

namespace TessaryApp {
namespace {

using Json = nlohmann::json;
// Seconds of game time per frame, whatever the frame costs in real time.
constexpr double kFrame = 1.0 / 60;

// Splits on any run of white space, so a blank line gives no words, which Execute answers with a
// plain ok.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

/// The rest of the line after the first word, for arguments that may hold spaces.
std::string Rest(const std::string& line) {
  // For "  shot my pic.png" start is 2, gap is 6 and rest is 7, which gives "my pic.png". Spaces
  // inside and at the end are kept. A line with one word, or a blank one, gives an empty string,
  // which callers refuse where they need an argument.
  const auto start = line.find_first_not_of(" \t");
  const auto gap = line.find_first_of(" \t", start);
  if (gap == std::string::npos) return {};
  const auto rest = line.find_first_not_of(" \t", gap);
  return rest == std::string::npos ? std::string() : line.substr(rest);
}

// words[0] is there because Execute returns early on a line without words.
double Number(const std::vector<std::string>& words, size_t index) {
  if (index >= words.size()) throw Engine::ArgumentError("missing number after " + words[0]);
  double value = 0;
  const std::string& text = words[index];
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing `end` refuses trailing text such as "5s". from_chars accepts "inf" and "nan", hence
  // the separate test for a finite value, which the range checks of the callers rely on.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Engine::ArgumentError("not a number: " + text);
  return value;
}

int Count(const std::vector<std::string>& words, size_t index) {
  const double value = Number(words, index);
  // The range is tested first because casting a double that does not fit an int is undefined. The
  // value goes through Number, so "1e3" is the count 1000, while "2.5" and "-1" are refused.
  if (value < 0 || value > 1e7 || value != static_cast<int>(value))
    throw Engine::ArgumentError("not a count: " + words[index]);
  return static_cast<int>(value);
}

}  // namespace

Driver::Driver(Engine::Application& application, Platform::ManualClock& clock)
    : application_(application), clock_(clock) {}

// The clock moves before each frame and by the same step, so both agree on the time. Once the game
// has asked to quit, the remaining frames are skipped without an error.
void Driver::RunFrames(int count, bool draw) {
  for (int i = 0; i < count && !application_.QuitRequested(); ++i) {
    clock_.Advance(kFrame);
    application_.Frame(kFrame, draw);
  }
}

void Driver::Pointer(Platform::EventKind kind, int id, float x, float y) {
  // Kept in game pixels, before the conversion below, so that `up` can pass the same position back
  // in.
  fingers_[id] = {x, y};
  // Game pixels from the top-left to the window: the game screen sits centred in the drawable.
  const Engine::Rect viewport = Engine::Screen::Viewport();
  const float scale = Engine::Screen::PixelScale();
  const Engine::Vector2Int drawable = Engine::Screen::DrawableSize();
  const float drawableX = viewport.x + x * scale;
  // The viewport's y counts from the bottom, so the margin above it is the drawable's height less
  // the viewport's top edge. With a drawable of 800x1000, a viewport at (130, 20) of 540x960 and a
  // scale of 1, the point (10, 30) becomes 140 across and 1000 - 980 + 30 = 50 down.
  const float drawableY = drawable.y - (viewport.y + viewport.height) + y * scale;
  const float density = application_.Window().Density();
  Platform::Event event{.Kind = kind, .Pointer = id};
  // Window units are drawable pixels divided by the density: at density 2 the point (140, 50) is
  // (70, 25) in the window. The event carries both.
  event.Position = {drawableX / density, drawableY / density};
  event.DrawablePosition = {drawableX, drawableY};
  // A move counts as pressed too, so `move` always means a finger that is dragging, never one
  // hovering.
  event.Pressed = kind != Platform::EventKind::PointerUp;
  application_.Events().Push(event);
}

// Holds finger 0 down for three frames, 0.05 s of game time, then runs one more frame so that the
// game handles the release before the command answers.
void Driver::TapAt(float x, float y) {
  Pointer(Platform::EventKind::PointerDown, 0, x, y);
  RunFrames(3);
  Pointer(Platform::EventKind::PointerUp, 0, x, y);
  RunFrames(1);
}

// When several nodes match, the first one that FindShown lists is tapped.
void Driver::TapPath(const std::string& path) {
  auto nodes = FindShown(path);
  if (nodes.empty()) throw Engine::InvalidOperationError("nothing shown matches " + path);
  TapObject(*nodes.front().Object, path);
}

// Taps the middle of an object, scrolling it into view first if need be. `path` serves only to
// name the object in errors.
void Driver::TapObject(Engine::Object& object, const std::string& path) {
  // A handle rather than the bare reference, because the frame run below may destroy the object;
  // the handle then tests as false.
  Engine::Handle<Engine::Object> target = &object;
  if (ScrollIntoView(*target)) {
    // The scroll view lays its content out anew in the next frame.
    RunFrames(1);
    if (!target || !IsShown(*target)) throw Engine::InvalidOperationError("scrolled out of sight: " + path);
  }
  // Measured only after the scrolling frame, since bounds taken earlier would point to where the
  // object used to be.
  const auto view = Describe(*target);
  if (!view) throw Engine::InvalidOperationError("no place on the screen: " + path);
  TapAt(view->Bounds.x + view->Bounds.width / 2, view->Bounds.y + view->Bounds.height / 2);
}

void Driver::Link(const std::string& url) {
  if (url.empty()) throw Engine::ArgumentError("link needs a URL");
  Tessary::AppManager* app = Tessary::AppManager::Instance();
  if (!app) throw Engine::InvalidOperationError("no app manager is running to take the link");
  // A link reaches a running game as a second launch hands it over: between a pause and a resume.
  application_.Pause();
  // The pause gets a frame of its own before the link arrives, and the frame after the resume lets
  // the game act on it.
  RunFrames(1);
  ::Services::ServiceHub::Current().Links().Receive(url);
  application_.Resume();
  RunFrames(1);
}

void Driver::OpenNotification(int index) {
  if (!application_.IsPaused()) throw Engine::InvalidOperationError("open-notification needs the game paused");
  // `index` counts from 0 in this list's order: with two scheduled, 0 and 1 are accepted. Execute
  // reads it through Count, so it is not negative here.
  const auto scheduled = ScheduledNotifications();
  if (index >= static_cast<int>(scheduled.size()))
    throw Engine::ArgumentError("no notification " + std::to_string(index) + " is scheduled (" +
                                std::to_string(scheduled.size()) + " are)");
  // Open is called on the desktop's class, so any other notification service behind the hub gives
  // null and an error instead.
  auto* notifications =
      dynamic_cast<::Services::DesktopLocalNotifications*>(&::Services::ServiceHub::Current().Notifications());
  if (!notifications) throw Engine::InvalidOperationError("the notifications are not the desktop's own");
  const Json& entry = scheduled[index];
  // A missing id comes back as JSON null, so one test refuses both an absent id and one that is
  // not an integer.
  const Json id = entry.value("id", Json());
  if (!id.is_number_integer()) throw Engine::InvalidOperationError("the scheduled notification has no id");
  // The notification is handed over while the game is still paused, so that it is already there
  // when the game resumes.
  notifications->Open({.Id = id.get<int>(), .IntentData = entry.value("data", std::string())});
  application_.Resume();
  RunFrames(1);
}

void Driver::Push(const std::string& text) {
  // With exceptions off, unreadable text gives a discarded value, which is not an object either,
  // so both mistakes get the same message.
  const Json data = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!data.is_object()) throw Engine::ArgumentError("push needs a JSON object of the message's data: " + text);
  Services::PushMessage message;
  // Message values are strings: a JSON string goes in without its quotes, anything else as its
  // JSON text. {"a": "b", "n": 3} gives "b" and "3".
  for (const auto& [key, value] : data.items())
    message.Data.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  if (!Services::DeliverPushMessage(std::move(message)))
    throw Engine::InvalidOperationError("push messages go to a real client in this run");
  RunFrames(1);
}

void Driver::Until(const std::string& path, double seconds) {
  if (seconds < 0 || seconds > 86400) throw Engine::ArgumentError("until waits from 0 to 86400 s: " + path);
  // Waiting is counted in game time at 60 frames a second: 30 s is 1800 frames, and 0.01 s rounds
  // to 1.
  const int frames = static_cast<int>(std::lround(seconds * 60));
  // Looks once before the first frame and once after each, so N frames mean N + 1 looks. With 0 s
  // it looks once and runs nothing.
  for (int i = 0; i <= frames; ++i) {
    if (!FindShown(path).empty()) return;
    if (i < frames) RunFrames(1);
  }
  throw Engine::InvalidOperationError("not shown after " + std::to_string(seconds) + " s: " + path);
}

// No match is an ok answer with an empty list, unlike `tap`, which fails. x and y are the node's
// middle, and "text" and "overflows" appear only where they apply.
Json Driver::Find(const std::string& path) {
  Json nodes = Json::array();
  for (const NodeView& node : FindShown(path)) {
    Json entry = {{"path", node.Path},
                  {"x", node.Bounds.x + node.Bounds.width / 2},
                  {"y", node.Bounds.y + node.Bounds.height / 2},
                  {"width", node.Bounds.width},
                  {"height", node.Bounds.height}};
    if (node.Text) entry["text"] = *node.Text;
    if (!node.TextFits) entry["overflows"] = true;
    nodes.push_back(std::move(entry));
  }
  return {{"ok", true}, {"nodes", nodes}};
}

Json Driver::Shot(const std::string& file) {
  if (file.empty()) throw Engine::ArgumentError("shot needs a file name");
  // As the desktop loop does: a frame that looks as the last one drawn is not drawn again. Nothing is presented
  // here, so the back buffer then still holds that frame.
  application_.Draw(Engine::Application::Drawing::IfChanged);
  int width = 0, height = 0;
  Platform::Image image;
  // ReadScreen sets width and height, so they can be copied into the image only after this call.
  image.Pixels = application_.ReadScreen(width, height);
  image.Width = width;
  image.Height = height;
  const std::string png = Platform::EncodePng(image);
  if (png.empty()) throw Engine::GeneralError("the picture could not be encoded");
  Platform::FileSystem files;
  if (const auto status = files.WriteFileDurably(file, png); !status.Ok())
    throw Engine::GeneralError("cannot write " + file + ": " + status.Describe());
  return {{"ok", true}, {"width", width}, {"height", height}};
}

// Measures drawn frames in real time, while the game itself still sees 1/60 s for each.
Json Driver::Time(int frames) {
  if (frames <= 0) throw Engine::ArgumentError("time needs a count of frames");
  std::vector<double> costs;
  costs.reserve(frames);
  for (int i = 0; i < frames && !application_.QuitRequested(); ++i) {
    const auto start = std::chrono::steady_clock::now();
    clock_.Advance(kFrame);
    application_.Frame(kFrame, true);
    // Inside the measured span, so the time spent in Finish counts towards the frame.
    application_.Finish();
    costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Happens when the game had already quit before the first frame; if it quits midway, the figures
  // cover the frames that ran.
  if (costs.empty()) throw Engine::InvalidOperationError("the game has quit");
  std::vector<double> sorted = costs;
  std::sort(sorted.begin(), sorted.end());
  // Picks from the sorted costs by rank: of 10 frames, 0.5 gives index 5 and 0.99 gives index 9,
  // the slowest. The min keeps a share of 1 inside the list.
  const auto at = [&](double share) { return sorted[std::min(sorted.size() - 1, size_t(share * sorted.size()))]; };
  return {{"ok", true}, {"median_ms", at(0.5)}, {"p99_ms", at(0.99)}, {"max_ms", sorted.back()}};
}

Json Driver::State() {
  // The kept scene is left out, so the list names only the other loaded scenes.
  Json scenes = Json::array();
  for (Engine::Scene* scene : Engine::SceneManager::Loaded())
    if (scene != &Engine::SceneManager::Kept()) scenes.push_back(scene->Name());
  Json state = GameStateView();
  state["ok"] = true;
  state["scenes"] = scenes;
  state["frame"] = Engine::Time::FrameCount();
  state["paused"] = application_.IsPaused();
  state["errors"] = Engine::UncaughtCount();
  return state;
}

// Commands with an answer of their own return it from their branch; the rest fall through to the
// plain ok at the end.
Json Driver::Execute(const std::string& line) {
  const auto words = Words(line);
  if (words.empty()) return {{"ok", true}};
  const std::string& command = words[0];
  try {
    if (command == "frames") {
      RunFrames(Count(words, 1));
    } else if (command == "until") {
      if (words.size() < 2) throw Engine::ArgumentError("until needs a path");
      Until(words[1], words.size() > 2 ? Number(words, 2) : 30.0);
    } else if (command == "find") {
      if (words.size() < 2) throw Engine::ArgumentError("find needs a path");
      return Find(words[1]);
    } else if (command == "tap") {
      // The number of words decides: one argument is a path, two or more are X and Y. A path with
      // a space would thus be read as numbers and refused.
      if (words.size() >= 3) {
        TapAt(static_cast<float>(Number(words, 1)), static_cast<float>(Number(words, 2)));
      } else if (words.size() == 2) {
        TapPath(words[1]);
      } else {
        throw Engine::ArgumentError("tap needs a path or X Y");
      }
    } else if (command == "down" || command == "move") {
      const int id = Count(words, 1);
      Pointer(command == "down" ? Platform::EventKind::PointerDown : Platform::EventKind::PointerMove, id,
              static_cast<float>(Number(words, 2)), static_cast<float>(Number(words, 3)));
    } else if (command == "up") {
      const int id = Count(words, 1);
      const auto finger = fingers_.find(id);
      if (finger == fingers_.end()) throw Engine::ArgumentError("no finger " + std::to_string(id) + " is down");
      // Pointer records the position again under this id, so the entry has to be erased after the
      // call; erased before, it would come back.
      Pointer(Platform::EventKind::PointerUp, id, finger->second.x, finger->second.y);
      fingers_.erase(id);
    } else if (command == "state") {
      return State();
    } else if (command == "rocks") {
      return {{"ok", true}, {"rocks", RocksView()}};
    } else if (command == "areas") {
      return {{"ok", true}, {"areas", AreasView()}};
    } else if (command == "assets") {
      // What the game has loaded from its content so far, by resource path.
      return {{"ok", true}, {"assets", Engine::Assets::LoadedPaths()}};
    } else if (command == "push") {
      Push(Rest(line));
    } else if (command == "link") {
      Link(Rest(line));
    } else if (command == "open-notification") {
      OpenNotification(Count(words, 1));
    } else if (command == "tap-rock") {
      if (words.size() != 2) throw Engine::ArgumentError("tap-rock needs a rock id");
      Engine::Object* button = RockButton(words[1]);
      if (!button) throw Engine::InvalidOperationError("no button of rock " + words[1] + " is shown");
      // Goes through TapObject, so a button outside the visible part of its list is scrolled into
      // view first.
      TapObject(*button, words[1]);
    } else if (command == "shot") {
      return Shot(Rest(line));
    } else if (command == "time") {
      return Time(Count(words, 1));
    } else if (command == "pause") {
      application_.Pause();
    } else if (command == "resume") {
      application_.Resume();
    } else if (command == "skip") {
      const double seconds = Number(words, 1);
      if (seconds < 0) throw Engine::ArgumentError("skip goes forward only");
      // Clock and engine time jump by the same amount with no frame in between, so the game meets
      // the whole jump in the next frame that runs.
      clock_.Advance(seconds);
      Engine::Time::Skip(seconds);
    } else if (command == "quit") {
      application_.Quit();
      finished_ = true;
    } else {
      throw Engine::ArgumentError("unknown command: " + command);
    }
    return {{"ok", true}};
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace TessaryApp

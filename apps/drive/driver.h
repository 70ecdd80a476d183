#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "engine/app/application.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "platform/clock.h"

namespace TessaryApp {

/// Steers the game line by line: one command in, one line of JSON out. Frames run only when a command says so,
/// each 1/60 s on all three clocks, and the screen is drawn only for `shot` and `time`.
class Driver {
 public:
  Driver(Engine::Application& application, Platform::ManualClock& clock);

  /// Runs one command line. Never throws: a failure is {"ok": false, "error": "..."}.
  nlohmann::json Execute(const std::string& line);
  bool Finished() const { return finished_; }

 private:
  void RunFrames(int count, bool draw = false);
  void Pointer(Platform::EventKind kind, int id, float x, float y);
  nlohmann::json Find(const std::string& path);
  nlohmann::json Shot(const std::string& file);
  nlohmann::json Time(int frames);
  nlohmann::json State();
  void Until(const std::string& path, double seconds);
  void TapPath(const std::string& path);
  void TapAt(float x, float y);
  void Push(const std::string& text);
  void Link(const std::string& url);
  void OpenNotification(int index);
  void TapObject(Engine::Object& object, const std::string& path);

  Engine::Application& application_;
  Platform::ManualClock& clock_;
  bool finished_ = false;
  /// Where each finger was last put, so that a lift happens where it is.
  std::map<int, Engine::Vector2> fingers_;
};

}  // namespace TessaryApp

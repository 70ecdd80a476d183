#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/scene_event.h"

namespace Engine {
class Texture;
}

namespace Tessary {

class PlonketData;
struct GameModeDetermination;

/// What the saved paintings and catalogues need of the services below them and of the game above them. The game
/// fills the entries once at start-up; tests fill the ones they watch. An entry left empty falls back to the
/// foundation's `AppHooks` where it has the same service (remote bools, analytics with text parameters, the toast),
/// and otherwise answers as a device without that service would: reports go nowhere, remote values are the call
/// site's defaults, nothing is on screen.
struct DataHooks {
  /// An analytics parameter value: a text, a whole number or a bool.
  using Value = std::variant<std::string, int, bool>;
  /// Parameters in the order they are sent.
  using Parameters = std::vector<std::pair<std::string, Value>>;

  // Services.
  /// The analytics entry point, without count event.
  std::function<void(std::string_view name, const Parameters& parameters)> AnalyticsEvent;
  /// A crash-report breadcrumb line.
  std::function<void(std::string_view line)> CrashLog;
  /// A failure recorded in the crash report under `type`.
  std::function<void(std::string_view type, std::string_view message)> SendException;
  /// The breadcrumb of a painting load, with the record's flags; sent on every `Load` call.
  std::function<void(const PlonketData& data)> SendPlonkDataLoadRequest;
  std::function<bool(std::string_view key, bool defaultValue)> RemoteBool;
  std::function<int(std::string_view key, int defaultValue)> RemoteInt;
  std::function<std::string(std::string_view key, std::string_view defaultValue)> RemoteString;

  // The game.
  /// The painting on screen, or null.
  std::function<std::shared_ptr<PlonketData>()> CurrentData;
  /// Takes the rock on screen away.
  std::function<void()> DisposeCurrentRock;
  /// Renders the rock on screen as an icon, with its pixels read back to the CPU (the save encodes them as PNG); null
  /// when it cannot.
  std::function<std::shared_ptr<Engine::Texture>()> RenderRockIcon;
  /// Whether the painter of the rock on screen has every area painted in the current game mode.
  std::function<bool()> IsCurrentRockFullyPainted;
  /// The app-wide toast; the text is shown as given.
  std::function<void(std::string_view text)> ShowNotification;
  /// The text of a phrase in the player's language; without it the phrase itself.
  std::function<std::string(std::string_view phrase)> Translate;
  /// A text put into display order by the bidirectional-text service; without it the text as it stands.
  std::function<std::string(std::string_view text)> ReorderForDisplay;

  static DataHooks& Installed();
  /// Empties every entry; for tests.
  static void Reset() { Installed() = {}; }

  /// Raised by the game after every outcome of a remote-configuration fetch. The painting library and the colour
  /// catalogue listen to it.
  static Engine::SceneEvent<>& RemoteConfigUpdateAction();
  /// Raised by the game state controller when the session's game mode is known. The colour catalogue listens once.
  static Engine::SceneEvent<GameModeDetermination>& GameModeDetermined();

  // Callers use these, which apply the defaults.
  static void SendEvent(std::string_view name, const Parameters& parameters);
  static void SendCrashLog(std::string_view line);
  static void SendFailure(std::string_view type, std::string_view message);
  static bool RemoteBoolOr(std::string_view key, bool defaultValue);
  static int RemoteIntOr(std::string_view key, int defaultValue);
  static std::string RemoteStringOr(std::string_view key, std::string_view defaultValue);
  static std::shared_ptr<PlonketData> OnScreen();
  static void Notify(std::string_view text);
  static std::string TranslateOr(std::string_view phrase);
  static std::string DisplayOrder(std::string_view text);
};

}  // namespace Tessary

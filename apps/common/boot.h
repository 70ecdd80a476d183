#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"

namespace Engine {
class SceneRenderer;
class Typesetter;
class UiRenderer;
}  // namespace Engine

namespace TessaryApp {

/// The shipped content: the source tree's for a program of the build tree, else `../share/tessary/content` beside the
/// installed program.
std::filesystem::path ContentFolder();
/// What the build makes from the content (the baked rocks): the build tree's for a program there, else
/// `../share/tessary/content-baked` beside the installed program. Searched after the shipped content.
std::filesystem::path BakedContentFolder();

/// Parses "540x960". Throws `std::invalid_argument` naming the text when it is not a size.
Platform::PixelSize ParseSize(const std::string& text);

/// What lives for the whole run besides the application: files and the two stored-settings files.
struct Services {
  Platform::FileSystem Files;
  std::unique_ptr<Platform::SettingsStore> Settings;
  std::unique_ptr<Platform::SettingsStore> SharedPreferences;
  std::unique_ptr<Engine::Typesetter> Typesetter;
  std::unique_ptr<Engine::SceneRenderer> SceneRenderer;
  std::unique_ptr<Engine::UiRenderer> UiRenderer;

  Services();
  ~Services();
};

/// Opens the data folder and the stored settings. Throws `std::runtime_error` with one line when the data folder
/// cannot be written.
void OpenServices(Services& services);

/// Registers every folder's components, points the assets at the content folder, hooks the engine's passes into the
/// frame and loads `firstScene`. Throws `std::runtime_error` with one line naming the file when it cannot start.
void Start(Engine::Application& application, Services& services, const std::string& firstScene = "Loading");

/// Ends the run while the application (and its GL context) still exists: destroys the scene and the renderers, then
/// flushes the stored settings.
void Stop(Services& services);

/// Flushes the stored settings: on pause and on quit.
void Flush(Services& services);

}  // namespace TessaryApp

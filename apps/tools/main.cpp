/*
 * Parses one subcommand and runs it: listing scenes, opening a scene, validating rocks, capturing
 * icons or a bake command. Each job yields an exit status that main returns, and an exception
 * becomes a message on standard error and status 1. Opening a scene has two paths, a window driven
 * by Run or a fixed number of frames stepped by hand. The second can save its last frame, and its
 * status depends on the count of uncaught errors.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bake/bake_commands.h"
#include "cli/command_line.h"
#include "common/boot.h"
#include "engine/core/failure.h"
#include "foundation/hooks/device_services.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/image_codec.h"
#include "tools/content_commands.h"

namespace {

/// Every scene of the content folder, by the name `open` takes.
int ListScenes() {
  Platform::FileSystem files;
  const auto listed = files.ListFolder(TessaryApp::ContentFolder() / "scenes");
  if (!listed) {
    std::fprintf(stderr, "tessary-tools: %s\n", listed.Status.Describe().c_str());
    return 1;
  }
  // Other files are passed over, and the five characters of the ending are cut: "IconCapture.json"
  // is printed as "IconCapture".
  for (const std::string& name : listed.Value)
    if (name.ends_with(".json")) std::cout << name.substr(0, name.size() - 5) << "\n";
  return 0;
}

/// Opens one scene in a window, or without one for a number of frames, optionally saving the last frame.
int OpenScene(const std::string& scene, const std::string& size, const std::string& window, bool headless, int frames,
              const std::string& shot) {
  TessaryApp::Services services;
  TessaryApp::OpenServices(services);
  // A scene opened here is opened inside the editor: the editing aids and the editor's shortcuts are on.
  Kelvorin::EditorMode::SetInsideEditor(true);
  Platform::ManualClock steppedClock;
  Platform::SystemClock systemClock;
  // The cast gives both branches the common base type, so `clock` refers to one of the two locals
  // above and copies nothing. Both are declared before the application and outlive it.
  const Platform::Clock& clock = headless ? static_cast<const Platform::Clock&>(steppedClock) : systemClock;
  // An empty window text leaves the window size at its default value; ParseSize is not asked to
  // read it.
  Engine::Application application({.ScreenSize = TessaryApp::ParseSize(size),
                                   .WindowSize = window.empty() ? Platform::PixelSize{} : TessaryApp::ParseSize(window),
                                   .Headless = headless},
                                  clock);
  TessaryApp::Start(application, services, scene);
  // With a window, Run takes over the frame loop and its result is the exit status; `frames` and
  // `shot` play no part.
  if (!headless) {
    const int status = application.Run();
    TessaryApp::Stop(services);
    return status;
  }
  // A quit requested by the game ends the loop early. The second argument of Frame is true for the
  // last planned frame alone: with 120 frames, when `i` is 119.
  for (int i = 0; i < frames && !application.QuitRequested(); ++i) {
    steppedClock.Advance(1.0 / 60);
    application.Frame(1.0 / 60, i + 1 == frames);
  }
  if (!shot.empty()) {
    Platform::Image image;
    // The screen is read before Quit, while the application is still running; the call also fills
    // in the width and height that the encoder needs.
    image.Pixels = application.ReadScreen(image.Width, image.Height);
    Platform::FileSystem files;
    if (const auto status = files.WriteFileDurably(shot, Platform::EncodePng(image)); !status.Ok())
      throw std::runtime_error("cannot write " + shot + ": " + status.Describe());
  }
  application.Quit();
  TessaryApp::Stop(services);
  std::printf("%s: %d frames, %d errors\n", scene.c_str(), frames, Engine::UncaughtCount());
  // Errors that the engine counted without stopping still make the run fail.
  return Engine::UncaughtCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Content work for Tessary.", "tessary-tools"};
  TessaryApp::AddVersionFlag(cli);
  // Exactly one subcommand is needed, which lets the chain below treat `open` as what remains.
  cli.require_subcommand(1);

  auto* scenes = cli.add_subcommand("scenes", "List the scenes that `open` can show");
  auto* open = cli.add_subcommand("open", "Show one scene by name, in a window or without one");
  std::string scene, size = "540x960", window, shot;
  bool headless = false;
  int frames = 120;
  open->add_option("SCENE", scene, "The scene's name, as `scenes` lists it")->required();
  open->add_option("--size", size, "Screen size, WIDTHxHEIGHT")
      ->capture_default_str()
      ->check(TessaryApp::ReadableBy(TessaryApp::ParseSize));
  open->add_option("--window", window,
                   "Window size, WIDTHxHEIGHT, when it differs from the screen (e.g. double density)")
      ->check(TessaryApp::ReadableBy(TessaryApp::ParseSize));
  open->add_flag("--headless", headless, "No window: run a number of frames and end");
  // The lower bound of 1 means that a run without a window has a last frame to save.
  open->add_option("--frames", frames, "Frames to run without a window")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000000));
  open->add_option("--shot", shot, "Without a window: save the last frame as a PNG");
  auto* validate =
      cli.add_subcommand("validate", "Check every baked rock for what painting needs; non-zero on a fault");
  auto* captureIcons =
      cli.add_subcommand("capture-icons", "Render every rock's unpainted icon into content/rocks/<collection>/icons");
  std::string collection;
  captureIcons->add_option("--collection", collection, "Only this collection folder, e.g. forest");
  // Built on `cli` before the parse, so that what it adds to the command line is known by then.
  const TessaryBake::BakeCommands bakeCommands(cli);
  if (const auto status = TessaryApp::ParseCommandLine(cli, argc, argv)) return *status;

  try {
    if (scenes->parsed()) return ListScenes();
    if (validate->parsed()) return TessaryTools::ValidateContent();
    if (captureIcons->parsed()) return TessaryTools::CaptureDefaultIcons(collection);
    // A negative status means that no bake command was given; 0 and above is the result of one
    // that ran.
    if (const int status = bakeCommands.Run(); status >= 0) return status;
    return OpenScene(scene, size, window, headless, frames, shot);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessary-tools: %s\n", error.what());
    return 1;
  }
}

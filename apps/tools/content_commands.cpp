/*
 * Carries out two content jobs, checking the rock templates and rendering their default icons,
 * inside a real game without a window. Both build a HeadlessGame, which opens the services, starts
 * the icon scene and shuts everything down when it leaves scope. Validation reads a report and
 * turns it into an exit status. The icon capture works through events: it sets a collection, adds
 * listeners, starts the capture and steps frames until the finish event arrives.
 */
#include "tools/content_commands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <vector>

#include "common/boot.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/assets/assets.h"
#include "engine/core/failure.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "painting/stage/world_transform_manager.h"
#include "platform/clock.h"
#include "platform/image_codec.h"
#include "tools/capture/rock_default_icon_capture.h"
#include "tools/validation/validate_rocks.h"

namespace TessaryTools {
namespace {

/// The game without a window, on the development scene that holds the icon stage.
struct HeadlessGame {
  TessaryApp::Services services;
  // Must stay above `application`, which is built with this clock: members are built in this order
  // and destroyed in reverse.
  Platform::ManualClock clock;
  Engine::Application application;

  HeadlessGame()
      : clock(Platform::SystemClock().UtcNow()), application({.ScreenSize = {540, 960}, .Headless = true}, clock) {
    TessaryApp::OpenServices(services);
    // The camera manager reads the world's scale factor when it wakes. The world follows the play screen, which
    // this scene lacks: it is never placed, and its factor stays 1.
    Engine::Object& world = Engine::Object::Create("World");
    // Start loads the icon scene afterwards, so the object is also marked to be kept across loads.
    world.AddComponent<Tessary::WorldTransformManager>().SetEnabled(false);
    Engine::SceneManager::KeepAcrossLoads(world);
    TessaryApp::Start(application, services, "IconCapture");
  }
  // Also runs when a capture throws, so the game quits and the services stop on that path too.
  ~HeadlessGame() {
    application.Quit();
    TessaryApp::Stop(services);
  }
  // The clock moves only here, by the same sixtieth of a second that the frame is given, so wall
  // time and frame time stay in step.
  void Frame() {
    clock.Advance(1.0 / 60);
    application.Frame(1.0 / 60, false);
  }
};

/// The collection folders below content/rocks, sorted.
std::vector<std::string> CollectionFolders() {
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(TessaryApp::ContentFolder() / "rocks"))
    if (std::filesystem::exists(entry.path() / "collection.json")) folders.push_back(entry.path().filename());
  // Directory iteration has no fixed order; sorting makes runs go through the folders alike.
  std::ranges::sort(folders);
  return folders;
}

}  // namespace

int ValidateContent() {
  HeadlessGame game;
  Tessary::ValidateRocks::ContinueOnError();
  const auto report = Tessary::ValidateRocks::GetLastReportCopy();
  std::cout << Tessary::RockValidationEntryExtensions::GetReportString(report);
  // An empty report names no invalid rock either, so it has to be told apart from a report in
  // which all are valid.
  if (report.empty()) {
    std::fprintf(stderr, "tessary-tools: no rock templates were found; has the build baked them?\n");
    return 1;
  }
  const std::string invalid = Tessary::RockValidationEntryExtensions::GetInvalidItemsString(report);
  if (invalid.empty()) return 0;
  std::fprintf(stderr, "tessary-tools: invalid rocks:\n%s", invalid.c_str());
  return 1;
}

int CaptureDefaultIcons(const std::string& collection) {
  HeadlessGame game;
  Engine::Object* holder = Engine::SceneManager::Active().FindObject("IconCapture");
  auto* capture = holder ? holder->GetComponent<Tessary::RockDefaultIconCapture>() : nullptr;
  if (!capture) throw std::runtime_error("the icon capture scene has no RockDefaultIconCapture");

  std::vector<std::string> folders = CollectionFolders();
  if (!collection.empty()) {
    if (std::ranges::find(folders, collection) == folders.end())
      throw std::runtime_error("no such collection folder: " + collection);
    folders = {collection};
  }
  int written = 0, expected = 0;
  for (const std::string& folder : folders) {
    const auto rocks =
        Engine::Assets::ReadRecordFile<Tessary::ThemedRockCollection>("rocks/" + folder + "/collection.json");
    const std::filesystem::path icons = TessaryApp::ContentFolder() / "rocks" / folder / "icons";
    std::filesystem::create_directories(icons);
    bool finished = false;
    capture->TargetCollection = rocks;
    // The listeners added below hold references to this pass's locals. Those of the previous
    // folder must go first, or they would fire on variables that no longer exist.
    capture->CaptureFinished.RemoveAllListeners();
    capture->IconCaptured.RemoveAllListeners();
    capture->CaptureFinished.AddListener([&finished] { finished = true; });
    capture->IconCaptured.AddListener([&](const Tessary::IconCaptureEventArgs& captured) {
      const std::filesystem::path file = icons / (captured.RockData->PrefabId() + ".png");
      const std::string png =
          Platform::EncodePng({captured.Icon->Width(), captured.Icon->Height(), captured.Icon->GetImageBytes()});
      // A failed icon is reported and not counted, and the capture goes on. With 12 rocks and 11
      // files written, the final comparison gives exit status 1.
      if (png.empty() || !game.services.Files.WriteFileDurably(file, png).Ok()) {
        std::fprintf(stderr, "tessary-tools: cannot write %s\n", file.c_str());
        return;
      }
      std::cout << "rocks/" << folder << "/icons/" << captured.RockData->PrefabId() << ".png\n";
      ++written;
    });
    expected += static_cast<int>(rocks->Rocks().size());
    // The work is done by the frames that follow: at most 3600 of them, one minute of game time
    // for each folder.
    capture->CaptureIcons();
    // A failure inside the capture ends it without the finish: give up after a generous number of frames.
    for (int frame = 0; !finished && frame < 60 * 60; ++frame) game.Frame();
    if (!finished) throw std::runtime_error("the capture of " + folder + " did not finish");
  }
  if (Engine::UncaughtCount() != 0) std::fprintf(stderr, "tessary-tools: %d errors\n", Engine::UncaughtCount());
  return written == expected && Engine::UncaughtCount() == 0 ? 0 : 1;
}

}  // namespace TessaryTools

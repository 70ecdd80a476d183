#include <malloc.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "common/boot.h"
#include "engine/core/failure.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/image_codec.h"
#include "tools/bake/digit_atlas.h"
#include "tools/bake/png_file.h"
#include "tools/bake/rock_baker.h"

namespace {

/// Every scene of the content folder, by the name `open` takes.
int ListScenes() {
  Platform::FileSystem files;
  const auto listed = files.ListFolder(TessaryApp::ContentFolder() / "scenes");
  if (!listed) {
    std::fprintf(stderr, "tessary-tools: %s\n", listed.Status.Describe().c_str());
    return 1;
  }
  for (const std::string& name : listed.Value)
    if (name.ends_with(".json")) std::cout << name.substr(0, name.size() - 5) << "\n";
  return 0;
}

/// Opens one scene in a window, or without one for a number of frames, optionally saving the last frame.
int OpenScene(const std::string& scene, const std::string& size, const std::string& window, bool headless, int frames,
              const std::string& shot) {
  TessaryApp::Services services;
  TessaryApp::OpenServices(services);
  Platform::ManualClock steppedClock;
  Platform::SystemClock systemClock;
  const Platform::Clock& clock = headless ? static_cast<const Platform::Clock&>(steppedClock) : systemClock;
  Engine::Application application({.ScreenSize = TessaryApp::ParseSize(size),
                                   .WindowSize = window.empty() ? Platform::PixelSize{} : TessaryApp::ParseSize(window),
                                   .Headless = headless},
                                  clock);
  TessaryApp::Start(application, services, scene);
  if (!headless) {
    const int status = application.Run();
    TessaryApp::Stop(services);
    return status;
  }
  for (int i = 0; i < frames && !application.QuitRequested(); ++i) {
    steppedClock.Advance(1.0 / 60);
    application.Frame(1.0 / 60, i + 1 == frames);
  }
  if (!shot.empty()) {
    Platform::Image image;
    image.Pixels = application.ReadScreen(image.Width, image.Height);
    Platform::FileSystem files;
    if (const auto status = files.WriteFileDurably(shot, Platform::EncodePng(image)); !status.Ok())
      throw std::runtime_error("cannot write " + shot + ": " + status.Describe());
  }
  application.Quit();
  TessaryApp::Stop(services);
  std::printf("%s: %d frames, %d errors\n", scene.c_str(), frames, Engine::UncaughtCount());
  return Engine::UncaughtCount() == 0 ? 0 : 1;
}

/// Bakes each design into the folder, one line of figures a rock.
int BakeRocks(std::vector<std::string> paths, const std::string& palette, const std::string& preview) {
  // The bake works on grids of tens of megabytes; keeping freed ones spares the kernel from zeroing pages anew.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  const std::string folder = paths.back();
  paths.pop_back();
  Tessary::BakeSettings settings;
  settings.PreviewFolder = preview;
  const Tessary::PaintPalette colors = Tessary::PaintPalette::Load(palette);
  for (const std::string& svg : paths) {
    const Tessary::BakeReport report = Tessary::BakeRock(svg, folder, colors, settings);
    std::printf("%s: %d areas, %d numbers, %.2f s\n", report.Id.c_str(), report.Areas, report.Numbers, report.Seconds);
  }
  return 0;
}

/// Writes the digit atlas that rock surfaces draw their numbers with.
int MakeDigits(const std::string& file) {
  const Tessary::DigitAtlasStyle style;
  Platform::FileSystem files;
  if (const auto status = files.WriteFileDurably(file, Tessary::EncodeDataPng(Tessary::BuildDigitAtlas(style)));
      !status.Ok())
    throw std::runtime_error("cannot write " + file + ": " + status.Describe());
  std::printf("%s: digit advance %g of the digit height\n", file.c_str(), Tessary::DigitAdvanceRatio(style));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Content work for Tessary."};
  cli.set_version_flag("--version", TessaryApp::Version());
  cli.require_subcommand(1);

  auto* scenes = cli.add_subcommand("scenes", "List the scenes that `open` can show");
  auto* open = cli.add_subcommand("open", "Show one scene by name, in a window or without one");
  std::string scene, size = "540x960", window, shot;
  bool headless = false;
  int frames = 120;
  open->add_option("SCENE", scene, "The scene's name, as `scenes` lists it")->required();
  open->add_option("--size", size, "Screen size, WIDTHxHEIGHT")->capture_default_str();
  open->add_option("--window", window,
                   "Window size, WIDTHxHEIGHT, when it differs from the screen (e.g. double density)");
  open->add_flag("--headless", headless, "No window: run a number of frames and end");
  open->add_option("--frames", frames, "Frames to run without a window")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000000));
  open->add_option("--shot", shot, "Without a window: save the last frame as a PNG");
  auto* bake = cli.add_subcommand("bake", "Bake rock designs (SVG) into rock templates: IN.svg... OUT-FOLDER");
  std::vector<std::string> bakePaths;
  std::string palette, preview;
  bake->add_option("PATHS", bakePaths, "The designs, then the folder the rocks go to")->required()->expected(2, -1);
  bake->add_option("--palette", palette, "The colour catalogue (JSON) that designs snap to")->required();
  bake->add_option("--preview", preview, "Also draw pictures of each rock into this folder");
  auto* digits = cli.add_subcommand("digits", "Draw the digit atlas of the numbers on rocks: OUT.png");
  std::string digitsFile;
  digits->add_option("OUT", digitsFile, "The atlas picture to write")->required();
  CLI11_PARSE(cli, argc, argv);

  try {
    if (scenes->parsed()) return ListScenes();
    if (bake->parsed()) return BakeRocks(bakePaths, palette, preview);
    if (digits->parsed()) return MakeDigits(digitsFile);
    return OpenScene(scene, size, window, headless, frames, shot);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessary-tools: %s\n", error.what());
    return 1;
  }
}

/*
 * Gives the command line its three asset-making commands and runs the one that was chosen. The
 * constructor ties options to members, CLI11 fills those while it parses, and Run then hands them
 * to the matching function in the unnamed namespace. Construction, parsing and Run must therefore
 * happen in that order. Failures travel as exceptions, which nothing here catches.
 */
#include "bake/bake_commands.h"

#include <malloc.h>

#include <cstdio>
#include <filesystem>

#include "platform/file_system.h"
#include "tools/bake/digit_atlas.h"
#include "tools/bake/png_file.h"
#include "tools/bake/rock_baker.h"
#include "tools/sound/sound_baker.h"

namespace TessaryBake {
namespace {

/// Bakes each design into the folder, one line of figures a rock.
int BakeRocks(std::vector<std::string> paths, const std::string& palette, const std::string& preview) {
  // The bake works on grids of tens of megabytes; keeping freed ones spares the kernel from zeroing pages anew.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  // The trim threshold, 1 << 30 bytes or 1 GiB, is how much free memory may gather at the top of
  // the heap before free gives it back to the kernel.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  // The parser demands at least two PATHS, so back() exists and at least one design is left after
  // the pop. For "a.svg b.svg out" the folder is "out".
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
  // One style serves both the picture and the printed advance, so the figure describes the atlas
  // just written.
  const Tessary::DigitAtlasStyle style;
  Platform::FileSystem files;
  if (const auto status = files.WriteFileDurably(file, Tessary::EncodeDataPng(Tessary::BuildDigitAtlas(style)));
      !status.Ok())
    throw std::runtime_error("cannot write " + file + ": " + status.Describe());
  std::printf("%s: digit advance %g of the digit height\n", file.c_str(), Tessary::DigitAdvanceRatio(style));
  return 0;
}

/// Makes each sound or music source into a clip in the folder, one line of figures a clip.
int BakeSounds(std::vector<std::string> paths) {
  const std::filesystem::path folder = paths.back();
  paths.pop_back();
  // The clip takes the source's name without folder or extension: "src/rain.json" with the folder
  // "out" gives "out/rain.wav". Two sources of the same stem get the same path, so stems must
  // differ within a run.
  for (const std::filesystem::path source : paths) {
    const auto baked = Tessary::Sound::BakeSoundFile(source, folder / (source.stem().string() + ".wav"));
    const auto& figures = baked.Figures;
    std::printf("%s: %.1f LUFS (aim %.1f), peak %.1f dBFS, %.2f s", source.stem().c_str(), figures.Loudness,
                baked.Target, Tessary::Sound::Decibels(figures.Peak), baked.Audio.Seconds());
    // The seam figures are printed for loops only; a one-shot clip's line ends after its length.
    if (baked.Loop)
      std::printf(", loop seam step %.5f (99th percentile step %.5f, largest %.5f)", figures.SeamJump,
                  figures.CommonStep, figures.LargestStep);
    std::printf("\n");
  }
  return 0;
}

}  // namespace

// CLI11 keeps references to the members bound here and writes to them during the parse, so this
// object must stay where it is until parsing is done. The subcommand pointers belong to `cli`,
// which must outlive Run.
BakeCommands::BakeCommands(CLI::App& cli) {
  bake_ = cli.add_subcommand("bake", "Bake rock designs (SVG) into rock templates: IN.svg... OUT-FOLDER");
  // A negative maximum means no upper limit, so PATHS takes two or more words.
  bake_->add_option("PATHS", bakePaths_, "The designs, then the folder the rocks go to")->required()->expected(2, -1);
  bake_->add_option("--palette", palette_, "The colour catalogue (JSON) that designs snap to")->required();
  bake_->add_option("--preview", preview_, "Also draw pictures of each rock into this folder");
  digits_ = cli.add_subcommand("digits", "Draw the digit atlas of the numbers on rocks: OUT.png");
  digits_->add_option("OUT", digitsFile_, "The atlas picture to write")->required();
  sound_ = cli.add_subcommand("sound", "Make sound effects and music loops from their sources: IN.json... OUT-FOLDER");
  sound_->add_option("PATHS", soundPaths_, "The sources, then the folder the clips go to")->required()->expected(2, -1);
}

int BakeCommands::Run() const {
  if (bake_->parsed()) return BakeRocks(bakePaths_, palette_, preview_);
  if (digits_->parsed()) return MakeDigits(digitsFile_);
  if (sound_->parsed()) return BakeSounds(soundPaths_);
  return -1;
}

}  // namespace TessaryBake

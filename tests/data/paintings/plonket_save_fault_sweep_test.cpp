/*
 * Repeats one save over and over, making a chosen file operation fail at a chosen call, and checks
 * what is left on disk. For each kind of change a run without faults first sets the expected
 * outcome. Every later run rebuilds the old painting, prepares the record, injects the fault,
 * saves, and lifts the fault before looking. Whatever fails, each painting left must load as the
 * old or the new one, no temporary may stay, and any difference from the clean outcome must have
 * been reported.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "data/catalogue/plonket_create_data.h"
#include "data/data_fixture.h"
#include "data/library/plonket_library.h"
#include "data/storage/persistent_data.h"
#include "engine/render/texture.h"
#include "platform/image_codec.h"
#include "support/gl_test_context.h"

namespace Tessary::Testing {
namespace {

using Platform::FileOperation;

// A fixed identity gives every run the same icon path, so Observe can find the icon without having
// a record at hand.
constexpr const char* Identity = "ZmF1bHQtc3dlZXAtb3dsIQ";

/// What a save should leave, from a run without faults.
struct Outcome {
  std::set<std::string> Rocks;
  // Filled only when exactly one painting file exists; with several there is no single text to
  // compare.
  std::string Content;
  // True only if the file decodes to a picture. A cut-off icon counts as no icon.
  bool Icon = false;
};

/// Areas of a painting file as "area:colour" texts, or nothing when the file does not load whole.
std::optional<std::set<std::string>> LoadedAreas(const std::string& stem) {
  // Any exception, be it from reading, the hash or the entries, ends as nullopt. Callers can thus
  // tell a damaged file from a painting with no areas, which gives an empty set.
  try {
    auto data = PlonketData::FromFilename(stem);
    data->Load();
    std::set<std::string> areas;
    // Looks at layer 1 only, which is where the paintings of this sweep have their entries.
    for (const auto& [area, entry] : data->GetPaintDic(1)) areas.insert(fmt::format("{}:{}", area, entry->colorID));
    return areas;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

class PlonketSaveFaultSweep : public DataTest {
 protected:
  // The three ways a save can meet its file: written again under the same name, moved to a new
  // name because the mode is part of it, or saved from a record that must first be read from disk.
  enum class Change { SameName, NewMode, NotLoaded };

  void SetUp() override {
    DataTest::SetUp();
    MakeCatalogue({"basic"}, 3);
    MakeLibrary().Initialize();
    // A machine without a GL context makes this throw. The icon then stays null and the sweep goes
    // on without that part.
    try {
      gl = std::make_unique<TestSupport::GlTestContext>(4, 4);
      icon = Engine::Texture::Create(2, 2);
      icon->SetPixels(std::vector<Engine::Color32>(4, Engine::Color32{200, 120, 40, 255}));
    } catch (const std::exception&) {
      icon = nullptr;
    }
    // The hook reads the member at the time of the call, so it hands out whatever `icon` holds
    // then, null included.
    DataHooks::Installed().RenderRockIcon = [this] { return icon; };
  }
  void TearDown() override {
    // The texture goes before the context, since releasing a GL object needs the context it was
    // made in.
    icon.reset();
    gl.reset();
    DataTest::TearDown();
  }

  /// Empties both folders and saves the old painting.
  std::shared_ptr<PlonketData> OldPainting() {
    // A fault left from an earlier run would strike the preparation instead of the save under
    // test.
    files.ClearFaults();
    for (const auto& folder :
         {GetPersistentDataFileInfo::RocksDirectory(), GetPersistentDataFileInfo::IconsDirectory()}) {
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
    }
    auto painting = NewPainting("owl", {{1, "basic1"}, {2, "basic2"}});
    painting->uuid = Identity;
    // The second argument leaves the icon out, as the calls with `!withIcon` below show, so the
    // old painting starts without one.
    EXPECT_TRUE(painting->Save(false, true, false));
    return painting;
  }

  /// The record to save for `change`, made from the old painting.
  std::shared_ptr<PlonketData> Changed(Change change, const std::shared_ptr<PlonketData>& old) {
    // Nothing is edited here, so old and new areas are the same. What this case adds is the read
    // that Save has to do before it writes.
    if (change == Change::NotLoaded) return PlonketData::FromFilename(old->Filename);
    // Edits the passed record in place. A caller that needs the old areas has to read them
    // beforehand.
    old->SetColor(1, 3, "basic3", {0.5F, 0.5F});
    if (change == Change::NewMode) old->isPBN = true;
    return old;
  }

  // Goes through the same file layer that faults are injected into, so it must run with none
  // active.
  Outcome Observe() {
    Outcome outcome;
    for (const std::string& name : RockFiles()) outcome.Rocks.insert(name);
    if (outcome.Rocks.size() == 1) outcome.Content = ReadRock(*outcome.Rocks.begin());
    const auto iconBytes = files.ReadFile(GetPersistentDataFileInfo::IconFilePath(Identity));
    outcome.Icon = iconBytes.Ok() && !Platform::DecodeImage(iconBytes.Value).Empty();
    return outcome;
  }

  std::unique_ptr<TestSupport::GlTestContext> gl;
  std::shared_ptr<Engine::Texture> icon;
};

TEST_F(PlonketSaveFaultSweep, EveryFailedFileOperationLeavesAWholePaintingAndIsReported) {
  const FileOperation operations[] = {FileOperation::Open,       FileOperation::Read,  FileOperation::Write,
                                      FileOperation::Sync,       FileOperation::Close, FileOperation::Rename,
                                      FileOperation::Remove,     FileOperation::Stat,  FileOperation::List,
                                      FileOperation::MakeFolder, FileOperation::Access};
  const Change changes[] = {Change::SameName, Change::NewMode, Change::NotLoaded};
  std::set<std::string> struck;
  // Counts faulted saves: 3 changes, 2 icon settings, 11 operations, 8 call positions and 2 fault
  // lengths make 1056. The check at the end keeps the loops from shrinking unnoticed.
  int runs = 0;

  for (const Change change : changes) {
    for (const bool withIcon : {false, true}) {
      // The clean outcome, and the areas of the old and the new painting.
      auto old = OldPainting();
      // Taken from the disk before Changed edits the record; this set is one of the two contents a
      // faulted save may leave.
      const std::set<std::string> oldAreas = *LoadedAreas(old->Filename);
      auto reference = Changed(change, old);
      ASSERT_TRUE(reference->Save(false, !withIcon, false));
      const Outcome clean = Observe();
      // Drops the four characters of ".tsy", as records are looked up by name without the ending.
      const std::string newStem = clean.Rocks.begin()->substr(0, clean.Rocks.begin()->size() - 4);
      const std::set<std::string> newAreas = *LoadedAreas(newStem);
      ASSERT_EQ(clean.Rocks.size(), 1U);
      ASSERT_EQ(clean.Icon, withIcon && icon != nullptr);
      if (withIcon && !icon) GTEST_LOG_(WARNING) << "no GL context: the icon is not part of the sweep";

      for (const FileOperation operation : operations) {
        // The number says which call of the operation fails first. If a save makes fewer calls
        // than that, the fault does not strike and the run should match the clean outcome.
        for (int call = 1; call <= 8; ++call) {
          // A single failure tests recovery while the disk works again; a lasting one also hits
          // the clean-up and any second try.
          for (const bool once : {true, false}) {
            const std::string label = fmt::format("change {} icon {} {} #{} {}", static_cast<int>(change), withIcon,
                                                  Platform::NameOf(operation), call, once ? "once" : "from then on");
            // The record is complete before the fault goes in, so only the calls made by Save are
            // counted and struck.
            auto record = Changed(change, OldPainting());
            events.clear();
            problems.clear();
            toasts.clear();
            files.InjectFault({.Operation = operation, .FromCall = call, .Once = once});
            const bool wrote = record->Save(false, !withIcon, false);
            files.ClearFaults();
            ++runs;

            const Outcome after = Observe();
            bool anyWhole = false;
            for (const std::string& name : after.Rocks) {
              ASSERT_TRUE(name.ends_with(".tsy")) << label << ": a temporary stayed: " << name;
              const auto areas = LoadedAreas(name.substr(0, name.size() - 4));
              ASSERT_TRUE(areas.has_value()) << label << ": " << name << " does not load whole";
              // Two files may remain, for example when the old one could not be removed after a
              // change of name, but each has to be one of the two whole paintings.
              EXPECT_TRUE(*areas == oldAreas || *areas == newAreas) << label << ": " << name;
              anyWhole = true;
            }
            EXPECT_TRUE(anyWhole) << label << ": no painting is left";
            for (const std::string& name : files.ListFolder(GetPersistentDataFileInfo::IconsDirectory()).Value)
              EXPECT_TRUE(name.ends_with(".jpg")) << label << ": a temporary icon stayed: " << name;

            // A fault that Save got over by itself also counts as clean, and nothing needs to have
            // been reported for it.
            const bool isClean =
                wrote && after.Rocks == clean.Rocks && after.Content == clean.Content && after.Icon == clean.Icon;
            if (isClean) continue;
            // Only operations whose failure changed the outcome are noted, which makes the final
            // check on this set more than a list of what was tried.
            struck.insert(std::string(Platform::NameOf(operation)));
            // Covers saves that returned true as well: a painting written without its icon, say,
            // must still leave a problem or an error event.
            const bool reported = !problems.empty() || !Events("Error").empty();
            EXPECT_TRUE(reported) << label << ": the outcome differs from a clean save and nothing was reported";
            // A refused save must tell the user exactly once, even if several operations failed on
            // the way.
            if (!wrote) {
              ASSERT_EQ(Events("Error").size(), 1U) << label;
              EXPECT_EQ(Events("Error")[0].Text("type"), "PlonketNotSaved") << label;
              EXPECT_EQ(toasts.size(), 1U) << label;
            }
          }
        }
      }
    }
  }
  // Every operation a save makes was struck at least once.
  EXPECT_THAT(struck, testing::IsSupersetOf({"open", "read", "write", "sync", "close", "rename", "remove"}));
  EXPECT_GT(runs, 1000);
}

}  // namespace
}  // namespace Tessary::Testing

/*
 * Checks the asset system against real files in a temporary content root: which paths it accepts,
 * in what order roots are searched, how long the cache keeps an asset, and how failures are
 * reported. The fixture registers a loader for a small text type and counts its runs in loads,
 * which shows whether a request was served from the cache or read again. Log lines are collected
 * in logged by a sink. The loader and the sink both write into the fixture, whose content root is
 * in place before SetUp writes the first file.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/temp_content.h"
#include "platform/log.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Note {
  std::string text;
};

struct LevelInfo {
  int count = 0;
  std::string title;
  Color tint;
  // Maps JSON keys to members; LoadRecord uses these names when it fills the record and when it
  // reports a bad field.
  static void Describe(RecordFields<LevelInfo>& fields) {
    fields.Field("count", &LevelInfo::count).Field("title", &LevelInfo::title).Field("tint", &LevelInfo::tint);
  }
};

struct AssetsTest : ::testing::Test {
  void SetUp() override {
    Platform::Log::SetSink([this](Platform::Log::Level, std::string_view line) { logged.emplace_back(line); });
    // Replaces the loader for Note as a whole, so a test can register another for the same type
    // later on.
    Assets::SetLoader<Note>([this](const std::string& path) {
      ++loads;
      return std::make_shared<Note>(Note{Assets::ReadText(path)});
    });
    content.Write("notes/a.txt", "alpha");
  }
  // The sink captures this, so it has to be removed before the fixture is destroyed.
  void TearDown() override { Platform::Log::SetSink({}); }

  TempContent content;
  std::vector<std::string> logged;
  int loads = 0;
};

TEST_F(AssetsTest, PathsNeverLeaveTheRoot) {
  // A path that climbs out and one that ends at the root itself, such as "notes/..", are both
  // refused, as are absolute and empty ones. The refusal is an ArgumentError, unlike the
  // GeneralError for a valid path with no file.
  for (const char* path : {"/etc/hostname", "../outside.txt", "notes/../../outside.txt", "notes/..", ""}) {
    EXPECT_FALSE(Assets::IsResourcePath(path)) << path;
    EXPECT_THROW(Assets::ReadText(path), ArgumentError) << path;
    EXPECT_THROW(Assets::Load<Note>(path), ArgumentError) << path;
  }
  // Two dots count only as a whole path segment: in "..notes/a" and "a..txt" they are part of a
  // name. A single dot segment is harmless.
  for (const char* path : {"notes/a.txt", "..notes/a", "notes/a..txt", "./notes/a.txt"})
    EXPECT_TRUE(Assets::IsResourcePath(path)) << path;
}

TEST_F(AssetsTest, ReadsFilesUnderTheRoot) {
  EXPECT_EQ(Assets::ReadText("notes/a.txt"), "alpha");
  EXPECT_THAT(Assets::ReadBytes("notes/a.txt"), ElementsAre('a', 'l', 'p', 'h', 'a'));
  EXPECT_TRUE(Assets::Exists("notes/a.txt"));
  EXPECT_FALSE(Assets::Exists("notes/b.txt"));
  EXPECT_THROW(Assets::ReadText("notes/b.txt"), GeneralError);
}

TEST_F(AssetsTest, FurtherRootsFillInWhatTheRootLacks) {
  const auto baked = content.Root() / "baked";
  std::filesystem::create_directories(baked / "notes");
  std::ofstream(baked / "notes" / "a.txt") << "shadowed";
  std::ofstream(baked / "notes" / "b.txt") << "beta";
  // Roots are searched in order, so the main root's "alpha" hides the "shadowed" file, while b.txt
  // is found only here. SetRoot further down drops the added roots again.
  Assets::AddRoot(baked);
  EXPECT_EQ(Assets::ReadText("notes/a.txt"), "alpha");
  EXPECT_EQ(Assets::ReadText("notes/b.txt"), "beta");
  EXPECT_FALSE(Assets::Exists("notes/c.txt"));
  Assets::SetRoot(content.Root());
  EXPECT_FALSE(Assets::Exists("notes/b.txt"));
}

TEST_F(AssetsTest, CacheSharesOneAssetPerPathUntilUnloaded) {
  const auto first = Assets::Load<Note>("notes/a.txt");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, "alpha");
  // Paths are normalised before the cache lookup, so this spelling finds the same entry and loads
  // stays at 1.
  EXPECT_EQ(Assets::Load<Note>("notes/./a.txt"), first);
  EXPECT_EQ(Assets::LoadRequired<Note>("notes/a.txt"), first);
  EXPECT_EQ(Assets::PathOf(first.get()), "notes/a.txt");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Assets::Load<Note>("notes/missing.txt"), nullptr);
  EXPECT_THAT(Assets::LoadedPaths(), ElementsAre("notes/a.txt")) << "once, and without the failed load";

  // Unloading drops only the cache's reference. The next load therefore makes a new object, while
  // first stays valid through its own pointer.
  Assets::Unload("notes/a.txt");
  EXPECT_THAT(Assets::LoadedPaths(), ::testing::IsEmpty());
  const auto second = Assets::Load<Note>("notes/a.txt");
  EXPECT_NE(second, first);
  EXPECT_EQ(first->text, "alpha");  // a holder keeps its own
  Assets::ClearCache();
  EXPECT_NE(Assets::Load<Note>("notes/a.txt"), second);
  EXPECT_EQ(loads, 4) << "a three times, and the missing one";
}

// A shelf of notes, as a material holds its textures.
struct Shelf {
  std::shared_ptr<Note> held;
};

TEST_F(AssetsTest, UnloadingTheUnusedKeepsWhatIsHeldAndFreesChainsOfTheRest) {
  content.Write("notes/b.txt", "beta");
  content.Write("notes/c.txt", "gamma");
  // The loader ignores its path, so "shelves/one" needs no file. It also loads another asset while
  // it is itself being run by a load.
  Assets::SetLoader<Shelf>(
      [](const std::string&) { return std::make_shared<Shelf>(Assets::Load<Note>("notes/c.txt")); });
  const auto kept = Assets::Load<Note>("notes/a.txt");
  std::weak_ptr<Note> loose = Assets::Load<Note>("notes/b.txt");
  // The shelf's temporary pointer dies at the end of this statement, leaving the cache as its only
  // owner. The note is then held by the cache and by the shelf, so it becomes unused only after
  // the shelf has been freed.
  std::weak_ptr<Note> shelved = Assets::Load<Shelf>("shelves/one")->held;
  ASSERT_FALSE(shelved.expired());

  EXPECT_EQ(Assets::UnloadUnused(), 3) << "b, the shelf, then the note only the shelf held";
  EXPECT_TRUE(loose.expired());
  EXPECT_TRUE(shelved.expired());
  EXPECT_THAT(Assets::LoadedPaths(), ElementsAre("notes/a.txt"));
  EXPECT_EQ(Assets::Load<Note>("notes/a.txt"), kept) << "a held asset keeps its identity";
  EXPECT_EQ(Assets::UnloadUnused(), 0);
}

TEST_F(AssetsTest, FailedLoadIsLoggedOnceAndRequiredLoadThrows) {
  EXPECT_EQ(Assets::Load<Note>("notes/missing.txt"), nullptr);
  EXPECT_EQ(Assets::Load<Note>("notes/missing.txt"), nullptr);
  ASSERT_EQ(logged.size(), 1U);
  EXPECT_THAT(logged[0], HasSubstr("path=notes/missing.txt"));
  // The loader's own failure reaches the caller as it was.
  EXPECT_THROW(Assets::LoadRequired<Note>("notes/missing.txt"), GeneralError);

  // An exception from outside the engine's own types is turned into a GeneralError that still
  // carries the original message.
  Assets::SetLoader<Note>([](const std::string&) -> std::shared_ptr<Note> { throw std::runtime_error("disk"); });
  try {
    Assets::LoadRequired<Note>("notes/other.txt");
    FAIL() << "expected a failure";
  } catch (const GeneralError& error) {
    EXPECT_THAT(error.what(), HasSubstr("disk"));
  }
  // A type without a registered loader is an error of use, so it throws even from Load, which
  // returns null when a file is missing.
  struct Unknown {};
  EXPECT_THROW(Assets::Load<Unknown>("notes/a.txt"), InvalidOperationError);
}

TEST_F(AssetsTest, RecordsReadFromJsonFiles) {
  content.Write("data/level.json", R"({"count": 3, "title": "Meadow", "tint": "#FF000080"})");
  content.Write("data/broken.json", R"({"count": "three"})");
  const auto level = Assets::LoadRecord<LevelInfo>("data/level.json");
  EXPECT_EQ(level->count, 3);
  EXPECT_EQ(level->title, "Meadow");
  EXPECT_EQ(level->tint.ToHex(), "#FF000080");
  EXPECT_EQ(Assets::LoadRecord<LevelInfo>("data/level.json"), level);
  // The message names the file, the record and field, and the value found, so a content mistake
  // can be traced without a debugger.
  try {
    Assets::LoadRecord<LevelInfo>("data/broken.json");
    FAIL() << "expected a format error";
  } catch (const FormatError& error) {
    EXPECT_STREQ(error.what(), R"(data/broken.json: LevelInfo.count: expected a number, found "three")");
  }
}

}  // namespace
}  // namespace Engine::Testing

/*
 * Checks how painting files are named, ordered, listed and prepared on disk. The fixture supplies
 * a file layer that can be told to fail and a temporary folder, and GetPersistentDataFileInfo
 * holds the shared location that the listing and the folder preparation work from. Failures of the
 * file layer are expected to surface as Engine::GeneralError instead of an empty or partial
 * result.
 */
#include <gmock/gmock.h>

#include "data/data_fixture.h"
#include "data/storage/persistent_data.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;

class PersistentDataTest : public DataTest {};

TEST_F(PersistentDataTest, FilesSortFromTheirFirstDigit) {
  // Names compare as text from their first digit, so the user and gift prefixes and the folders do
  // not count. The comparison is not numeric: 1000000000 sorts before 999999999 because '1' is
  // below '9'. A name without digits compares whole, and capitals come before small letters. The
  // last pair follows UTF-16 order: as UTF-8 bytes EF would sort before F0, but as UTF-16 the
  // second name has a surrogate, which is lower.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"__user_2398377600$a.tsy", "__gift_2398377601$a.tsy", -1},
      {"__gift_2398377601$a.tsy", "__user_2398377600$a.tsy", 1},
      {"__user_1000000000$a.tsy", "__user_999999999$a.tsy", -1},
      {"plain.tsy", "__user_1$a.tsy", 1},
      {"Zebra.tsy", "apple.tsy", -1},
      {"/a/b/__user_5.tsy", "/c/__gift_5.tsy", 0},
      {"__user_1\xEF\xBC\xA1.tsy", "__user_1\xF0\x9F\x98\x80.tsy", 1},
  };
  for (auto [a, b, order] : cases) {
    const int compared = LoadPersistentData::CompareFileName(a, b);
    // Only the sign of the result is compared, as its size carries no meaning.
    EXPECT_EQ((compared > 0) - (compared < 0), order) << a << " " << b;
  }
}

TEST_F(PersistentDataTest, ListingTakesOnlyPaintingFilesNewestFirst) {
  for (const char* name : {"__user_2000000000$x.tsy", "__gift_1999999999$x.tsy", "notes.txt", "__user_3.tsy.tmp",
                           "__quest_ 00001_5$x.tsy"})
    WriteRock(name, "");
  std::vector<std::string> listed;
  for (const auto& path : LoadPersistentData::AllRockFiles()) {
    EXPECT_EQ(path.parent_path(), GetPersistentDataFileInfo::RocksDirectory());
    listed.push_back(path.filename().string());
  }
  // The order is ascending by the text from the first digit: 00001_5, then 1999999999, then
  // 2000000000. The .txt and .tsy.tmp files are left out.
  EXPECT_THAT(listed, ElementsAre("__quest_ 00001_5$x.tsy", "__gift_1999999999$x.tsy", "__user_2000000000$x.tsy"));

  // A listing that fails must throw; an empty list would look like a player without paintings.
  files.InjectFault({.Operation = Platform::FileOperation::List});
  EXPECT_THROW(LoadPersistentData::AllRockFiles(), Engine::GeneralError);
}

TEST_F(PersistentDataTest, FoldersArePreparedOnceAndPathsJoinBareNames) {
  InitializePersistentDataDirectories::Perform();
  EXPECT_THAT(files.ListFolder(folder.Path()).Value, testing::IsSupersetOf({"Icons", "Rocks"}));
  EXPECT_EQ(GetPersistentDataFileInfo::RockFilePath("a"), folder.Path() / "Rocks" / "a.tsy");
  EXPECT_EQ(GetPersistentDataFileInfo::IconFilePath("u"), folder.Path() / "Icons" / "u.jpg");

  // A start after a write was cut short removes what it left, and only that.
  WriteRock("__user_5$a.tsy", "kept");
  WriteRock("__user_5$a.tsy.tmp", "half");
  WriteRock("__user_6$b.tsy.tmp", "half");
  // Running it again on existing folders is allowed. Both .tmp files must go, the one with a
  // finished file beside it and the one without.
  InitializePersistentDataDirectories::Perform();
  EXPECT_THAT(files.ListFolder(GetPersistentDataFileInfo::RocksDirectory()).Value, ElementsAre("__user_5$a.tsy"));

  files.InjectFault({.Operation = Platform::FileOperation::MakeFolder});
  // Points at a folder that has not been prepared yet, so folders have to be made again and the
  // injected fault is met.
  GetPersistentDataFileInfo::Use(&files, folder / "elsewhere");
  EXPECT_THROW(InitializePersistentDataDirectories::Perform(), Engine::GeneralError);
}

}  // namespace
}  // namespace Tessary::Testing

/*
 * Exercises the file layer on a real temporary folder, with faults injected at chosen operations
 * to reach failures a disk seldom gives. The usual round is to write, inject, act, compare, then
 * clear the faults, because a fault left in place would hit the next round's preparation. The last
 * test checks where the program's folders lie under the XDG variables.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <fmt/core.h>

#include "platform/scoped_variable.h"
#include "platform/temporary_folder.h"

namespace Platform {
namespace {

class FileSystemTest : public testing::Test {
 protected:
  // Drops the status, so a failed read has to show in the content the caller compares.
  std::string Read(const std::filesystem::path& path) { return files.ReadFile(path).Value; }

  Testing::TemporaryFolder folder;
  FileSystem files;
};

TEST_F(FileSystemTest, DurableReplaceLeavesOldOrNewContentWhole) {
  // The two contents differ in letter and length, so a cut or mixed file equals neither.
  const std::string old(10'000, 'o'), fresh(20'000, 'n');
  struct Case {
    FileOperation Operation;
    int Call;
    // What the target must hold afterwards. Steps up to the rename leave the old content; the
    // second Open and Sync concern the folder, after the rename, so the new content is already in
    // place.
    const std::string& Left;
  };
  // A durable write opens the temporary then the folder, and syncs both, in that order.
  const Case cases[] = {{FileOperation::Open, 1, old},   {FileOperation::Write, 1, old},
                        {FileOperation::Sync, 1, old},   {FileOperation::Close, 1, old},
                        {FileOperation::Rename, 1, old}, {FileOperation::Open, 2, fresh},
                        {FileOperation::Sync, 2, fresh}};
  const auto target = folder / "settings.json";
  for (const Case& c : cases) {
    const std::string label = fmt::format("{} #{}", NameOf(c.Operation), c.Call);
    // Puts the old content back, since the previous round may have left the new one.
    ASSERT_TRUE(files.WriteFileDurably(target, old)) << label;
    // Calls count from here, not from the write above: with Open and 2, the temporary opens and
    // the folder does not.
    files.InjectFault({.Operation = c.Operation, .FromCall = c.Call, .Code = ENOSPC});
    const IoStatus status = files.WriteFileDurably(target, fresh);
    // Failure is reported even where the new content is in place, as it is not yet sure to outlast
    // a power cut.
    EXPECT_EQ(status.Failed, c.Operation) << label;
    EXPECT_EQ(status.Code, ENOSPC) << label;
    EXPECT_EQ(Read(target), c.Left) << label;
    // A failed write must also clean up its temporary.
    EXPECT_EQ(files.ListFolder(folder.Path()).Value, std::vector<std::string>{"settings.json"}) << label;
    files.ClearFaults();
  }
  EXPECT_TRUE(files.WriteFileDurably(target, fresh));
  EXPECT_EQ(Read(target), fresh);
}

TEST(FileSystem, TemporaryKeepsTheFolderAndLosesTheExtension) {
  // The temporary shares the target's folder because a rename is atomic only within one file
  // system. `a.tmp` gets `.part`, as another `.tmp` would leave the extension unchanged.
  const std::pair<const char*, const char*> names[] = {
      {"/d/settings.json", "/d/settings.json.tmp"}, {"/d/name", "/d/name.tmp"}, {"/d/a.tmp", "/d/a.tmp.part"}};
  for (auto [target, temporary] : names) {
    const auto made = FileSystem::TemporaryPathFor(target);
    EXPECT_EQ(made, temporary);
    EXPECT_NE(made.extension(), std::filesystem::path(target).extension()) << target;
  }
}

TEST_F(FileSystemTest, FaultStrikesOnceOrFromTheNthCallOn) {
  // With the fault set at call 2, `Once` fails that call alone, and without it calls 2, 3 and 4
  // fail.
  const std::pair<bool, std::vector<bool>> cases[] = {{true, {true, false, true, true}},
                                                      {false, {true, false, false, false}}};
  for (const auto& [once, succeeds] : cases) {
    files.InjectFault({.Operation = FileOperation::Remove, .FromCall = 2, .Once = once});
    for (std::size_t call = 0; call < succeeds.size(); ++call) {
      const auto path = folder / fmt::format("file{}", call);
      // Each call gets a file of its own, so a failed Remove can only come from the fault.
      ASSERT_TRUE(files.WriteFileDurably(path, "x"));
      EXPECT_EQ(files.Remove(path).Ok(), succeeds[call]) << "once " << once << " call " << call + 1;
    }
    files.ClearFaults();
  }
}

TEST_F(FileSystemTest, FoldersListRenameAndRemove) {
  const auto nested = folder / "a/b";
  ASSERT_TRUE(files.CreateFolders(nested));
  // Creating folders that already exist is a success.
  EXPECT_TRUE(files.CreateFolders(nested));
  ASSERT_TRUE(files.WriteFileDurably(nested / "two", "2"));
  ASSERT_TRUE(files.WriteFileDurably(nested / "one", "1"));
  EXPECT_TRUE(files.Rename(nested / "two", nested / "three"));
  // The file system promises no order for a folder's entries, so this relies on the listing being
  // sorted.
  EXPECT_EQ(files.ListFolder(nested).Value, (std::vector<std::string>{"one", "three"}));
  EXPECT_TRUE(files.Remove(nested / "one"));
  EXPECT_FALSE(files.Exists(nested / "one"));
  EXPECT_EQ(Read(nested / "three"), "2");

  const IoResult<std::string> missing = files.ReadFile(nested / "one");
  EXPECT_EQ(missing.Status.Failed, FileOperation::Open);
  EXPECT_EQ(missing.Status.Code, ENOENT);
  EXPECT_FALSE(files.ListFolder(folder / "none").Ok());
}

TEST_F(FileSystemTest, FolderBlockedByAFileIsReported) {
  ASSERT_TRUE(files.WriteFileDurably(folder / "share", "not a folder"));
  const IoStatus status = files.PrepareWritableFolder(folder / "share/tessary");
  // A file stands where the parent folder should be, so the work stops at making the folder,
  // before the test for write access.
  EXPECT_EQ(status.Failed, FileOperation::MakeFolder);
  EXPECT_NE(status.Describe().find((folder / "share").string()), std::string::npos) << status.Describe();

  // A read-only disk, played through the access check, because a real one would need a mount.
  files.InjectFault({.Operation = FileOperation::Access, .Code = EROFS});
  EXPECT_EQ(files.PrepareWritableFolder(folder / "fine").Describe(),
            fmt::format("cannot write in {}: Read-only file system", (folder / "fine").string()));
}

TEST(Folders, FollowXdgVariablesWhenAbsolute) {
  // A fixed home makes the expected defaults the same on every machine.
  const Testing::ScopedVariable home("HOME", "/home/player");
  Testing::ScopedVariable data("XDG_DATA_HOME", nullptr);
  const Testing::ScopedVariable config("XDG_CONFIG_HOME", nullptr), state("XDG_STATE_HOME", nullptr);
  // The XDG rules tell programs to ignore a relative path, so it falls back to the default below
  // HOME.
  const std::pair<const char*, const char*> cases[] = {{"/xdg/data", "/xdg/data/tessary"},
                                                       {"relative", "/home/player/.local/share/tessary"},
                                                       {"", "/home/player/.local/share/tessary"}};
  for (auto [value, expected] : cases) {
    data.Set(value);
    EXPECT_EQ(DataFolder(), expected) << value;
  }
  EXPECT_EQ(ConfigFolder(), "/home/player/.config/tessary");
  EXPECT_EQ(StateFolder(), "/home/player/.local/state/tessary");
}

}  // namespace
}  // namespace Platform

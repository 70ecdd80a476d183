/*
 * Checks how journal entries become text lines and what reaches the disk: hidden secrets, rotation
 * by size and lines held back by a failed write. The fixture tests write entries through a Journal
 * over a temporary folder, flush it, and read the file back. Flushing comes first because written
 * entries may still be in memory; destroying a journal flushes it too.
 */
#include "services/journal/journal.h"

#include <gtest/gtest.h>

#include "platform/temporary_folder.h"

namespace Services {
namespace {

TEST(JournalLine, KeepsTheFormKeyOrderAndShortestNumbers) {
  JournalEntry entry{.Service = "analytics", .Call = "event", .Name = "CreateStart"};
  // Params go under "params" in the order they were added, while Extra follows at the top level of
  // the line.
  entry.Params["Rock"] = "Owl";
  entry.Params["Area"] = 0.1;
  entry.Params["Count"] = 3;
  entry.Params["Done"] = false;
  entry.Extra["collecting"] = true;
  EXPECT_EQ(JournalLine(entry),
            R"({"service": "analytics", "call": "event", "name": "CreateStart", )"
            R"("params": {"Rock": "Owl", "Area": 0.1, "Count": 3, "Done": false}, "collecting": true})");
}

class JournalTest : public testing::Test {
 protected:
  std::string File(std::string_view name) { return files.ReadFile(folder / std::string(name)).Value; }

  Platform::Testing::TemporaryFolder folder;
  Platform::FileSystem files;
};

TEST_F(JournalTest, SecretsNeverReachTheFile) {
  Journal journal(files, folder.Path());
  journal.AddSecret("k3y-123");
  JournalEntry entry{.Service = "push", .Call = "token", .Name = "k3y-123"};
  // The secret stands twice in one value, so hiding just the first occurrence would fail here; the
  // entry's name is the secret as a whole.
  entry.Params["url"] = "https://x/?key=k3y-123&again=k3y-123";
  journal.Write(entry);
  ASSERT_TRUE(journal.Flush());
  const std::string text = File(Journal::FileName);
  EXPECT_EQ(text.find("k3y-123"), std::string::npos) << text;
  EXPECT_NE(text.find("key=<hidden>&again=<hidden>"), std::string::npos) << text;
}

TEST_F(JournalTest, AppendsToAnEarlierRunAndRotatesPastTheLimit) {
  const auto line = [](int i) { return JournalEntry{.Service = "crash", .Call = "log", .Name = std::to_string(i)}; };
  // The added 1 is the newline. The names "0" to "3" have one digit each, so all lines are equally
  // long and 3 * lineBytes holds exactly three.
  const std::size_t lineBytes = JournalLine(line(0)).size() + 1;
  {
    Journal first(files, folder.Path(), 3 * lineBytes);
    first.Write(line(0));
    first.Write(line(1));
  }  // flushed on destruction
  Journal second(files, folder.Path(), 3 * lineBytes);
  second.Write(line(2));
  ASSERT_TRUE(second.Flush());
  EXPECT_EQ(File(Journal::FileName),
            JournalLine(line(0)) + "\n" + JournalLine(line(1)) + "\n" + JournalLine(line(2)) + "\n");

  // The file is exactly at its limit, which is still allowed. A fourth line would pass it, so the
  // three old ones move to the rotated file and the new file starts with this line.
  second.Write(line(3));
  ASSERT_TRUE(second.Flush());
  EXPECT_EQ(File(Journal::RotatedFileName).size(), 3 * lineBytes);
  EXPECT_EQ(File(Journal::FileName), JournalLine(line(3)) + "\n");
}

TEST_F(JournalTest, AFailedWriteKeepsItsLinesForTheNextFlush) {
  Journal journal(files, folder.Path());
  journal.Write({.Service = "crash", .Call = "log", .Name = "first"});
  // The fault hits one rename during the next flush; the flush after it succeeds and has to bring
  // both lines.
  files.InjectFault({.Operation = Platform::FileOperation::Rename});
  EXPECT_FALSE(journal.Flush());
  journal.Write({.Service = "crash", .Call = "log", .Name = "second"});
  ASSERT_TRUE(journal.Flush());
  const std::string text = File(Journal::FileName);
  EXPECT_NE(text.find("first"), std::string::npos);
  EXPECT_NE(text.find("second"), std::string::npos);
}

}  // namespace
}  // namespace Services

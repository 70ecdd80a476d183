/*
 * Sends text commands to the game's driver program through a DriveSession and checks the JSON
 * answers, the log and the exit status. Answers come back in the order of the commands, so tests
 * that pick them by index first assert their count. Run takes a whole batch and leaves an exit
 * status to read, while Start, Send and Stop hold a conversation one command at a time. Each test
 * makes its own session object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/drive_session.h"

namespace {

using TestSupport::DriveSession;

TEST(Driver, ShowsTheLoadingScreenAndAnswersEveryCommand) {
  DriveSession session;
  const auto shot = session.Home() / "loading.png";
  const auto answers = session.Run({"frames 3", "find LoadingCanvas/Title", "find Nothing*Here",
                                    "shot " + shot.string(), "tap 270 480", "down 1 100 100", "move 1 140 100", "up 1",
                                    "time 5", "pause", "resume", "skip 3600", "state", "bogus", "frames -1", "quit"});
  ASSERT_EQ(answers.size(), 16u) << session.Log();
  // The indexes follow the command list: 13 and 14 are the refused bogus and frames -1, and quit
  // at 15 must still succeed after them.
  for (int i : {0, 3, 4, 5, 6, 7, 9, 10, 11, 15}) EXPECT_TRUE(answers[i]["ok"]) << i << ": " << answers[i].dump();

  const auto& title = answers[1]["nodes"];
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0]["text"], "Tessary");
  EXPECT_EQ(title[0]["path"], "LoadingCanvas/Title");
  // Positions are from the top-left: the title sits a little below the middle.
  EXPECT_NEAR(title[0]["x"].get<double>(), 270, 1);
  // 480 is half of the 960 pixel height, as 270 is half of the 540 pixel width.
  EXPECT_GT(title[0]["y"].get<double>(), 480);
  EXPECT_TRUE(answers[2]["nodes"].empty());

  std::ifstream picture(shot, std::ios::binary);
  // Filled with zero bytes beforehand, so a missing or short file fails the comparison below. A
  // PNG begins with the byte 0x89 and then the letters PNG, hence the offset of 1.
  std::string header(24, '\0');
  picture.read(header.data(), 24);
  EXPECT_EQ(header.substr(1, 3), "PNG");
  EXPECT_EQ(answers[3]["width"], 540);
  EXPECT_EQ(answers[3]["height"], 960);

  EXPECT_GE(answers[8]["max_ms"].get<double>(), answers[8]["median_ms"].get<double>());
  EXPECT_EQ(answers[12]["errors"], 0);
  EXPECT_FALSE(answers[13]["ok"]);
  EXPECT_FALSE(answers[14]["ok"]);
  EXPECT_EQ(session.ExitStatus(), 0);
}

TEST(Driver, AnswersTextThatIsNotUtf8WithOneLine) {
  DriveSession session;
  // The byte 0xff never occurs in valid UTF-8, so a JSON answer cannot carry it as it is.
  const auto answers = session.Run({"bogus\xff", "find A\xff*", "state"});
  ASSERT_EQ(answers.size(), 3u) << session.Log();
  EXPECT_FALSE(answers[0]["ok"]);
  EXPECT_TRUE(answers[1]["ok"]);
  EXPECT_TRUE(answers[2]["ok"]);
  EXPECT_EQ(session.ExitStatus(), 0);
}

TEST(Driver, RefusesNumbersItCannotUse) {
  // 1e30 is finite, so a check for nan and inf alone would let it through.
  const std::vector<std::string> refused = {"skip nan",   "skip inf",       "until Nothing inf", "until Nothing 1e30",
                                            "tap nan 10", "move 1 10 -inf", "frames nan"};
  DriveSession session;
  auto commands = refused;
  commands.push_back("state");
  const auto answers = session.Run(commands);
  ASSERT_EQ(answers.size(), commands.size()) << session.Log();
  for (size_t i = 0; i < refused.size(); ++i) EXPECT_FALSE(answers[i]["ok"]) << refused[i];
  EXPECT_EQ(answers.back()["frame"], 0) << "a refused command runs no frames";
}

TEST(Driver, RefusesABadArgumentWithOneLine) {
  DriveSession session;
  session.Run({"quit"}, {"--size", "huge"});
  EXPECT_NE(session.ExitStatus(), 0);
  EXPECT_NE(session.Log().find("not a screen size"), std::string::npos) << session.Log();
}

}  // namespace

namespace {

TEST(Driver, ReportsTheLoadingScreenAsNotReadyWithNoRockAndRefusesWhatNeedsOne) {
  DriveSession session;
  const auto answers =
      session.Run({"frames 1", "state", "rocks", "areas", "push {\"Screen\": \"menu\", \"Count\": 2}", "push not-json",
                   "push [1]", "tap-rock Owl", "open-notification 0", "pause", "open-notification 0", "state"});
  ASSERT_EQ(answers.size(), 12u) << session.Log();
  const auto& state = answers[1];
  EXPECT_EQ(state["loading"], true);
  EXPECT_EQ(state["ready"], false);
  EXPECT_TRUE(state["rock"].is_null());
  EXPECT_TRUE(state["selected_number"].is_null());
  EXPECT_TRUE(state.contains("session"));
  EXPECT_TRUE(state["mode"].is_string());
  EXPECT_TRUE(answers[2]["rocks"].is_array());
  EXPECT_FALSE(answers[3]["ok"]) << "no rock is on screen";
  EXPECT_TRUE(answers[4]["ok"]) << answers[4].dump();
  EXPECT_FALSE(answers[5]["ok"]);
  EXPECT_FALSE(answers[6]["ok"]);
  EXPECT_FALSE(answers[7]["ok"]) << "no menu yet";
  // The same command is refused for two reasons: here the game still runs, at index 10 it is
  // paused but has no notification waiting.
  EXPECT_FALSE(answers[8]["ok"]) << "not paused";
  EXPECT_FALSE(answers[10]["ok"]) << "nothing scheduled";
  EXPECT_EQ(answers[11]["paused"], true) << "a refused click leaves the game paused";
}

}  // namespace

namespace {

TEST(Driver, AnswersACommandAtATimeAndRunsAgainInTheSameHome) {
  DriveSession session;
  for (int run = 0; run < 2; ++run) {
    session.Start();
    EXPECT_TRUE(session.Send("frames 2")["ok"]);
    // Would be 4 in the second run if the frame count carried over from the first.
    EXPECT_EQ(session.Send("state")["frame"], 2) << "run " << run << " starts afresh";
    EXPECT_EQ(session.Stop(), 0) << session.Log();
  }
  EXPECT_TRUE(std::filesystem::exists(session.Home() / "DATA" / "tessary")) << "the data folder stays between runs";
}

}  // namespace

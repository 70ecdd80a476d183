/*
 * Checks which strings may go to the system's URL opener, how file paths become URLs, and the
 * clipboard. A diversion set with `DivertTo` records the calls that would otherwise reach the
 * desktop. It stays in force until it is replaced, so the test that sets it also lifts it.
 */
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/window.h"

namespace Platform::Desktop {
namespace {

TEST(Desktop, OnlyPlainUrlsReachTheOpener) {
  // A leading dash could be read as an option by the program that opens the link, so it is refused
  // even where a colon follows, as in `-x:y`.
  const std::pair<const char*, bool> urls[] = {{"https://example.org/a?b=c#d", true},
                                               {"mailto:someone@example.org", true},
                                               {"file:///tmp/x%20y", true},
                                               {"--help", false},
                                               {"-x:y", false},
                                               {"no scheme", false},
                                               {"/tmp/file", false},
                                               {":empty", false},
                                               {"https://a b", false},
                                               {"https://a\nb", false},
                                               {"https://a\tb", false},
                                               {"", false}};
  for (auto [url, openable] : urls) EXPECT_EQ(IsOpenableUrl(url), openable) << url;
  EXPECT_FALSE(OpenUrl("--version"));
}

TEST(Desktop, ADivertedDesktopTakesTheCallsAndStillRefusesWhatIsNotAUrl) {
  std::vector<std::pair<std::string, std::string>> calls;
  DivertTo([&calls](std::string_view call, std::string_view value) { calls.emplace_back(call, value); });
  EXPECT_TRUE(OpenUrl("https://example.org/x"));
  EXPECT_FALSE(OpenUrl("--help"));
  EXPECT_TRUE(OpenFile("/tmp/a b.png"));
  EXPECT_TRUE(SetClipboardText("hello"));
  // The diversion refers to the local `calls` and would also swallow the clipboard test's text, so
  // it ends here.
  DivertTo({});
  // The refused `--help` leaves no entry, and a file arrives as an `openUrl` with its encoded URL.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"openUrl", "https://example.org/x"}, {"openUrl", "file:///tmp/a%20b.png"}, {"setClipboard", "hello"}};
  EXPECT_EQ(calls, expected);
}

TEST(Desktop, FileUrlIsAbsoluteAndEncoded) {
  // The percent sign is encoded as well, or `%.png` would decode to something else.
  EXPECT_EQ(FileUrl("/home/a b/%.png"), "file:///home/a%20b/%25.png");
  // `.` drops out, `y/..` cancels itself, and the two UTF-8 bytes of the last letter are encoded
  // one by one.
  EXPECT_EQ(FileUrl("/x/./y/../z\xc3\xa9"), "file:///x/z%C3%A9");
  EXPECT_TRUE(IsOpenableUrl(FileUrl("/tmp/with space;and$shell`chars`")));
}

TEST(Desktop, ClipboardRoundTripsWithAWindow) {
  // Must come before the window is made: the clipboard works only once there is one.
  EXPECT_FALSE(SetClipboardText("no window yet"));
  Window window({.Headless = true});
  ASSERT_TRUE(SetClipboardText("colour \xc3\xa9"));
  EXPECT_EQ(ClipboardText(), "colour \xc3\xa9");
}

}  // namespace
}  // namespace Platform::Desktop

/*
 * Follows links through the dynamic links client: shortening a long link, receiving a short or
 * plain one, and handing it to listeners. A short link carries the long one within itself, so
 * expanding it needs no stored table and works under a different hub. Shortening gives a task that
 * completes on a later frame, while received links reach listeners as expanded text, or unchanged
 * if they cannot be expanded. Links that arrive before the first listener are kept in order.
 */
#include <gtest/gtest.h>

#include "platform/temporary_folder.h"
#include "services/clients/dynamic_links_client.h"
#include "services/service_test.h"
#include "services/stand_in/short_link.h"

namespace Services {
namespace {

class DynamicLinksTest : public Testing::ServiceTest {
 protected:
  /// Short link of `longLink`, as the service makes it.
  std::shared_ptr<const ShortLinkTask> Shorten(const std::string& longLink) {
    auto task = hub->Links().CreateShortLink({.LongLink = longLink, .PreviewTitle = "A gift for you"});
    // The caller must get a pending task, so that it has time to react before the result is there.
    EXPECT_FALSE(task->IsCompleted()) << "completed within the call";
    for (int i = 0; i < 5 && !task->IsCompleted(); ++i) Frame();
    return task;
  }

  std::vector<std::string> ListenAndReceive(const std::string& link) {
    std::vector<std::string> heard;
    // The listener refers to the local list, so the listeners have to be cleared before this
    // method returns.
    hub->Links().AddReceivedListener([&heard](DynamicLinksClient&, const std::string& got) { heard.push_back(got); });
    hub->Links().Receive(link);
    Frames(2);
    hub->Links().ClearReceivedListeners();
    return heard;
  }
};

const std::string GiftLink =
    "https://tessary.example/"
    "gift?t=gift&v=1.50.0&d=H4sIAAAAAAAAA-2dW2_bNhTH3_cpBD2rgHgRKeWtWLH1YRiKtXsa9sBIdCLUlgJZTlcE-e6jbCfNpa0tyZJs58-"
    "XIJIlkhJ__PNcyHP-ekdvJfsX3Em-g1g0HO99";

TEST_F(DynamicLinksTest, ShortLinkOpensTheLongOneOnAnotherInstallation) {
  const auto task = Shorten(GiftLink);
  ASSERT_EQ(task->Status, ShortLinkTask::State::Succeeded);
  // The kind of link, t=gift, stays readable in the short form; the rest travels in z.
  EXPECT_TRUE(task->ShortLink.starts_with("tessary://link?t=gift&z=")) << task->ShortLink;
  EXPECT_EQ(Journal("links").front()["call"], "shorten");

  // Nothing of this installation is needed to open it: a fresh one in other folders.
  Platform::Testing::TemporaryFolder elsewhere;
  // Replaces the hub that made the link. The task is held by a shared pointer, so its short link
  // can still be read.
  hub = &ServiceHub::Install(ServiceFolders::Below(elsewhere.Path(), Testing::ContentFolder()));
  EXPECT_EQ(ListenAndReceive(task->ShortLink), std::vector<std::string>{GiftLink});
  EXPECT_EQ(Journal("links").back()["params"]["resolved"], true);
}

TEST_F(DynamicLinksTest, DamagedShortLinkGoesOnAsItCame) {
  const std::string whole = ShortLink::Make(GiftLink);
  const std::string damaged[] = {
      whole.substr(0, whole.size() - 7),  // cut short
      "tessary://link?t=gift&z=%%%%",     // not Base64
      "tessary://link?t=gift",            // nothing carried
      whole + "AAAA",                     // bytes after the end
  };
  // Each damaged link fails to expand, yet the listener still hears it exactly as it came, so no
  // link is lost.
  for (const std::string& link : damaged) {
    EXPECT_FALSE(ShortLink::Expand(link)) << link;
    EXPECT_EQ(ListenAndReceive(link), std::vector<std::string>{link});
  }
  // Plain links are not short ones and pass untouched.
  EXPECT_EQ(ListenAndReceive(GiftLink), std::vector<std::string>{GiftLink});
}

TEST_F(DynamicLinksTest, ShortLinkUnfoldingToMoreThanALinkIsRefused) {
  const std::string huge(ShortLink::MaxLongLinkBytes + 1, 'a');
  const std::string bomb = ShortLink::Make(huge);
  // A long run of one letter packs down to under 20,000 characters, so the limit has to apply to
  // the unfolded size; the length of the short link says little about it.
  EXPECT_LT(bomb.size(), 20'000u);
  EXPECT_FALSE(ShortLink::Expand(bomb));
  // The limit itself is still allowed: MaxLongLinkBytes characters expand, one more is refused.
  const std::string largest(ShortLink::MaxLongLinkBytes, 'a');
  EXPECT_EQ(ShortLink::Expand(ShortLink::Make(largest)), largest);
}

TEST_F(DynamicLinksTest, LinksThatCameBeforeAnyListenerWaitForTheFirst) {
  hub->Links().Receive("tessary://first");
  // Queued as a short link, but heard as the long one.
  hub->Links().Receive(ShortLink::Make("tessary://second"));
  std::vector<std::string> heard;
  hub->Links().AddReceivedListener([&heard](DynamicLinksClient&, const std::string& got) { heard.push_back(got); });
  // Adding the listener does not call it at once; the waiting links come on the next frame, in the
  // order of arrival.
  EXPECT_TRUE(heard.empty());
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"tessary://first", "tessary://second"}));
  // From then on a link is heard within the call.
  hub->Links().Receive("tessary://third");
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(DynamicLinksTest, ShortLinkFailsAsConfigured) {
  const std::pair<nlohmann::json, ShortLinkTask::State> cases[] = {
      {{{"online", false}}, ShortLinkTask::State::Failed},
      {{{"links", {{"result", "failure"}}}}, ShortLinkTask::State::Failed},
      {{{"links", {{"result", "cancelled"}}}}, ShortLinkTask::State::Cancelled},
  };
  for (const auto& [services, expected] : cases) {
    // Rewrites the whole services file, so the settings of one case do not carry over into the
    // next.
    Configure(services);
    const auto task = Shorten(GiftLink);
    EXPECT_EQ(task->Status, expected) << services.dump();
    EXPECT_TRUE(task->ShortLink.empty());
    // A task reports a fault exactly when it has errors to show, whichever way it ended.
    EXPECT_EQ(task->IsFaulted(), !task->Errors.empty());
  }
}

}  // namespace
}  // namespace Services

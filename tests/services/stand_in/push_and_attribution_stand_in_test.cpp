/*
 * Checks that the push token and the attribution keys stay out of the journal file while ordinary
 * message data is still written. The clients are used as the application would use them, then the
 * journal is flushed and its file searched.
 */
#include <gtest/gtest.h>

#include "services/clients/attribution_client.h"
#include "services/clients/push_client.h"
#include "services/service_test.h"
#include "services/stand_in/push_stand_in.h"

namespace Services::Testing {
namespace {

using SecretsTest = ServiceTest;

TEST_F(SecretsTest, TheTokenAndTheAttributionKeysNeverReachTheJournal) {
  std::string token;
  PushMessage received;
  hub->Push().Subscribe([&](PushClient&, const PushMessage& message) { received = message; },
                        [&](PushClient&, const std::string& value) { token = value; });
  hub->Push().SetTokenRegistrationOnInitEnabled(true);
  EXPECT_TRUE(token.empty()) << "the token comes on a later frame";
  Frame();
  // Must stop here if empty: an empty string is found in any text, so the search below would fail
  // for the wrong reason.
  ASSERT_FALSE(token.empty());

  dynamic_cast<PushStandIn&>(hub->Push()).Deliver({.From = "service", .Data = {{"update", "1"}}});
  Frame();
  EXPECT_EQ(received.Data, (std::vector<std::pair<std::string, std::string>>{{"update", "1"}}));

  hub->Attribution().Initialise("dev-key-5150", "id-777000", nullptr);
  // The key comes back inside an event parameter, so it has to be hidden in later entries as well.
  hub->Attribution().SendEvent("CreateDone10", {{"note", "dev-key-5150"}});
  ASSERT_TRUE(hub->GetJournal().Flush());
  const std::string file = hub->Files().ReadFile(hub->GetJournal().Path()).Value;
  for (const std::string& secret : {token, std::string("dev-key-5150"), std::string("id-777000")})
    EXPECT_EQ(file.find(secret), std::string::npos) << secret << " in\n" << file;
  // Shows that the file does hold entries, so that the missing secrets mean something.
  EXPECT_NE(file.find(R"({"service": "push", "call": "message", "name": "service", "params": {"update": "1"}})"),
            std::string::npos)
      << file;
}

}  // namespace
}  // namespace Services::Testing

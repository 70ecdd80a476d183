#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "flows/flow_fixture.h"

namespace Flows {

/// A play with the ad network's stand-in filling every request, which reads what the game asked of it and what it
/// reported from the journal.
class AdsFlowTest : public FlowTest {
 protected:
  explicit AdsFlowTest(bool firstRun = false) : FlowTest(firstRun) {}
  void SetUp() override {
    FlowTest::SetUp();
    SetServices({{"ads", {{"fill", true}}}});
  }

  /// The analytics events named `name` whose "flow" is `flow`.
  std::vector<nlohmann::json> FlowEvents(const std::string& name, const std::string& flow) const {
    std::vector<nlohmann::json> matching;
    for (const nlohmann::json& params : Events(name))
      if (params.value("flow", "") == flow) matching.push_back(params);
    return matching;
  }

  /// From the last number of a painting to the play menu, closing the full-screen ad that comes between when
  /// `expectAd`; answers whether one came.
  bool FinishThroughAd(bool expectAd);
};

}  // namespace Flows

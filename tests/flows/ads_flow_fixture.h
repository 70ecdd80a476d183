#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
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

  /// The journal's lines of `service`, in call order; those of `call` and `name` only when given.
  std::vector<nlohmann::json> Journal(const std::string& service, const std::string& call = "",
                                      const std::string& name = "") const {
    std::vector<nlohmann::json> lines;
    std::ifstream file(session.Home() / "STATE" / "tessary" / "journal.jsonl");
    for (std::string line; std::getline(file, line);) {
      if (line.empty()) continue;
      nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
      if (entry.is_discarded() || entry["service"] != service) continue;
      if (!call.empty() && entry["call"] != call) continue;
      if (!name.empty() && entry["name"] != name) continue;
      lines.push_back(std::move(entry));
    }
    return lines;
  }
  /// The parameters of every analytics event named `name`, in order.
  std::vector<nlohmann::json> Events(const std::string& name) const {
    std::vector<nlohmann::json> params;
    for (const nlohmann::json& line : Journal("analytics", "event", name)) params.push_back(line["params"]);
    return params;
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

/*
 * Parses the rock animator's JSON from the source tree into an AnimatorController and checks that
 * the states and parameters listed here can be found by name. A lookup gives an index, and a
 * negative one counts as missing.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "bake_fixture.h"
#include "engine/animation/animator_controller.h"

namespace Tessary::Testing {
namespace {

TEST(RockCommons, AnimatorHoldsTheStatesAndParametersRocksAreDrivenBy) {
  const auto json = nlohmann::json::parse(std::ifstream(SourceRoot() / "content/rocks/rock_animator.json"));
  const Engine::AnimatorController controller = Engine::AnimatorController::FromJson(json);
  for (const char* state : {"DefaultStaticAnimClip", "IdleAnimClip", "GalleryOpen", "AfterCreateOrEdit",
                            "CreateDonePop", "CreateDoneNoIdle"})
    EXPECT_GE(controller.FindState(state), 0) << state;
  // The finish of a painting fires "CreateDonePop", or "CreateDoneNoIdle" in free paint.
  for (const char* parameter : {"StartPainting", "CreateDone", "CreateDonePop", "CreateDoneNoIdle", "AfterCreateOrEdit",
                                "GalleryOpen", "Idle", "SpeedMul"})
    EXPECT_GE(controller.FindParameter(parameter), 0) << parameter;
  // SpeedParameter holds a parameter's index and not its name, so it is compared with what
  // FindParameter returns.
  EXPECT_EQ(controller.States[controller.FindState("IdleAnimClip")].SpeedParameter,
            controller.FindParameter("SpeedMul"));
}

}  // namespace
}  // namespace Tessary::Testing

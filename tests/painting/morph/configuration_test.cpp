/*
 * Loads the shipped morpher and wrinkle records through the asset loader and checks the properties
 * their tuning must keep, then gives the record reader a malformed curve directly. The first test
 * sets the global asset root and resets it at its end. The second needs no assets, because its
 * JSON is inline and FileContext supplies the file name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/curve_serializer.h"
#include "engine/assets/assets.h"
#include "engine/core/failure.h"
#include "painting/morph/mesh_morpher_configuration.h"
#include "painting/morph/plonket_wrinkles_settings.h"
#include "rock_fixture.h"

namespace Tessary::Testing {
namespace {

struct FileContext : Engine::LoadContext {
  Engine::Object* FindObject(const std::string&) override { return nullptr; }
  std::string Where() const override { return "rock_morpher.json"; }
};

TEST(MorpherSettings, ShippedAssetsReadWithTheirCurves) {
  Engine::Assets::SetRoot(ShippedContent());
  const auto morpher = Engine::Assets::LoadRecord<MeshMorpherConfiguration>("rocks/rock_morpher.json");
  for (const auto* curve : {&morpher->fingerPressCurve, &morpher->fingerSwipeCurve, &morpher->fingerAttractCurve}) {
    EXPECT_EQ(curve->Evaluate(0), 0) << "nothing at the finger's radius";
    EXPECT_GT(curve->Evaluate(0.5F), 0);
  }
  EXPECT_LT(morpher->physicsSpeed, 1) << "at 1 the rock snaps back in one frame";
  const auto wrinkles = Engine::Assets::LoadRecord<PlonketWrinklesSettings>("rocks/rock_wrinkles.json");
  EXPECT_EQ(wrinkles->texture, nullptr);
  EXPECT_EQ(wrinkles->releaseDuration, 2);
  Engine::Assets::Reset();
}

TEST(MorpherSettings, ABadCurveNamesItsField) {
  MeshMorpherConfiguration configuration;
  FileContext context;
  try {
    Engine::ReadRecord(Engine::RecordType<MeshMorpherConfiguration>(), &configuration,
                       Engine::Json::parse(R"({"fingerSwipeCurve": {"keys": [[0]]}})"), context);
    FAIL() << "read";
  } catch (const Engine::FormatError& error) {
    // The expected text joins the context's Where(), a dot and the field name, so a maintainer of
    // the content is led from the file to the broken curve.
    EXPECT_NE(std::string(error.what()).find("rock_morpher.json.fingerSwipeCurve: "), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace Tessary::Testing

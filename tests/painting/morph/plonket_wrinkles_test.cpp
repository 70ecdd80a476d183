/*
 * Tests the wrinkles alone, without a morpher: first the bookkeeping of which finger owns which
 * wrinkle, then the overlay texture they are drawn into. The bookkeeping tests skip Init, so
 * nothing is drawn or fades there. The drawn tests call Init themselves after the settings and
 * material are ready, step frames, and read single pixels back from the buffer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "painting/morph/plonket_wrinkles.h"
#include "rock_fixture.h"
#include "support/gl_test_context.h"

namespace Tessary::Testing {
namespace {

// Fills in the texture coordinate alone, so the tests need neither a collider nor a ray.
Engine::RaycastHit HitAt(Engine::Vector2 uv) {
  Engine::RaycastHit hit;
  hit.TextureCoord = uv;
  return hit;
}

class WrinklesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::SceneManager::Reset();
    Engine::Time::Reset();
    Engine::Assets::SetRoot(ShippedContent());
    Engine::SceneManager::CreateScene("Test");
    wrinkles = &Engine::Object::Create("Rock").AddComponent<PlonketWrinkles>();
    wrinkles->settings = std::make_shared<PlonketWrinklesSettings>();
  }
  void TearDown() override {
    Engine::SceneManager::Reset();
    Engine::Assets::Reset();
  }
  // Time advances before the scene updates, so the update sees the new frame's duration.
  static void Frame() {
    Engine::Time::BeginFrame(1.0 / 60);
    Engine::SceneManager::Update();
  }

  PlonketWrinkles* wrinkles = nullptr;
};

TEST_F(WrinklesTest, ASixthWrinkleDropsTheOldestWhoseFingerStillOwnsIt) {
  // Six fingers share five places, so finger 1's wrinkle leaves the list while the finger itself
  // still counts as pressing.
  for (int finger = 1; finger <= 6; ++finger) wrinkles->SetWrinkle(finger, HitAt({0.1F * finger, 0.5F}));
  ASSERT_EQ(wrinkles->Wrinkles().size(), 5u);
  EXPECT_EQ(wrinkles->Wrinkles().front()->fingerIndex, 2);
  ASSERT_NE(wrinkles->PressingWrinkle(1), nullptr) << "still registered";

  // Finger 1 still owns its dropped wrinkle, so this call adds nothing. Only after ReleaseWrinkle
  // can the same finger make a new one.
  wrinkles->SetWrinkle(1, HitAt({0.9F, 0.9F}));
  EXPECT_EQ(wrinkles->Wrinkles().front()->fingerIndex, 2) << "its pressing wrinkle blocks a new one";
  wrinkles->SetWrinkleFactor(1, 0.25F);
  EXPECT_EQ(wrinkles->PressingWrinkle(1)->factor, 0.25F);

  wrinkles->ReleaseWrinkle(1);
  EXPECT_EQ(wrinkles->PressingWrinkle(1), nullptr);
  wrinkles->SetWrinkle(1, HitAt({0.9F, 0.9F}));
  EXPECT_EQ(wrinkles->Wrinkles().back()->fingerIndex, 1);
  EXPECT_EQ(wrinkles->Wrinkles().back()->pos, Engine::Vector2(0.9F, 0.9F));

  wrinkles->ReleaseAll();
  for (const auto& wrinkle : wrinkles->Wrinkles()) EXPECT_FALSE(wrinkle->pressing);
  for (int frame = 0; frame < 200; ++frame) Frame();
  EXPECT_EQ(wrinkles->Wrinkles().size(), 5u) << "without Init nothing fades";
  wrinkles->Clear();
  EXPECT_TRUE(wrinkles->Wrinkles().empty());
}

/// With the overlay made: a GL context, a scene renderer and a rock material with a 64 x 64 reference texture.
class DrawnWrinklesTest : public WrinklesTest {
 protected:
  void SetUp() override {
    WrinklesTest::SetUp();
    graphics.SetBackBufferSize({8, 8});
    material->SetTexture("_RefTexture", Engine::Texture::Create(64, 64));
    wrinkles->settings->texture = Engine::Texture::Create(4, 4, {.Filter = Engine::FilterMode::Point});
    // Sixteen opaque white pixels fill the 4 x 4 texture, so the alpha read from the overlay
    // reflects a wrinkle's strength and not its pattern.
    wrinkles->settings->texture->SetPixels(std::vector<Engine::Color32>(16, Engine::Color32{255, 255, 255, 255}));
    wrinkles->settings->texture->Apply();
  }

  float AlphaAt(int x, int y) { return graphics.ReadPixels(*wrinkles->Buffer(), {x, y, 1, 1}).front().a / 255.0F; }

  // The order of these members matters: the GL context must exist before the graphics that use it,
  // and the shader library before the graphics that refer to it. Destruction runs in reverse.
  TestSupport::GlTestContext context{8, 8};
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Engine::Graphics graphics{shaders};
  Engine::SceneRenderer renderer{graphics};
  std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>(graphics.UnlitTextureShader());
};

TEST_F(DrawnWrinklesTest, TheOverlayShowsEachWrinkleGrowingAndFading) {
  wrinkles->Init(material);
  ASSERT_EQ(material->GetTexture("_Wrinkles"), wrinkles->Buffer()->ColorTexture());
  EXPECT_EQ(wrinkles->Buffer()->Size(), Engine::Vector2Int(64, 64));
  wrinkles->SetWrinkle(1, HitAt({0.25F, 0.25F}));
  wrinkles->SetWrinkle(2, HitAt({0.75F, 0.75F}));
  for (int frame = 0; frame < 40; ++frame) Frame();
  ASSERT_EQ(wrinkles->DrawnCount(), 2);
  EXPECT_EQ(wrinkles->DrawnSlots()[0].x, 0.75F) << "newest first";
  // The buffer is 64 pixels wide, so 0.25 * 64 = 16 and 0.75 * 64 = 48 are the two centres. The
  // pixel at (16, 28) lies 12 pixels from the nearer one.
  EXPECT_GT(AlphaAt(16, 16), 0.95F);
  EXPECT_GT(AlphaAt(48, 48), 0.95F);
  EXPECT_EQ(AlphaAt(48, 16), 0);
  EXPECT_EQ(AlphaAt(16, 28), 0) << "beyond the wrinkle's size";

  wrinkles->ReleaseWrinkle(2);
  for (int frame = 0; frame < 60; ++frame) Frame();  // half its two seconds of fading
  EXPECT_NEAR(AlphaAt(48, 48), 0.5F, 0.05F);
  EXPECT_GT(AlphaAt(16, 16), 0.95F);
  wrinkles->Clear();
  Frame();
  EXPECT_EQ(AlphaAt(16, 16), 0) << "the empty overlay is drawn";

  // At full strength a wrinkle fades for the whole release time, then leaves.
  wrinkles->SetWrinkle(3, HitAt({0.5F, 0.5F}));
  for (int frame = 0; frame < 40; ++frame) Frame();
  wrinkles->ReleaseWrinkle(3);
  // 118 frames are 1.97 seconds, just short of the two seconds of fading, and the next three bring
  // it to 2.02. The margin keeps rounding of the frame time from deciding the test.
  for (int frame = 0; frame < 118; ++frame) Frame();
  EXPECT_EQ(wrinkles->Wrinkles().size(), 1u);
  for (int frame = 0; frame < 3; ++frame) Frame();
  EXPECT_TRUE(wrinkles->Wrinkles().empty());
}

TEST_F(DrawnWrinklesTest, AWrinkleReleasedAtPhaseZeroLeavesOnTheNextDrawnFrame) {
  wrinkles->Init(material);
  wrinkles->SetWrinkle(1, HitAt({0.5F, 0.5F}));
  // No frame runs between the press and the release, so the wrinkle has not grown and has nothing
  // to fade. It still stays listed until the next update removes it.
  wrinkles->ReleaseWrinkle(1);
  ASSERT_EQ(wrinkles->Wrinkles().size(), 1u);
  Frame();
  EXPECT_TRUE(wrinkles->Wrinkles().empty());
  EXPECT_EQ(wrinkles->DrawnCount(), 0);
}

TEST_F(DrawnWrinklesTest, WithoutAWrinkleTextureNoWrinkleIsMade) {
  // The texture is removed before Init, which still makes the component ready and its overlay
  // blank. The calls for finger 1 below must then do nothing, though no wrinkle exists for it.
  wrinkles->settings->texture = nullptr;
  wrinkles->Init(material);
  EXPECT_TRUE(wrinkles->NoWrinkles());
  EXPECT_TRUE(wrinkles->Ready());
  wrinkles->SetWrinkle(1, HitAt({0.5F, 0.5F}));
  wrinkles->SetWrinkleFactor(1, 0.5F);
  wrinkles->ReleaseWrinkle(1);
  EXPECT_TRUE(wrinkles->Wrinkles().empty());
  EXPECT_EQ(wrinkles->PressingWrinkle(1), nullptr);
  Frame();
  EXPECT_EQ(AlphaAt(32, 32), 0);
}

}  // namespace
}  // namespace Tessary::Testing

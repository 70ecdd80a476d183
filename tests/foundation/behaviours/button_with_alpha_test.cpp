/*
 * Checks that a button can let clicks through where its picture is transparent. The fixture puts a
 * half clear, half opaque button over a full-screen image, and the test lists what a raycast hits
 * at a point in each half, front to back. Comparing the lists without the component, with it and
 * with it disabled shows that the component alone makes the difference.
 */
#include "foundation/behaviours/button_with_alpha.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"
#include "support/gl_test_context.h"

namespace Kelvorin {
namespace {

using Engine::Vector2;

class ButtonWithAlphaTest : public Engine::Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Engine::Canvas& canvas = MakeCanvas();
    Engine::RectTransform& back = MakeRect("Back", canvas.GetTransform(), {540, 960});
    back.GetObject().AddComponent<Engine::Image>();
    Engine::RectTransform& rect = MakeRect("Button", canvas.GetTransform(), {100, 100});
    image = &rect.GetObject().AddComponent<Engine::Image>();
    // Left half transparent, right half opaque.
    auto texture = Engine::Texture::Create(2, 1);
    // One texel for each half: the left has alpha 0, the right 255.
    texture->SetPixels(std::vector<Engine::Color32>{{255, 255, 255, 0}, {255, 255, 255, 255}});
    texture->Apply();
    image->SetSprite(Engine::Sprite::Whole(texture));
  }
  static std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    for (Engine::Object* object : AlphaTestedRaycast(point)) names.push_back(object->Name());
    return names;
  }

  // As a member, the GL context exists before SetUp creates the texture and outlasts TearDown.
  TestSupport::GlTestContext context;
  Engine::Image* image = nullptr;
};

TEST_F(ButtonWithAlphaTest, ClicksOnClearTexelsPassThrough) {
  // The button is 100 wide around x = 270, so it spans 220 to 320. The points at 245 and 295 lie
  // in the middle of the clear and the opaque texel.
  const Vector2 left{270 - 25, 480}, right{270 + 25, 480};
  EXPECT_THAT(NamesAt(left), ::testing::ElementsAre("Button", "Back"));
  auto& alpha = image->GetObject().AddComponent<ButtonWithAlpha>();
  EXPECT_EQ(alpha.AlphaHitTestMinimumThreshold, 0.5F);
  EXPECT_THAT(NamesAt(left), ::testing::ElementsAre("Back"));
  EXPECT_THAT(NamesAt(right), ::testing::ElementsAre("Button", "Back"));
  // Disabling the component brings back the plain hit test, where the clear half catches clicks
  // too.
  alpha.SetEnabled(false);
  EXPECT_THAT(NamesAt(left), ::testing::ElementsAre("Button", "Back"));
}

}  // namespace
}  // namespace Kelvorin

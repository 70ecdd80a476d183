// The hint marker's two looks.
#include "ui/onboarding/hint_marker.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_reader.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

// Reads the shipped marker onto a scaled canvas. Textures load as null, which is enough here
// because the tests look only at which look is active and at the marker's scale.
class HintMarkerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    UseShippedContent();
    Engine::Assets::SetLoader<Engine::Texture>([](const std::string&) { return std::shared_ptr<Engine::Texture>(); });
    Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
    marker = Engine::SceneReader::ReadTemplate("templates/onboarding/hint_marker", &canvas).GetComponent<HintMarker>();
  }
  void TearDown() override {
    Engine::Assets::Reset();
    ScreenTest::TearDown();
  }

  // An unset handle counts as not shown, so a look missing from the template fails the positive
  // checks instead of crashing.
  bool Shows(const Engine::Handle<Engine::Object>& look) const { return look && look->ActiveInHierarchy(); }

  HintMarker* marker = nullptr;
};

TEST_F(HintMarkerTest, StartsHiddenAndShowsOneLookAtATimeMirroredWhenAsked) {
  ASSERT_EQ(HintMarker::Instance(), marker);
  EXPECT_FALSE(marker->IsShowing());

  marker->Activate(/*isLooping=*/true, /*leftToRight=*/true);
  EXPECT_TRUE(Shows(marker->LoopingMarker));
  EXPECT_FALSE(Shows(marker->NormalMarker));
  EXPECT_EQ(marker->GetTransform().LocalScale(), Engine::Vector3(-1, 1, 1));

  // Called without a Deactivate in between: it must switch the looping look off itself and bring
  // the x scale back from -1 to 1.
  marker->Activate(/*isLooping=*/false, /*leftToRight=*/false);
  EXPECT_FALSE(Shows(marker->LoopingMarker));
  EXPECT_TRUE(Shows(marker->NormalMarker));
  EXPECT_EQ(marker->GetTransform().LocalScale(), Engine::Vector3(1, 1, 1));

  marker->Deactivate();
  EXPECT_FALSE(marker->IsShowing());
}

TEST_F(HintMarkerTest, TheLoopingLookStaysAndTheNormalOneFadesOutByItself) {
  marker->Activate(true, false);
  Advance(6);
  EXPECT_TRUE(Shows(marker->LoopingMarker));
  marker->Activate(false, false);
  // The same six seconds that left the looping look standing are enough for the normal one to
  // disappear without a Deactivate.
  Advance(6);
  EXPECT_FALSE(marker->IsShowing());
}

}  // namespace
}  // namespace Tessary::Testing

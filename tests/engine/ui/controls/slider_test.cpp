/*
 * Sets a slider's bounds and value from code and checks the kept value, the anchors of its fill
 * and handle, and the announced changes. No frames are run, so each setter has to take effect at
 * once. The listener gathers announced values in `changes`.
 */
#include "engine/ui/controls/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

struct SliderTest : UiTest {
  void SetUp() override {
    UiTest::SetUp();
    RectTransform& bar = MakeRect("Slider", MakeCanvas().GetRectTransform(), {400, 20});
    fill = &MakeRect("Fill", bar);
    handle = &MakeRect("Handle", bar, {20, 20});
    slider = &bar.GetObject().AddComponent<Slider>();
    slider->FillRect = fill;
    slider->HandleRect = handle;
    slider->OnValueChanged.AddListener([this](float value) { changes.push_back(value); });
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, FillAndHandleStandAtTheValuesShareOfTheWidth) {
  slider->SetMaxValue(30);
  // The value lies below 10 here, so this call lifts it to 10 and announces that before 15 is set.
  // Then (15 - 10) / (30 - 10) = 0.25.
  slider->SetMinValue(10);
  slider->SetValue(15);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25F);
  EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25F);
  // Both handle anchors meet at one point, so the handle keeps its width while the fill stretches
  // from 0.
  EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.25F);
  EXPECT_FLOAT_EQ(handle->AnchorMax().x, 0.25F);
  EXPECT_EQ(changes, (std::vector<float>{10, 15})) << "raising the lower bound moved the value up to it";
}

TEST_F(SliderTest, ValueStaysBetweenTheBoundsEvenWhenTheyAreReversed) {
  const struct {
    float min, max, set, kept;
  } cases[] = {{0, 1, 1.5F, 1}, {0, 1, -3, 0}, {1, 0, 0.4F, 0.4F}, {1, 0, 2, 1}, {5, 5, 7, 5}};
  // One slider serves all cases, so each starts from the bounds and value the last one left.
  for (const auto& c : cases) {
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.kept) << c.min << ".." << c.max << " set " << c.set;
  }
}

TEST_F(SliderTest, OnlyARealChangeIsAnnounced) {
  slider->SetValue(0.5F);
  slider->SetValue(0.5F);
  // The silent setter skips the listener but still moves the fill.
  slider->SetValueWithoutNotify(0.7F);
  EXPECT_EQ(changes, std::vector<float>{0.5F});
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.7F);
}

}  // namespace
}  // namespace Engine::Testing

/*
 * Follows a button's tint and scale through press, release and disabling, stepping chosen times to
 * sample the fade midway and after its end.
 */
#include "engine/ui/controls/selectable.h"

#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "engine/ui/controls/button.h"

namespace Engine::Testing {
namespace {

using SelectableTest = ControlsTest;

TEST_F(SelectableTest, TintAndScaleFollowThePressAndFade) {
  Image& image = AddImage("Button", *canvas, {100, 100});
  // A green of 0.5 shows that the tint multiplies the image's own colour: fully pressed it is 0.5
  // * 0.5 = 0.25.
  image.SetColor({1, 0.5F, 1, 1});
  Button& button = image.GetObject().AddComponent<Button>();
  ColorBlock colors;
  colors.Pressed = {0.5F, 0.5F, 0.5F, 1};
  colors.FadeDuration = 0.1F;
  button.SetColors(colors);
  button.SetPressedScale(0.9F);

  const int finger = Touch({0, 0});
  // The press frame's 1/60 s and 1/30 s more make half the fade.
  Step(1.0 / 30);
  // Halfway, red has gone from 1 to 0.75 on its way to 0.5, and the scale from 1 to 0.95.
  EXPECT_NEAR(image.Color().r, 0.75F, 1e-3);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.95F, 1e-3);
  Step(0.1);
  EXPECT_EQ(image.Color(), (Color{0.5F, 0.25F, 0.5F, 1}));
  EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 0.9F);

  Lift(finger);
  // Twelve frames are 0.2 s, twice the fade.
  for (int i = 0; i < 12; ++i) Step();
  EXPECT_EQ(image.Color(), (Color{1, 0.5F, 1, 1}));
  EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1);

  button.SetInteractable(false);
  for (int i = 0; i < 12; ++i) Step();
  EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
  EXPECT_FLOAT_EQ(image.Color().a, colors.Disabled.a);
}

}  // namespace
}  // namespace Engine::Testing

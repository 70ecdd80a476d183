/*
 * Checks the link between an animation curve and the one number it drives, named by child path,
 * component, field and axis. Resolve looks the target up once from the hero; Set and Get then go
 * through that link until the target is destroyed. A binding that cannot be resolved, or whose
 * target is gone, stays unbound and ignores writes instead of throwing.
 */
#include "engine/animation/animated_property.h"

#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace Engine::Testing {
namespace {

using AnimatedPropertyTest = AnimatorTest;

TEST_F(AnimatedPropertyTest, SetsOneNumberOfAnyFieldKind) {
  mesh->AddComponent<Swatch>();
  mesh->GetTransform().SetLocalPosition({5, 6, 7});
  struct Case {
    PropertyBinding binding;
    float set, readsBack;
  };
  // Reading back shows the conversion per field kind: a rotation of 370 reads as 10, the integer
  // frame rounds 2.6 to 3, and switches turn 0.7 into on and 0.2 into off. The active case comes
  // last because it switches the mesh off.
  const Case cases[] = {
      {{"Mesh", "Transform", "position", 1}, -2, -2}, {{"Mesh", "Transform", "rotation", 1}, 370, 10},
      {{"Mesh", "Swatch", "color", 3}, 0.25F, 0.25F}, {{"Mesh", "Swatch", "alpha", 0}, 0.5F, 0.5F},
      {{"Mesh", "Swatch", "frame", 0}, 2.6F, 3},      {{"Mesh", "Swatch", "lit", 0}, 0.7F, 1},
      {{"Mesh", "Swatch", "enabled", 0}, 0.2F, 0},    {{"Mesh", "Object", "active", 0}, 0, 0},
  };
  for (const Case& c : cases) {
    const AnimatedProperty property = AnimatedProperty::Resolve(*hero, c.binding);
    ASSERT_TRUE(property.IsBound()) << c.binding.Field;
    property.Set(c.set);
    // The tolerance is one step of an 8-bit colour channel.
    EXPECT_NEAR(property.Get(), c.readsBack, 1.0F / 255) << c.binding.Field;
  }
  const Swatch& swatch = *mesh->GetComponent<Swatch>();
  // Writing one axis must leave its neighbours alone: x and z keep 5 and 7, and red and blue keep
  // their starting values.
  EXPECT_EQ(mesh->GetTransform().LocalPosition(), Vector3(5, -2, 7));
  EXPECT_NEAR(swatch.Tint.r, 0.2F, 1.0F / 510);
  EXPECT_NEAR(swatch.Tint.b, 0.6F, 1.0F / 510);
  EXPECT_FALSE(mesh->ActiveSelf());
}

TEST_F(AnimatedPropertyTest, UnresolvableBindingIsInert) {
  mesh->AddComponent<Swatch>();
  // In order: no such child, a component the mesh lacks, an undescribed field, a text field, and
  // two axes beyond what the field has.
  const PropertyBinding bindings[] = {
      {"Nowhere", "Transform", "position", 0}, {"Mesh", "Journal", "position", 0},   {"Mesh", "Swatch", "missing", 0},
      {"Mesh", "Swatch", "label", 0},          {"Mesh", "Transform", "position", 3}, {"Mesh", "Swatch", "alpha", 1},
  };
  for (const PropertyBinding& binding : bindings) {
    const AnimatedProperty property = AnimatedProperty::Resolve(*hero, binding);
    EXPECT_FALSE(property.IsBound()) << binding.Path << "." << binding.Field << "[" << binding.Axis << "]";
    EXPECT_NO_THROW(property.Set(1));
  }
}

TEST_F(AnimatedPropertyTest, DestroyedTargetMakesItInert) {
  const AnimatedProperty property = AnimatedProperty::Resolve(*hero, {"Mesh", "Transform", "scale", 0});
  ASSERT_TRUE(property.IsBound());
  Object::Destroy(*mesh);
  // The frame ends by flushing destroyed objects. The property is not resolved again, so it has to
  // notice the loss by itself.
  Frame();
  EXPECT_FALSE(property.IsBound());
  EXPECT_NO_THROW(property.Set(2));
}

}  // namespace
}  // namespace Engine::Testing

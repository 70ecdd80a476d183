/*
 * Registers component classes under their names and checks that two different classes cannot share
 * one, unless SceneTypeName gives the second a name of its own.
 */
#include "engine/scene/type_registry.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

namespace First {
class Pager : public ComponentOf<Pager> {};
}  // namespace First
namespace Second {
class Pager : public ComponentOf<Pager> {};
class RenamedPager : public ComponentOf<RenamedPager> {
 public:
  static constexpr const char* SceneTypeName = "Second.Pager";
};
}  // namespace Second

TEST(TypeRegistry, RefusesASecondClassOfTheSameNameAndTakesAChosenOne) {
  TypeRegistry registry;
  registry.Register<First::Pager>();
  // Repeating the same class is harmless; only a different class under a taken name throws.
  registry.Register<First::Pager>();
  EXPECT_THROW(registry.Register<Second::Pager>(), InvalidOperationError);
  // The refused registration leaves the first class in place.
  EXPECT_EQ(registry.Find("Pager"), &TypeOf<First::Pager>());

  registry.Register<Second::RenamedPager>();
  EXPECT_EQ(registry.Find("Second.Pager"), &TypeOf<Second::RenamedPager>());
  EXPECT_EQ(TypeOf<Second::RenamedPager>().Name, "Second.Pager");
}

}  // namespace
}  // namespace Engine::Testing

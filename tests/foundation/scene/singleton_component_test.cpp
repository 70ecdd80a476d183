/*
 * Checks a base class that lets one live component per type register itself as the shared
 * instance. Registration happens in Awake, so it waits for the object to be active, and a refused
 * component shows up as an uncaught failure counted by the engine rather than as an exception from
 * AddComponent. Two small component types exercise it and keep separate instances.
 */
#include "foundation/scene/singleton_component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/foundation_fixture.h"

namespace Kelvorin::SDK {
namespace {

class HintSystem : public SingletonComponent<HintSystem> {
 public:
  bool SetUp = false;

 protected:
  void Awake() override {
    // The base call registers or throws, so it comes first: SetUp stays false on a refused
    // component.
    SingletonComponent::Awake();
    SetUp = true;
  }
};

class MusicPlayer : public SingletonComponent<MusicPlayer> {};

using SingletonTest = Testing::FoundationTest;

TEST_F(SingletonTest, FirstObjectRegistersAndASecondFails) {
  EXPECT_FALSE(HintSystem::Exists());
  EXPECT_EQ(HintSystem::Instance(), nullptr);
  auto& first = Engine::Object::Create("Hints").AddComponent<HintSystem>();
  EXPECT_EQ(HintSystem::Instance(), &first);

  // Compared as a difference, since earlier tests may have raised the engine's total.
  const int reported = Engine::UncaughtCount();
  auto& second = Engine::Object::Create("MoreHints").AddComponent<HintSystem>();
  EXPECT_EQ(Engine::UncaughtCount(), reported + 1);
  EXPECT_FALSE(second.SetUp);
  EXPECT_EQ(HintSystem::Instance(), &first);
  EXPECT_EQ(Log.Count("HintSystem: WakingUp [Hints]"), 1);
  EXPECT_EQ(Log.Count("HintSystem: WakingUp [MoreHints]"), 1);
  EXPECT_THAT(Log.Lines,
              ::testing::Contains(::testing::HasSubstr("HintSystem: singleton instance already exist [MoreHints]")));
}

TEST_F(SingletonTest, ADestroyedInstanceMakesRoomForTheNext) {
  auto& first = Engine::Object::Create("Hints").AddComponent<HintSystem>();
  Engine::Object::Destroy(first.GetObject());
  // The instance is already gone before the frame that follows the Destroy call.
  EXPECT_FALSE(HintSystem::Exists());
  Frame();
  const int reported = Engine::UncaughtCount();
  auto& next = Engine::Object::Create("Hints").AddComponent<HintSystem>();
  EXPECT_EQ(Engine::UncaughtCount(), reported);
  EXPECT_EQ(HintSystem::Instance(), &next);
}

TEST_F(SingletonTest, EachTypeHasItsOwnRegistry) {
  auto& hints = Engine::Object::Create("Hints").AddComponent<HintSystem>();
  EXPECT_FALSE(MusicPlayer::Exists());
  auto& music = Engine::Object::Create("Music").AddComponent<MusicPlayer>();
  EXPECT_EQ(HintSystem::Instance(), &hints);
  EXPECT_EQ(MusicPlayer::Instance(), &music);
}

TEST_F(SingletonTest, AnInactiveObjectRegistersWhenFirstActivated) {
  auto& object = Engine::Object::Create("Hints");
  // Made inactive before the component is added; otherwise Awake would run, and register, inside
  // AddComponent.
  object.SetActive(false);
  object.AddComponent<HintSystem>();
  EXPECT_FALSE(HintSystem::Exists());
  object.SetActive(true);
  EXPECT_TRUE(HintSystem::Exists());
}

}  // namespace
}  // namespace Kelvorin::SDK

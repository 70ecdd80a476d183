/*
 * Dispatches a SceneEvent<int> to two kinds of listener: entries in Persistent(), which name a
 * target object and a method, and code listeners added with AddListener. Both kinds append to one
 * log owned by the fixture, so a single comparison shows who ran, with which argument and in what
 * order. Target reaches that log through a static pointer, which SetUp must set before an entry is
 * invoked.
 */
#include "engine/scene/scene_event.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_fixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Heard(1) on "b" logs "b1" and Other(2) on "a" logs "aother2", so an entry tells owner, member
// and argument apart.
struct Listener : Tracked {
  std::vector<std::string>* log;
  std::string name;
  Listener(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
  void Heard(int value) { log->push_back(name + std::to_string(value)); }
  void Other(int value) { log->push_back(name + "other" + std::to_string(value)); }
};

class Target : public ComponentOf<Target> {
 public:
  // Static because AddComponent<Target>() builds the component without arguments, which leaves no
  // way to hand it a log.
  static inline std::vector<std::string>* log = nullptr;
  static void Describe(Fields<Target>& fields) {
    fields.Operation("Hit", &Target::Hit).Operation("Ping", &Target::Ping);
  }
  void Hit(int value) { log->push_back("scene" + std::to_string(value)); }
  void Ping() { log->push_back("ping"); }
};

struct SceneEventTest : SceneTest {
  std::vector<std::string> log;
  SceneEvent<int> event;
  void SetUp() override {
    SceneTest::SetUp();
    // Set again for each test, because gtest builds a new fixture, and so a new log, every time.
    Target::log = &log;
  }
};

TEST_F(SceneEventTest, SceneListenersRunBeforeCodeListenersInOrder) {
  Listener a(&log, "a"), b(&log, "b");
  event.AddListener(&b, &Listener::Heard);
  event.AddListener(&a, &Listener::Heard);
  Object& target = Object::Create("T");
  target.AddComponent<Target>();
  event.Persistent().push_back({.Target = &target, .Method = "Hit"});
  // A stored Argument replaces the invoked value: Invoke(1) reaches the entry above as "scene1"
  // but this one as "scene9".
  event.Persistent().push_back({.Target = &target, .Method = "Hit", .Argument = Json(9)});
  event.Persistent().push_back({.Target = &target, .Method = "Ping"});
  event.Invoke(1);
  EXPECT_THAT(log, ElementsAre("scene1", "scene9", "ping", "b1", "a1"));
}

TEST_F(SceneEventTest, RemovalIsByOwnerAndMemberAndDropsEveryCopy) {
  Listener a(&log, "a");
  event.AddListener(&a, &Listener::Heard);
  event.AddListener(&a, &Listener::Heard);
  event.AddListener(&a, &Listener::Other);
  event.RemoveListener(&a, &Listener::Heard);
  event.Invoke(2);
  EXPECT_THAT(log, ElementsAre("aother2"));
}

TEST_F(SceneEventTest, ChangesDuringDispatchTakeEffectNextTime) {
  Listener a(&log, "a"), b(&log, "b");
  // The first Invoke still reaches b, though b is removed before its turn, and skips the newly
  // added a. The second reaches only a, hence "b1" then "a2".
  event.AddListener([&](int) {
    event.RemoveListener(&b, &Listener::Heard);
    event.AddListener(&a, &Listener::Heard);
  });
  event.AddListener(&b, &Listener::Heard);
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_THAT(log, ElementsAre("b1", "a2"));
}

TEST_F(SceneEventTest, DestroyedOwnerGoesInertAndThrowingListenerEndsOnlyItself) {
  auto gone = std::make_unique<Listener>(&log, "gone");
  Listener kept(&log, "kept");
  event.AddListener(gone.get(), &Listener::Heard);
  event.AddListener([](int) { throw InvalidOperationError("boom"); });
  event.AddListener(&kept, &Listener::Heard);
  gone.reset();
  const int before = UncaughtCount();
  event.Invoke(3);
  EXPECT_THAT(log, ElementsAre("kept3"));
  EXPECT_EQ(UncaughtCount(), before + 1);
}

TEST_F(SceneEventTest, SwitchedOffSceneListenerAndRemoveAllKeepSceneEntries) {
  Object& target = Object::Create("T");
  target.AddComponent<Target>();
  event.Persistent().push_back({.Target = &target, .Method = "Ping"});
  Listener a(&log, "a");
  event.AddListener(&a, &Listener::Heard);
  // Clears the code listeners only, so the entry still logs one "ping" below. The second Invoke
  // adds nothing because the entry is off by then.
  event.RemoveAllListeners();
  event.Invoke(0);
  event.Persistent()[0].On = false;
  event.Invoke(0);
  EXPECT_THAT(log, ElementsAre("ping"));
}

}  // namespace
}  // namespace Engine::Testing

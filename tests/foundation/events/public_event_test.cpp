/*
 * Checks an event that has two kinds of listeners: persistent ones, which scene data describes by
 * target, component and method name, and ones added from code. Both write to one static list in
 * Counter, so a single comparison shows who ran and in what order. The fixture clears that list
 * and makes a new target object for each test. The last test reads listeners from JSON instead of
 * adding them by hand.
 */
#include "foundation/events/public_event.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "foundation/events/serialized_event_extensions.h"
#include "foundation/foundation_fixture.h"

namespace Kelvorin::Extended::Common {
namespace {

using Data::PublicEvent;

/// What scene data points its listeners at.
class Counter : public Engine::ComponentOf<Counter> {
 public:
  // Listeners find methods by these texts, so they must match the names that the tests pass to
  // SceneListener.
  static void Describe(Engine::Fields<Counter>& fields) {
    fields.Operation("Hit", &Counter::Hit).Operation("Add", &Counter::Add);
  }
  void Hit() { Calls.push_back("scene"); }
  void Add(int value) { Calls.push_back("scene " + std::to_string(value)); }
  // Being static, the list outlives each test, so SetUp has to clear it.
  static inline std::vector<std::string> Calls;
};

class PublicEventTest : public Testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    Counter::Calls.clear();
    target = &Engine::Object::Create("Target");
    target->AddComponent<Counter>();
  }
  Engine::PersistentListener SceneListener(const char* method) {
    return {.Target = target, .Component = "Counter", .Method = method};
  }
  Engine::Object* target = nullptr;
};

TEST_F(PublicEventTest, SceneListenersRunBeforeCodeListenersInOrder) {
  PublicEvent<> event;
  event.AddListener([] { Counter::Calls.push_back("code 1"); });
  // This listener is added between the two code ones yet runs first: the kind decides before the
  // order of adding does.
  event.Raised.Persistent().push_back(SceneListener("Hit"));
  event.AddListener([] { Counter::Calls.push_back("code 2"); });
  event.Invoke();
  EXPECT_EQ(Counter::Calls, (std::vector<std::string>{"scene", "code 1", "code 2"}));
}

TEST_F(PublicEventTest, RemovingAllListenersLeavesTheSceneOnes) {
  PublicEvent<int> event;
  event.Raised.Persistent().push_back(SceneListener("Add"));
  event.AddListener([](int value) { Counter::Calls.push_back("code " + std::to_string(value)); });
  event.RemoveAllListeners();
  event.Invoke(4);
  EXPECT_EQ(Counter::Calls, (std::vector<std::string>{"scene 4"}));
}

TEST_F(PublicEventTest, DisabledSceneListenersStayButOnlyCodeRuns) {
  PublicEvent<int> event;
  event.Raised.Persistent().push_back(SceneListener("Add"));
  event.Raised.Persistent().push_back(SceneListener("Add"));
  event.AddListener([](int value) { Counter::Calls.push_back("code " + std::to_string(value)); });
  // Disabling keeps both entries in the persistent list but stops them from being called, unlike
  // removing them.
  Extensions::DisablePersistentListeners(event);
  event.Invoke(2);
  EXPECT_EQ(Counter::Calls, (std::vector<std::string>{"code 2"}));
  EXPECT_EQ(event.Raised.Persistent().size(), 2U);
}

TEST_F(PublicEventTest, MemberListenersLeaveByIdentity) {
  struct Owner : Engine::Tracked {
    void Heard(bool value) { Counter::Calls.push_back(value ? "yes" : "no"); }
  } owner;
  PublicEvent<bool> event;
  event.Invoke(true);  // nobody listens
  event.AddListener(&owner, &Owner::Heard);
  // Adding the same member twice makes it run twice, and the single removal below takes out both,
  // since no "no" is recorded.
  event.AddListener(&owner, &Owner::Heard);
  event.Invoke(true);
  event.RemoveListener(&owner, &Owner::Heard);
  event.Invoke(false);
  EXPECT_EQ(Counter::Calls, (std::vector<std::string>{"yes", "yes"}));
}

TEST_F(PublicEventTest, SceneDataReadsAListOrARaisedMember) {
  struct Context : Engine::LoadContext {
    Engine::Object* found;
    // Any name resolves to the one object in `found`, which has no initial value and must be set
    // before the first read.
    Engine::Object* FindObject(const std::string&) override { return found; }
    std::string Where() const override { return "test"; }
  } context;
  context.found = target;
  const Engine::Json listener = {{"target", "Target"}, {"component", "Counter"}, {"method", "Hit"}};
  // The same listener is given as a bare array and under a "Raised" member; both forms must yield
  // one persistent entry.
  for (const Engine::Json& json : {Engine::Json::array({listener}), Engine::Json{{"Raised", {listener}}}}) {
    PublicEvent<> event;
    Engine::Serializer<PublicEvent<>>::Read(json, event, context);
    ASSERT_EQ(event.Raised.Persistent().size(), 1U) << json;
  }
}

}  // namespace
}  // namespace Kelvorin::Extended::Common

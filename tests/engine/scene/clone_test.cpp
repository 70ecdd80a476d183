/*
 * Clones object trees with Object::Instantiate and checks what the copy takes over, what it points
 * to and when its Awake runs. Counter describes its fields to the engine, and the values checked
 * in the copy are among those fields. Its undescribed `awakeCount` shows how often each instance
 * was awoken.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_event.h"
#include "engine/scene/scene_fixture.h"

namespace Engine::Testing {
namespace {

class Counter : public ComponentOf<Counter> {
 public:
  int count = 0;
  Handle<Object> partner;
  SceneEvent<int> changed;
  int awakeCount = 0;

  // The name "Add" is what a scene listener's `Method` refers to. `awakeCount` is left out: if it
  // were copied, a clone of an awoken counter would read 2 instead of 1.
  static void Describe(Fields<Counter>& fields) {
    fields.Field("count", &Counter::count)
        .Field("partner", &Counter::partner)
        .Field("changed", &Counter::changed)
        .Operation("Add", &Counter::Add);
  }
  void Add(int amount) { count += amount; }

 protected:
  void Awake() override { ++awakeCount; }
};

struct CloneTest : SceneTest {};

TEST_F(CloneTest, CopiesCurrentStateAndRemapsInnerReferences) {
  Object& root = Object::Create("Root");
  Object& child = Object::Create("Child", &root.GetTransform());
  Object& outside = Object::Create("Outside");
  auto& rootCounter = root.AddComponent<Counter>();
  auto& childCounter = child.AddComponent<Counter>();
  auto& outsideCounter = outside.AddComponent<Counter>();
  rootCounter.count = 7;
  // One reference stays inside the cloned tree and one leaves it. The first must lead to the
  // copied child, the second still to the same outside object.
  rootCounter.partner = &child;
  childCounter.partner = &outside;
  rootCounter.changed.Persistent().push_back({.Target = &child, .Method = "Add"});
  int codeCalls = 0;
  rootCounter.changed.AddListener([&](int) { ++codeCalls; });
  // Done after the counter was added, so the original child has already been awoken while its copy
  // starts out inactive.
  child.SetActive(false);
  child.GetTransform().SetLocalEulerAngles({0, 180, 0});

  Object& copy = Object::Instantiate(root);
  auto* copyCounter = copy.GetComponent<Counter>();
  ASSERT_NE(copyCounter, nullptr);
  Object& copyChild = copy.GetTransform().Child(0).GetObject();
  EXPECT_EQ(copyCounter->count, 7);
  EXPECT_EQ(copyCounter->partner.Get(), &copyChild);
  EXPECT_EQ(copyChild.GetComponent<Counter>()->partner.Get(), &outside);
  EXPECT_FALSE(copyChild.ActiveSelf());
  EXPECT_NEAR(copyChild.GetTransform().LocalEulerAngles().y, 180, 1e-3);

  // Scene listeners follow into the copy; code listeners stay behind.
  copyCounter->changed.Invoke(5);
  EXPECT_EQ(codeCalls, 0);
  // The copied listener's target was remapped too, so 5 lands on the copied child, although that
  // child is inactive, and the original stays at 0.
  EXPECT_EQ(copyChild.GetComponent<Counter>()->count, 5);
  EXPECT_EQ(childCounter.count, 0);
  EXPECT_EQ(outsideCounter.count, 0);

  // Creation ran inside the call for the active copy, and not at all for the inactive child.
  EXPECT_EQ(copyCounter->awakeCount, 1);
  EXPECT_EQ(copyChild.GetComponent<Counter>()->awakeCount, 0);
}

TEST_F(CloneTest, CopyUnderInactiveParentWaitsForActivation) {
  Object& original = Object::Create("Original");
  original.AddComponent<Counter>();
  Object& holder = Object::Create("Holder");
  holder.SetActive(false);
  // The copy itself is active, but its parent is not, so Awake is held back until the holder is
  // activated.
  Object& copy = Object::Instantiate(original, &holder.GetTransform());
  EXPECT_EQ(copy.GetComponent<Counter>()->awakeCount, 0);
  holder.SetActive(true);
  EXPECT_EQ(copy.GetComponent<Counter>()->awakeCount, 1);
}

}  // namespace
}  // namespace Engine::Testing

/*
 * Creates, activates, reparents and destroys objects and checks hook order, handles and
 * transforms. Recorder writes each hook as "object.Hook" into one static log, which most order
 * checks compare as a whole. Frame advances the scene: it runs Start and the updates and completes
 * pending destruction. Hooks meant to act during Awake or the first OnEnable are set while the
 * object is inactive, because adding a component to an active object runs both at once.
 */
#include "engine/scene/object.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_fixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

struct ObjectTest : SceneTest {
  void SetUp() override {
    SceneTest::SetUp();
    // The log is static and outlives a test, so entries of an earlier one would otherwise spoil
    // the comparison.
    Recorder::log.clear();
  }
};

TEST_F(ObjectTest, HooksRunInLifecycleOrder) {
  Object& object = Object::Create("A");
  object.AddComponent<Recorder>();
  Frame();
  Frame();
  object.SetActive(false);
  object.SetActive(true);
  Object::Destroy(object);
  Frame();
  // Start appears once, in the first frame. Switching the object off and on repeats OnDisable and
  // OnEnable, but neither Awake nor Start.
  EXPECT_THAT(Recorder::log, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update",
                                         "A.LateUpdate", "A.OnDisable", "A.OnEnable", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(ObjectTest, CreationWaitsForFirstActivation) {
  Object& parent = Object::Create("P");
  parent.SetActive(false);
  Object& child = Object::Create("C", &parent.GetTransform());
  child.AddComponent<Recorder>();
  EXPECT_TRUE(Recorder::log.empty());
  parent.SetActive(true);
  // The child was active itself all along and only its parent held it back. No frame has run, so
  // there is no Start yet.
  EXPECT_THAT(Recorder::log, ElementsAre("C.Awake", "C.OnEnable"));
}

TEST_F(ObjectTest, HierarchyStateIsCurrentInsideEnableAndDisable) {
  Object& parent = Object::Create("P");
  Object& child = Object::Create("C", &parent.GetTransform());
  std::vector<bool> seen;
  auto& recorder = child.AddComponent<Recorder>();
  // Set after AddComponent, so the first OnEnable has already passed and is not in `seen`.
  recorder.onEnable = [&](Recorder& r) { seen.push_back(r.GetObject().ActiveInHierarchy()); };
  recorder.onDisable = [&](Recorder& r) { seen.push_back(r.GetObject().ActiveInHierarchy()); };
  parent.SetActive(false);
  parent.SetActive(true);
  // Both hooks hold a reference to the local `seen`, and the component outlives this function.
  // Without this line, an OnDisable during teardown would write to a dead vector.
  recorder.onEnable = recorder.onDisable = nullptr;
  EXPECT_THAT(seen, ElementsAre(false, true));
}

TEST_F(ObjectTest, ObjectMayDeactivateItselfInsideItsHook) {
  Object& object = Object::Create("A");
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>();
  // Switches the object off in the middle of its own activation. OnDisable still follows OnEnable,
  // and Start never runs, because the object is inactive when the frame comes.
  recorder.onEnable = [](Recorder& r) { r.GetObject().SetActive(false); };
  object.SetActive(true);
  Frame();
  EXPECT_FALSE(object.ActiveInHierarchy());
  EXPECT_THAT(Recorder::log, ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));
}

TEST_F(ObjectTest, HandleToDestroyedObjectReadsAbsentAndThrowsNull) {
  Object& object = Object::Create("A");
  Handle<Object> handle = &object;
  Handle<Recorder> component = &object.AddComponent<Recorder>();
  Object::Destroy(object);
  // The handles read as empty right after Destroy, before a frame has freed anything.
  EXPECT_FALSE(handle);
  EXPECT_FALSE(component);
  Frame();  // frees the memory; the handles must still answer safely
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Name(), NullError);
  EXPECT_THROW(component->Name(), NullError);
}

TEST_F(ObjectTest, DestroyedObjectStopsUpdatingAtOnce) {
  Object& object = Object::Create("A");
  object.AddComponent<Recorder>();
  Frame();
  Recorder::log.clear();
  Object::Destroy(object);
  // A second Destroy of the same object must change nothing: the log shows one OnDisable and one
  // OnDestroy, with no update after them.
  Object::Destroy(object);
  Frame();
  EXPECT_THAT(Recorder::log, ElementsAre("A.OnDisable", "A.OnDestroy"));
  EXPECT_EQ(SceneManager::Active().FindObject("A", true), nullptr);
}

/// Destroys a sibling component from its own OnDestroy, as cleanup code does.
class SiblingCleaner : public ComponentOf<SiblingCleaner> {
 protected:
  void OnDestroy() override {
    // The sibling may already be gone by the time this runs, so a null result is an expected case.
    if (auto* sibling = GetComponent<Recorder>()) Object::Destroy(*sibling);
  }
};

TEST_F(ObjectTest, ComponentDestroyedWhileItsObjectGoesEndsWithIt) {
  // Tries the cleaner both before and after the Recorder in the component order. In either order
  // the Recorder must get exactly one OnDisable and one OnDestroy, although both the object and
  // the cleaner destroy it.
  for (bool cleanerFirst : {true, false}) {
    Recorder::log.clear();
    Object& object = Object::Create("A");
    if (cleanerFirst) object.AddComponent<SiblingCleaner>();
    Handle<Recorder> recorder = &object.AddComponent<Recorder>();
    if (!cleanerFirst) object.AddComponent<SiblingCleaner>();
    Object::Destroy(object);
    Frame();
    EXPECT_FALSE(recorder);
    EXPECT_THAT(Recorder::log, ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy")) << cleanerFirst;
    Frame();
  }
}

TEST_F(ObjectTest, ExceptionInHookEndsOnlyThatCall) {
  const int before = UncaughtCount();
  Object& object = Object::Create("A");
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>();
  // Set while the object is inactive, since Awake runs only once and would otherwise be over. The
  // exception is counted as uncaught, does not leave SetActive, and OnEnable still follows.
  recorder.onAwake = [](Recorder&) { throw ArgumentError("bad"); };
  object.SetActive(true);
  EXPECT_EQ(UncaughtCount(), before + 1);
  EXPECT_THAT(Recorder::log, ElementsAre("A.Awake", "A.OnEnable"));
}

TEST_F(ObjectTest, EulerAnglesReadBackAsSetWithinFullTurn) {
  Transform& transform = Object::Create("A").GetTransform();
  // Angles read back within 0 to 360: -90 becomes 270, 370 becomes 10, and 725 loses two turns to
  // give 5. At x = 270 the y and z axes line up, so angles worked out from the rotation alone
  // would be ambiguous, yet both must still read 0.
  const std::pair<Vector3, Vector3> cases[] = {
      {{0, 180, 0}, {0, 180, 0}}, {{-90, 0, 0}, {270, 0, 0}}, {{370, 0, 725}, {10, 0, 5}}};
  for (auto [set, read] : cases) {
    transform.SetLocalEulerAngles(set);
    EXPECT_NEAR(transform.LocalEulerAngles().x, read.x, 1e-3);
    EXPECT_NEAR(transform.LocalEulerAngles().z, read.z, 1e-3);
    EXPECT_NEAR(transform.LocalEulerAngles().y, read.y, 1e-3);
  }
}

TEST_F(ObjectTest, ATransformSetAgainUnchangedKeepsItsVersionAndItsChildrens) {
  Transform& parent = Object::Create("P").GetTransform();
  Transform& child = Object::Create("C", &parent).GetTransform();
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalEulerAngles({0, 30, 0});
  parent.SetLocalScale({2, 2, 2});
  // Taken after the first round of setters; the same values set again below must leave both
  // numbers alone.
  const uint64_t version = parent.Version(), childVersion = child.Version();
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalEulerAngles({0, 30, 0});
  parent.SetLocalRotation(parent.LocalRotation());
  parent.SetLocalScale({2, 2, 2});
  EXPECT_EQ(parent.Version(), version);
  EXPECT_EQ(child.Version(), childVersion);
  // Only z changes, from 3 to 4, and only on the parent, yet the child's version must grow because
  // its world position moved.
  parent.SetLocalPosition({1, 2, 4});
  EXPECT_GT(child.Version(), childVersion) << "a real change reaches the children";
}

TEST_F(ObjectTest, ReparentingKeepsWorldPositionWhenAsked) {
  Object& parent = Object::Create("P");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  Object& child = Object::Create("C");
  child.GetTransform().SetLocalPosition({4, 2, 0});
  // With `true` the world position stays at x = 4, so the local one is worked out from the
  // parent's offset and scale: (4 - 10) / 2 = -3.
  child.GetTransform().SetParent(&parent.GetTransform(), true);
  EXPECT_NEAR(child.GetTransform().Position().x, 4, 1e-4);
  EXPECT_NEAR(child.GetTransform().LocalPosition().x, -3, 1e-4);
  EXPECT_EQ(SceneManager::Active().FindPath("P/C"), &child);
}

}  // namespace
}  // namespace Engine::Testing

#pragma once

#include <string>
#include <vector>

#include "engine/assets/temp_content.h"
#include "engine/scene/object_lifecycle.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/type_registry.h"

namespace Engine::Testing {

/// Stands in for the UI's rectangle transform.
class TestRect : public ComponentOf<TestRect, Transform> {
 public:
  Vector2 size{0};
  static void Describe(Fields<TestRect>& fields) { fields.Field("size", &TestRect::size); }
};

/// Notes "<object>:<text>" when it wakes, so tests see both the order and that fields were read first.
class Label : public ComponentOf<Label> {
 public:
  static inline std::vector<std::string> woken;
  std::string text;
  Color color = Color::White();
  float size = 10;
  static void Describe(Fields<Label>& fields) {
    fields.Field("text", &Label::text).Field("color", &Label::color).Field("size", &Label::size);
  }

 protected:
  void Awake() override { woken.push_back(Name() + ":" + text); }
};

class Link : public ComponentOf<Link> {
 public:
  Handle<Object> target;
  Handle<Label> label;
  static void Describe(Fields<Link>& fields) { fields.Field("target", &Link::target).Field("label", &Link::label); }
};

/// A scene per test over a content root of its own, with the test component types registered.
class ContentTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ObjectLifecycle::SetRectTransformFactory([] { return std::unique_ptr<Transform>(std::make_unique<TestRect>()); });
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterSceneComponents(registry);
    registry.Register<TestRect>();
    registry.Register<Label>();
    registry.Register<Link>();
    Label::woken.clear();
  }

  static Object& Find(const std::string& path) {
    Object* found = SceneManager::Active().FindPath(path);
    if (!found) throw ArgumentError("no object at " + path);
    return *found;
  }
  template <class T>
  static T& Get(const std::string& path) {
    T* found = Find(path).GetComponent<T>();
    if (!found) throw ArgumentError("no " + TypeName<T>() + " at " + path);
    return *found;
  }

  TempContent content;
};

}  // namespace Engine::Testing

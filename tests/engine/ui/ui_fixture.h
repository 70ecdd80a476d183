#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_screen.h"

namespace Engine::Testing {

/// A fresh scene with the UI types registered and a 540x960 screen at density 1.
class UiTest : public SceneTest {
 protected:
  void SetUp() override {
    RegisterUiComponents(TypeRegistry::Instance());
    SceneTest::SetUp();
    UiScreen::Set({540, 960}, 1);
  }

  /// An overlay canvas at the scene root, scale factor 1.
  static Canvas& MakeCanvas(const std::string& name = "Canvas") {
    return Object::Create(name, nullptr, true).AddComponent<Canvas>();
  }

  /// An object with a rectangle under `parent`, anchored at its centre, `size` units large at `position`.
  static RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 size = {100, 100},
                                 Vector2 position = {0, 0}) {
    auto& rect = static_cast<RectTransform&>(Object::Create(name, &parent, true).GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
  }
};

}  // namespace Engine::Testing

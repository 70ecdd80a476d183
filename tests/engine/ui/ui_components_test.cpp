/*
 * Checks that the UI component types can be found by name and that instantiating an object copies
 * their settings. The fixture's base registers the types and makes the scene, and one helper
 * flattens a component to JSON through its reflected fields. The clone test compares those JSON
 * values between original and copy, so a field missing from the type description goes unnoticed
 * here.
 */
#include "engine/ui/ui_components.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace Engine::Testing {
namespace {

struct UiComponentsTest : UiTest {
  /// Every described field of `component`, as scene data would spell it.
  static Json Fields(const Component& component) {
    Json out;
    for (const FieldInfo* field : component.Type().AllFields()) out[field->Name] = field->Write(&component);
    return out;
  }
};

TEST_F(UiComponentsTest, TypesAreFoundByTheNamesSceneDataUses) {
  for (const char* name :
       {"RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "Image", "RawImage", "Text", "RectMask2D", "Mask"}) {
    const TypeInfo* type = TypeRegistry::Instance().Find(name);
    // Must stop the test on null, because the next line dereferences the pointer.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->Create) << name;
  }
  EXPECT_NE(dynamic_cast<RectTransform*>(&Object::Create("Rect", nullptr, true).GetTransform()), nullptr);
}

TEST_F(UiComponentsTest, ClonesCarryEveryField) {
  Canvas& canvas = MakeCanvas();
  Object& object = MakeRect("Panel", canvas.GetRectTransform(), {30, 40}, {5, 6}).GetObject();
  Image& image = object.AddComponent<Image>();
  // A setting left at its default would match even if cloning dropped it, so a new field needs a
  // setter call here to be covered.
  image.SetColor({0.2F, 0.4F, 0.6F, 0.8F});
  image.SetRaycastTarget(false);
  image.SetKind(ImageType::Filled);
  image.SetFillMethod(FillMethod::Radial90);
  image.SetFillOrigin(FillOrigin::TopRight);
  image.SetFillAmount(0.3F);
  image.SetFillClockwise(false);
  image.SetPixelsPerUnitMultiplier(2);
  Text& text = object.AddComponent<Text>();
  text.SetText("Copied");
  text.SetFontWeight(FontWeight::Bold);
  text.SetHorizontalAlignment(HorizontalAlignment::Right);
  text.SetOverflow(TextOverflow::Ellipsis);
  text.SetBestFit(true);
  auto& group = object.AddComponent<CanvasGroup>();
  group.SetAlpha(0.5F);
  group.SetIgnoreParentGroups(true);

  // The copy goes under the original's own parent, so their transform fields are comparable too.
  Object& copy = Object::Instantiate(object, &canvas.GetTransform());
  EXPECT_EQ(Fields(*copy.GetComponent<Image>()), Fields(image));
  EXPECT_EQ(Fields(*copy.GetComponent<Text>()), Fields(text));
  EXPECT_EQ(Fields(*copy.GetComponent<CanvasGroup>()), Fields(group));
  EXPECT_EQ(Fields(copy.GetTransform()), Fields(object.GetTransform()));
  // Enums are written by name, not number.
  EXPECT_EQ(Fields(image)["fillOrigin"], "TopRight");
  EXPECT_EQ(Fields(text)["overflow"], "Ellipsis");
}

}  // namespace
}  // namespace Engine::Testing

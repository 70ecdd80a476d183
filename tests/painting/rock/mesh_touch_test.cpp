#include "painting/rock/mesh_touch.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_filter.h"
#include "rock_fixture.h"

namespace Tessary::Testing {
namespace {

using MeshTouchTest = Engine::Testing::SceneTest;

TEST_F(MeshTouchTest, PinchThatWouldLeaveTheRangeIsIgnoredNotCut) {
  Engine::Input::Reset();
  Engine::Screen::SetGameSize(540, 960);
  Engine::Object::Create("Main Camera").AddComponent<Engine::Camera>().GetTransform().SetPosition({0, 0, -10});
  Engine::Object& rock = Engine::Object::Create("Rock");
  Engine::Object::Create("Mesh", &rock.GetTransform()).AddComponent<Engine::MeshFilter>().SetSharedMesh(BoxMesh());
  MeshTouch& touch = rock.AddComponent<MeshTouch>();
  touch.ScaleRange = {1, 4};
  EXPECT_EQ(touch.MeshSize(), Engine::Vector3(3, 2, 1));
  struct Case {
    float from, factor, expected;
  };
  const Case cases[] = {{3.9F, 1.1F, 3.9F}, {3.9F, 1.02F, 3.9F * 1.02F}, {2, 2, 4}, {1.05F, 0.9F, 1.05F}, {2, 0.5F, 1}};
  for (const Case& test : cases) {
    touch.SetSourceScale(test.from);
    touch.HandlePinch(test.factor);
    EXPECT_FLOAT_EQ(touch.SourceScale(), test.expected) << test.from << " x " << test.factor;
  }
  Engine::Input::Reset();
}

}  // namespace
}  // namespace Tessary::Testing

#pragma once

#include <memory>

#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "test_meshes.h"

namespace Engine::Testing {

/// A fresh scene drawn by a SceneRenderer over the software GL context. The game screen is the whole 64x64 back
/// buffer unless a test says otherwise.
class SceneRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    SceneManager::CreateScene("Test");
    Screen::SetGameSize(kBackBuffer, kBackBuffer);
    Screen::SetDrawableSize(kBackBuffer, kBackBuffer);
  }
  void TearDown() override { SceneManager::Reset(); }

  std::shared_ptr<Material> Unlit(Color color) {
    auto material = std::make_shared<Material>(graphics.UnlitColorShader());
    material->SetColor("u_Color", color);
    return material;
  }

  /// A quad of one colour at `position`, `size` units wide, facing the default camera.
  Object& Quad(const char* name, Color color, Vector3 position, float size = 1, int layer = 0) {
    Object& object = Object::Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(Vector3(size));
    object.AddComponent<MeshFilter>().SetSharedMesh(quad);
    object.AddComponent<MeshRenderer>().SetSharedMaterial(Unlit(color));
    return object;
  }

  /// A perspective camera at (0, 0, -5) looking along +z, clearing to black.
  Camera& MakeCamera(const char* name, std::shared_ptr<RenderTexture> target = nullptr) {
    Object& object = Object::Create(name);
    object.GetTransform().SetPosition({0, 0, -5});
    Camera& camera = object.AddComponent<Camera>();
    camera.TargetTexture = std::move(target);
    return camera;
  }

  static std::shared_ptr<RenderTexture> DepthTarget(int size) {
    return RenderTexture::Create({.Width = size, .Height = size, .Depth = true});
  }

  Color32 At(const RenderTexture& texture, int x, int y) { return graphics.ReadPixels(texture, {x, y, 1, 1})[0]; }

  static constexpr Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

  std::shared_ptr<Mesh> quad = UnitQuad();
  SceneRenderer renderer{graphics};
};

}  // namespace Engine::Testing

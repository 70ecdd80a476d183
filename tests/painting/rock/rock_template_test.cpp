#include <gtest/gtest.h>

#include "engine/animation/animation_registration.h"
#include "engine/assets/bytes_asset.h"
#include "engine/physics/physics.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/render_components.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "game/game_registration.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painting_registration.h"
#include "support/gl_test_context.h"

namespace Tessary {
namespace {

class RockTemplateTest : public testing::Test {
 protected:
  RockTemplateTest() {
    auto& registry = Engine::TypeRegistry::Instance();
    Engine::RegisterSceneComponents(registry);
    Engine::RegisterRenderComponents(registry);
    Engine::RegisterPhysicsComponents(registry);
    Engine::RegisterAnimationComponents(registry);
    RegisterPaintingComponents(registry);
    RegisterGameComponents(registry);
    Engine::SceneManager::Reset();
    Engine::SceneManager::CreateScene("Test");
  }
  ~RockTemplateTest() override { Engine::SceneManager::Reset(); }

  TestSupport::GlTestContext context;
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Engine::Graphics graphics{shaders};
  TestSupport::TestContent content{shaders};
};

TEST_F(RockTemplateTest, BakedRockLoadsWithItsMeshMaterialAndImages) {
  Engine::Object& rock = Engine::SceneLoader::InstantiateTemplate("rocks/Mushroom");
  auto* painter = rock.GetComponent<MeshPainter>();
  ASSERT_NE(painter, nullptr);
  ASSERT_NE(painter->overlayTexture, nullptr);
  EXPECT_EQ(painter->overlayTexture->Size(), Engine::Vector2Int(2048, 2048));
  ASSERT_NE(painter->ColorData, nullptr);
  EXPECT_FALSE(painter->ColorData->Bytes.empty());

  const auto* filter = rock.GetComponentInChildren<Engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(filter->SharedMesh(), nullptr);
  EXPECT_GT(filter->SharedMesh()->VertexCount(), 1000);
  const auto* renderer = rock.GetComponentInChildren<Engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(renderer->SharedMaterial(), nullptr);
  EXPECT_EQ(renderer->SharedMaterial()->Shader(), shaders.Find("Plonket/RockSurface"));
}

}  // namespace
}  // namespace Tessary

#include <gtest/gtest.h>

#include "engine/assets/bytes_asset.h"
#include "engine/physics/physics.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/rock_numbers.h"
#include "support/gl_test_context.h"
#include "tools/registry/every_component.h"

namespace Tessary {
namespace {

class RockTemplateTest : public testing::Test {
 protected:
  RockTemplateTest() {
    RegisterEveryComponent(Engine::TypeRegistry::Instance());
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

TEST_F(RockTemplateTest, NumbersFollowTheNumberingAndItsRenumbering) {
  Engine::Object& rock = Engine::SceneLoader::InstantiateTemplate("rocks/Mushroom");
  auto* numbers = rock.GetComponent<RockNumbers>();
  ASSERT_NE(numbers, nullptr);
  auto* renderer = rock.GetComponentInChildren<Engine::MeshRenderer>();
  ASSERT_NE(numbers->Surface(), nullptr);
  EXPECT_EQ(numbers->Surface(), renderer->Material()) << "the renderer's own instance, which the painter draws";
  const auto& surface = *numbers->Surface();
  const auto written = [&](int area) { return int{surface.GetTexture("_NumberTex")->GetPixel(area, 0).r}; };

  IndexedColoringData numbering = *rock.GetComponent<MeshPainter>()->GetIndexedColoringData();
  ASSERT_GE(numbering.Colors.size(), 2U);
  const int firstArea = numbering.Colors[0].ColorRefId.front(), secondArea = numbering.Colors[1].ColorRefId.front();
  EXPECT_EQ(numbers->AreaNumber(firstArea), 1);
  EXPECT_EQ(written(secondArea), 2);
  EXPECT_EQ(written(0), 0) << "the background carries no number";

  std::swap(numbering.Colors[0], numbering.Colors[1]);
  numbers->SetNumbers(numbering);
  EXPECT_EQ(written(firstArea), 2);
  EXPECT_EQ(written(secondArea), 1);
  numbers->SetAreaNumber(firstArea, 0);
  EXPECT_EQ(written(firstArea), 0);

  const AreaLabel& label = numbering.Labels.front();
  const Engine::Color32 placed = surface.GetTexture("_LabelTex")->GetPixel(label.AreaIndex, 0);
  EXPECT_NEAR(placed.r / 255.0F, label.UV.x, 1 / 255.0F);
  EXPECT_NEAR(placed.g / 255.0F, label.UV.y, 1 / 255.0F);

  EXPECT_EQ(surface.GetFloat("_NumbersShown"), 0) << "numbers start hidden";
  numbers->SetShown(true);
  EXPECT_EQ(surface.GetFloat("_NumbersShown"), 1);

  for (auto [area, number] : {std::pair{256, 1}, {-1, 1}, {3, 256}})
    EXPECT_THROW(numbers->SetAreaNumber(area, number), Engine::RangeError) << area << ", " << number;
}

}  // namespace
}  // namespace Tessary

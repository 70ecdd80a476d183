/*
 * Checks layer names and masks, then how render components take their fields from scene JSON and
 * how a scene's lighting is put together. Read makes a component by its registered type name and
 * feeds each JSON value to the matching field, so the render types have to be registered in SetUp
 * first. The lighting test builds objects in the active scene instead and queries RenderSettings.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/layer_mask.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/render_components.h"
#include "engine/render/components/render_settings.h"
#include "engine/scene/scene_fixture.h"
#include "test_meshes.h"

namespace Engine::Testing {
namespace {

// The least a field reader needs: no object name resolves, and the location is a fixed text.
struct TestLoadContext : LoadContext {
  Object* FindObject(const std::string&) override { return nullptr; }
  std::string Where() const override { return "test.scene: Camera"; }
};

TEST(LayerMask, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Missing"), -1);
  EXPECT_EQ(LayerMask::GetMask("Rock", "Icon"), LayerMask((1U << 8) | (1U << 9)));
  // An unknown name makes GetMask throw, where NameToLayer returns -1.
  EXPECT_THROW(LayerMask::GetMask("Rock", "Rocks"), ArgumentError);

  LayerMask::SetLayerName(12, "Brush");
  EXPECT_EQ(LayerMask::GetMask("Brush"), LayerMask(1U << 12));
  EXPECT_EQ(LayerMask::LayerToName(12), "Brush");
  EXPECT_THROW(LayerMask::SetLayerName(13, "Rock"), ArgumentError);
  EXPECT_THROW(LayerMask::SetLayerName(32, "Far"), RangeError);
  EXPECT_TRUE(LayerMask::Everything().Contains(31));
  // Layers run from 0 to 31. Shifting 1U by 32 is undefined in C++, so this answer needs a range
  // check.
  EXPECT_FALSE(LayerMask::Everything().Contains(32));
}

class RenderComponentsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterRenderComponents(TypeRegistry::Instance());
  }

  static std::unique_ptr<Component> Read(const char* typeName, const Json& fields) {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type) throw ArgumentError(std::string("unregistered ") + typeName);
    auto component = type->Create();
    TestLoadContext context;
    // The JSON must name registered fields, because the lookup result is used directly.
    for (const auto& [name, value] : fields.items()) type->FindField(name)->Read(component.get(), value, context);
    return component;
  }
};

TEST_F(RenderComponentsTest, SceneDataSetsCameraFields) {
  const auto component = Read("Camera", Json::parse(R"({"cullingMask": ["Default", "Rock"], "clearFlags": "Depth",
      "depth": 3, "orthographic": true, "backgroundColor": "#FF000080", "main": true})"));
  const auto& camera = dynamic_cast<const Camera&>(*component);
  EXPECT_EQ(camera.CullingMask, LayerMask::GetMask("Default", "Rock"));
  EXPECT_EQ(camera.ClearFlags, CameraClearFlags::Depth);
  EXPECT_EQ(camera.Depth, 3);
  EXPECT_TRUE(camera.Orthographic);
  EXPECT_TRUE(camera.IsMain);
  // Alpha is the last byte: 0x80 is 128 / 255 = 0.502.
  EXPECT_NEAR(camera.BackgroundColor.a, 0.5F, 0.01F);

  // An unknown layer in scene data is reported as FormatError, not as the ArgumentError that
  // GetMask throws.
  EXPECT_THROW(Read("Camera", Json::parse(R"({"cullingMask": ["Default", "Stone"]})")), FormatError);
  // A plain number is taken as the mask's bits: 768 = 256 + 512, layers 8 and 9.
  EXPECT_EQ(dynamic_cast<const Camera&>(*Read("Camera", Json::parse(R"({"cullingMask": 768})"))).CullingMask,
            LayerMask::GetMask("Rock", "Icon"));
}

TEST_F(RenderComponentsTest, SceneDataNamesMeshesByResourcePath) {
  const auto rock = UnitQuad();
  Assets::SetLoader<Mesh>([&](const std::string& path) { return path == "meshes/rock.mesh" ? rock : nullptr; });
  const auto filter = Read("MeshFilter", Json::parse(R"({"mesh": "meshes/rock.mesh"})"));
  EXPECT_EQ(dynamic_cast<const MeshFilter&>(*filter).SharedMesh(), rock);
  EXPECT_EQ(filter->Type().FindField("mesh")->Write(filter.get()), "meshes/rock.mesh");
  // A path the loader does not know gives a null mesh without throwing, whereas the leading slash
  // below is rejected as malformed.
  EXPECT_EQ(dynamic_cast<const MeshFilter&>(*Read("MeshFilter", Json::parse(R"({"mesh": "meshes/pebble.mesh"})")))
                .SharedMesh(),
            nullptr);
  EXPECT_THROW(Read("MeshFilter", Json::parse(R"({"mesh": "/meshes/rock.mesh"})")), FormatError);
  // The loader refers to the local rock, so the assets are reset while it still exists.
  Assets::Reset();
}

TEST_F(RenderComponentsTest, SceneIsLitByItsSettingsAndFirstDirectionalLight) {
  Scene& scene = SceneManager::Active();
  EXPECT_EQ(RenderSettings::LightingOf(scene).Light.Intensity, 0) << "no light";

  // Made before the sun, so a lookup that took the first light of whatever type would fail below.
  Object& point = Object::Create("Lamp");
  point.AddComponent<Light>().Type = LightType::Point;
  Object& sun = Object::Create("Sun");
  sun.GetTransform().SetEulerAngles({90, 0, 0});  // forward turns to -y
  Light& light = sun.AddComponent<Light>();
  light.Color = {1, 0.5F, 0, 1};
  light.Intensity = 2;
  auto& settings = Object::Create("Settings").AddComponent<RenderSettings>();
  settings.AmbientColor = {0, 0, 1, 1};
  settings.ReflectionIntensity = 0.25F;

  const Lighting lighting = RenderSettings::LightingOf(scene);
  EXPECT_NEAR(lighting.Light.Direction.y, -1, 1e-5F);
  EXPECT_EQ(lighting.Light.Color, light.Color);
  EXPECT_EQ(lighting.Light.Intensity, 2);
  EXPECT_EQ(lighting.Ambient, settings.AmbientColor);
  EXPECT_EQ(lighting.ReflectionIntensity, 0.25F);

  // The settings made above belong to the first scene, so a new one has none.
  Scene& other = SceneManager::CreateScene("Other", true);
  EXPECT_EQ(RenderSettings::Of(other), nullptr);
  // With the sun inactive only the point light is left, and it does not count.
  sun.SetActive(false);
  EXPECT_EQ(RenderSettings::LightingOf(scene).Light.Intensity, 0);
}

}  // namespace
}  // namespace Engine::Testing

/*
 * Covers two parts of the stage's look: which of two light roots is active, and the reflection
 * settings a rock can override. The light tests switch between the roots and check that unknown
 * targets leave them alone. The reflection tests follow values from the override's setters,
 * through Initialize, into the static EnvironmentReflections and the scene's RenderSettings, and
 * back again through a RenderingReflectionData taken beforehand. As the static part outlives a
 * scene, the fixture resets it around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/settings/rendering_reflection_data.h"
#include "engine/render/components/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "painting/stage/environment_reflections_override.h"
#include "painting/stage/light_manager_extensions.h"
#include "painting/stage/lights_manager.h"
#include "support/gl_test_context.h"

namespace Tessary {
namespace {

class LightsManagerTest : public Engine::Testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Engine::Object& root = Engine::Object::Create("Lights");
    editing = &Engine::Object::Create("EditingLights", &root.GetTransform());
    // Nested under an extra object, so the lookup by name has to go deeper than direct children.
    icon = &Engine::Object::Create("IconRenderingLights",
                                   &Engine::Object::Create("Rig", &root.GetTransform()).GetTransform());
    lights = &root.AddComponent<LightsManager>();
  }

  void ExpectActive(bool editingActive, bool iconActive) const {
    EXPECT_EQ(editing->ActiveSelf(), editingActive);
    EXPECT_EQ(icon->ActiveSelf(), iconActive);
  }

  Engine::Object* editing = nullptr;
  Engine::Object* icon = nullptr;
  LightsManager* lights = nullptr;
};

TEST_F(LightsManagerTest, BindsTheRootsByNameAndStartsOnTheNormalLights) {
  EXPECT_EQ(lights->EditingLights.Get(), editing);
  EXPECT_EQ(lights->IconRenderingLights.Get(), icon);
  ExpectActive(true, false);
  ToggleIconLights(*lights);
  ExpectActive(false, true);
  ToggleNormalLights(*lights);
  ExpectActive(true, false);
}

TEST_F(LightsManagerTest, SwitchingToAStrangerChangesNothing) {
  // Starting from the icon lights makes a fallback visible: a switch that returned to the normal
  // lights would look unchanged from the initial state.
  ToggleIconLights(*lights);
  Engine::Object& stranger = Engine::Object::Create("Stranger");
  // The cast is needed because a braced list in a range-based for must have elements of one type,
  // and a bare nullptr has its own. The last target is the parent of both light roots.
  for (Engine::Object* target : {&stranger, static_cast<Engine::Object*>(nullptr), &lights->GetObject()}) {
    lights->SwitchLights(target);
    ExpectActive(false, true);
  }
  EXPECT_TRUE(stranger.ActiveSelf());
  EXPECT_TRUE(lights->GetObject().ActiveSelf());
}

class ReflectionsOverrideTest : public Engine::Testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ResetReflections();
    settings = &Engine::Object::Create("Environment").AddComponent<Engine::RenderSettings>();
    // Differs from the values the tests set, 0.7 and 0.3, and from the 1.0 an override applies by
    // itself, so each check shows whose value is in force.
    settings->ReflectionIntensity = 0.4F;
  }
  void TearDown() override {
    ResetReflections();
    SceneTest::TearDown();
  }
  static void ResetReflections() {
    EnvironmentReflections::Mode = ReflectionMode::Skybox;
    EnvironmentReflections::Resolution = 128;
    EnvironmentReflections::Cubemap = nullptr;
  }

  // As a member it exists before SetUp and until after TearDown, so textures can be created and
  // released throughout a test.
  TestSupport::GlTestContext context;
  Engine::RenderSettings* settings = nullptr;
};

TEST_F(ReflectionsOverrideTest, CubemapSwitchesToCustomReflectionsUntilThePreviousStateReturns) {
  // Taken while the fixture's values are still in force: skybox, no cubemap, resolution 128,
  // intensity 0.4.
  const RenderingReflectionData previous("scene");
  const auto cubemap = Engine::Texture::Create(4, 4);
  auto& rock = Engine::Object::Create("Owl").AddComponent<EnvironmentReflectionsOverride>();
  rock.SetCustomCubemap(cubemap);
  rock.SetSkyboxReflectionResolution(256);
  rock.SetReflectionIntensity(0.7F);
  EXPECT_EQ(EnvironmentReflections::Mode, ReflectionMode::Skybox) << "applied before Initialize";
  EXPECT_FALSE(rock.IsInitialized());

  rock.Initialize();
  EXPECT_TRUE(rock.IsInitialized());
  EXPECT_EQ(EnvironmentReflections::Mode, ReflectionMode::Custom);
  EXPECT_EQ(EnvironmentReflections::Cubemap, cubemap);
  EXPECT_EQ(EnvironmentReflections::Resolution, 256);
  EXPECT_EQ(settings->ReflectionIntensity, 0.7F);

  // Edits after initialisation apply at once.
  rock.SetReflectionIntensity(0.3F);
  EXPECT_EQ(settings->ReflectionIntensity, 0.3F);
  rock.SetCustomCubemap(nullptr);
  EXPECT_EQ(EnvironmentReflections::Mode, ReflectionMode::Skybox);

  // The next rock has no override: the controller puts the previous settings back, and they stay.
  rock.SetCustomCubemap(cubemap);
  // The cubemap has just been set again, so all four values differ from the stored ones and have
  // to come back: custom to skybox, the cubemap to null, 256 to 128 and 0.3 to 0.4.
  previous.ReplaceCurrent();
  EXPECT_EQ(EnvironmentReflections::Mode, ReflectionMode::Skybox);
  EXPECT_EQ(EnvironmentReflections::Cubemap, nullptr);
  EXPECT_EQ(EnvironmentReflections::Resolution, 128);
  EXPECT_EQ(settings->ReflectionIntensity, 0.4F);
}

TEST_F(ReflectionsOverrideTest, WithoutCubemapItUsesTheSky) {
  // Leftover custom reflections give Initialize something to clear. The override was given no
  // values, yet the intensity still moves from 0.4 to its own 1.0.
  EnvironmentReflections::Mode = ReflectionMode::Custom;
  EnvironmentReflections::Cubemap = Engine::Texture::Create(4, 4);
  auto& rock = Engine::Object::Create("Squirrel").AddComponent<EnvironmentReflectionsOverride>();
  rock.Initialize();
  EXPECT_EQ(EnvironmentReflections::Mode, ReflectionMode::Skybox);
  EXPECT_EQ(EnvironmentReflections::Cubemap, nullptr);
  EXPECT_EQ(EnvironmentReflections::Resolution, 128);
  EXPECT_EQ(settings->ReflectionIntensity, 1.0F);
}

}  // namespace
}  // namespace Tessary

/*
 * Tests a set of small helpers that share no state with each other: weighted choice, root object
 * lookup, notch detection, serializable value types, material blend modes, asset folders and the
 * build version text. Randomness is scripted through a source that returns a chosen draw, so a
 * choice can be compared with an exact item. The material tests run against a GL test context, and
 * the folder tests move the process into a temporary project directory and back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/core/failure.h"
#include "engine/render/material.h"
#include "engine/render/shader_library.h"
#include "engine/scene/scene_fixture.h"
#include "foundation/legacy/android_utils.h"
#include "foundation/legacy/material_extension.h"
#include "foundation/legacy/runtime_utilities.h"
#include "foundation/legacy/scene_utils.h"
#include "foundation/legacy/serializable_types.h"
#include "foundation/legacy/weighted_randomization.h"
#include "platform/temporary_folder.h"
#include "support/gl_test_context.h"

namespace {

struct Prize final : IWeighted {
  explicit Prize(int weight) : weight(weight) {}
  std::int32_t Weight() const override { return weight; }
  int weight;
};

/// Hands out the draws it is given: `Range(0, 4)` reads the top two bits.
class ScriptedDraws : public Platform::RandomSource {
 public:
  explicit ScriptedDraws(std::uint64_t draw) : draw_(draw) {}
  std::uint64_t NextBits() override { return draw_ << 62; }

 private:
  std::uint64_t draw_;
};

TEST(WeightedRandomization, DrawFallsInTheRangeOfItsItem) {
  // The weights add up to 4, so a draw goes from 0 to 3: 0 falls to the first item, 1 to 3 to the
  // third, and the item of weight 0 has no draw of its own.
  Prize first(1), never(0), third(3);
  const std::vector<Prize*> prizes{&first, &never, &third};
  const std::pair<std::uint64_t, Prize*> expected[] = {{0, &first}, {1, &third}, {2, &third}, {3, &third}};
  for (auto [draw, prize] : expected) {
    ScriptedDraws random(draw);
    EXPECT_EQ(WeightedRandomization::Choose(prizes, random), prize) << draw;
  }
}

TEST(WeightedRandomization, AllZeroGivesTheFirstAndEmptyGivesNone) {
  Prize a(0), b(0);
  // With a total of 0 there is no range to draw from, and the first item is the result.
  EXPECT_EQ(WeightedRandomization::Choose(std::vector<Prize*>{&a, &b}), &a);
  EXPECT_EQ(WeightedRandomization::Choose(std::vector<Prize*>{}), nullptr);
  // The result has the pointer type of the list, here a shared pointer.
  auto shared = std::make_shared<Prize>(0);
  EXPECT_EQ(WeightedRandomization::Choose(std::vector<std::shared_ptr<Prize>>{shared}), shared);
}

class SceneUtilsTest : public Engine::Testing::SceneTest {};

TEST_F(SceneUtilsTest, FindsRootObjectsByExactNameInRootOrder) {
  using Kelvorin::SDK::Utilities::SceneUtils;
  // Two near misses: a root with a trailing space in its name, and below a child renamed to the
  // exact name that is not a root.
  Engine::Object& other = Engine::Object::Create("Panel ");
  Engine::Object& first = Engine::Object::Create("Panel");
  Engine::Object::Create("Child of first", &first.GetTransform()).SetName("Panel");
  Engine::Object& second = Engine::Object::Create("Panel");

  EXPECT_EQ(SceneUtils::FindRootObject("Panel"), &first);
  EXPECT_EQ(SceneUtils::FindRootObject("Missing"), nullptr);

  auto found = SceneUtils::FindRootObjects("Panel");
  // The roots are listed when the iteration begins, not when the sequence is made.
  Engine::Object& third = Engine::Object::Create("Panel");
  std::vector<Engine::Object*> seen(found.begin(), found.end());
  EXPECT_EQ(seen, (std::vector<Engine::Object*>{&first, &second, &third}));
  (void)other;
}

TEST(AndroidUtils, NotchWhenTheRealSizeIsTheScreenInNeitherOrientation) {
  struct Case {
    int realWidth, realHeight, screenWidth, screenHeight;
    bool notch;
  };
  // Swapped sides count as the same size, as in the second row; a screen height of 2210 against a
  // real height of 2340 counts as a notch.
  const Case cases[] = {{1080, 2340, 1080, 2340, false},
                        {2340, 1080, 1080, 2340, false},
                        {1080, 2340, 1080, 2210, true},
                        {1080, 1080, 1080, 2340, true}};
  for (const Case& c : cases)
    EXPECT_EQ(AndroidUtils::HasNotch(c.realWidth, c.realHeight, c.screenWidth, c.screenHeight), c.notch)
        << c.realWidth << "x" << c.realHeight;
  EXPECT_FALSE(AndroidUtils::IsNotch());
  EXPECT_EQ(AndroidUtils::RealWidth(), 0);
}

TEST(SerializableTypes, ConvertChannelsAndComponents) {
  // Bytes are divided by 255: 51 gives 0.2 and 102 gives 0.4.
  const SerializableColor fromBytes(Engine::Color32{255, 51, 0, 102});
  EXPECT_EQ(fromBytes.ToColor(), (Engine::Color{1, 0.2F, 0, 0.4F}));
  EXPECT_EQ(SerializableColor(Engine::Color{1, 0.5F, 0.25F, 1}).ToString(), "Color(1, 0.5, 0.25, 1)");

  // Three components have no place for alpha, so 0.5 is lost and comes back as 1.
  const SerializableVector3 fromColor(Engine::Color{0.1F, 0.2F, 0.3F, 0.5F});
  EXPECT_EQ(fromColor.ToColor(), (Engine::Color{0.1F, 0.2F, 0.3F, 1}));
  const SerializableVector3 flat(Engine::Vector2{1, 2});
  EXPECT_EQ(flat.ToVector3(), Engine::Vector3(1, 2, 0));
  EXPECT_EQ(SerializableVector3(1, 2.5F, -3).ToString(), "[1, 2.5, -3]");
  EXPECT_EQ(SerializableVector3(Engine::Vector3{4, 5, 6}).ToVector2(), Engine::Vector2(4, 5));

  const Engine::Quaternion turn = Engine::AngleAxis(30, Engine::Vector3(0, 1, 0));
  const SerializableQuaternion stored(turn);
  EXPECT_FLOAT_EQ(stored.y, turn.y);
  EXPECT_FLOAT_EQ(stored.w, turn.w);
  EXPECT_EQ(stored.ToQuaternion(), turn);
}

class MaterialExtensionTest : public testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: the context has to exist before the
  // shaders and the material, and outlive them.
  TestSupport::GlTestContext context;
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Engine::Material material{shaders.Get("unlit", "unlit_color")};
};

TEST_F(MaterialExtensionTest, EachModeSetsItsFactorsKeywordsAndQueue) {
  using MaterialExtension::BlendMode;
  struct Row {
    BlendMode mode;
    const char* renderType;
    int source, destination, depthWrite;
    bool test, blend, premultiply;
    int queue;
  };
  // Opaque comes after Fade, so its untouched render type is still Fade's.
  const Row rows[] = {{BlendMode::Cutout, "TransparentCutout", 1, 0, 1, true, false, false, 2450},
                      {BlendMode::Fade, "Transparent", 5, 10, 0, false, true, false, 3000},
                      {BlendMode::Opaque, "Transparent", 1, 0, 1, false, false, false, -1},
                      {BlendMode::Transparent, "Transparent", 1, 10, 0, false, false, true, 3000}};
  // One material goes through the rows in turn, so a row also shows that the keyword of the mode
  // before it is switched off again.
  for (const Row& row : rows) {
    MaterialExtension::SetBlendMode(material, row.mode);
    SCOPED_TRACE(static_cast<int>(row.mode));
    EXPECT_EQ(MaterialExtension::GetBlendMode(material), row.mode);
    EXPECT_EQ(material.GetTag("RenderType"), row.renderType);
    EXPECT_EQ(material.GetInt("_SrcBlend"), row.source);
    EXPECT_EQ(material.GetInt("_DstBlend"), row.destination);
    EXPECT_EQ(material.GetInt("_ZWrite"), row.depthWrite);
    EXPECT_EQ(material.State().DepthWrite, row.depthWrite == 1);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHATEST_ON"), row.test);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHABLEND_ON"), row.blend);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), row.premultiply);
    EXPECT_EQ(material.RenderQueue(), row.queue);
  }
}

TEST_F(MaterialExtensionTest, UnknownModeOnlySetsTheModeNumber) {
  MaterialExtension::SetBlendMode(material, MaterialExtension::BlendMode::Fade);
  MaterialExtension::SetBlendMode(material, static_cast<MaterialExtension::BlendMode>(7));
  EXPECT_EQ(material.GetFloat("_Mode"), 7);
  // Factor and keyword are still those of Fade; 7 went only into _Mode.
  EXPECT_EQ(material.GetInt("_SrcBlend"), 5);
  EXPECT_TRUE(material.IsKeywordEnabled("_ALPHABLEND_ON"));
}

class WorkingFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    // The working directory belongs to the whole process, so it is saved here and restored in
    // TearDown, which runs before the folder member is destroyed.
    previous = std::filesystem::current_path();
    std::filesystem::create_directory(folder / "project");
    std::filesystem::current_path(folder / "project");
  }
  void TearDown() override { std::filesystem::current_path(previous); }

  Platform::Testing::TemporaryFolder folder;
  std::filesystem::path previous;
};

TEST_F(WorkingFolderTest, AssetFolderIsMadeBelowTheWorkingDirectoryOnly) {
  using Kelvorin::Extended::Common::Utilities::EnsureAssetFolderExists;
  EnsureAssetFolderExists::Perform("Assets/Data/Indexed");
  // The second call finds the folder in place and must not fail.
  EnsureAssetFolderExists::Perform("Assets/Data/Indexed");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "project/Assets/Data/Indexed"));
  // A path may contain ".." as long as it ends up inside: this one resolves to project/Other.
  EnsureAssetFolderExists::Perform("Assets/../Other");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "project/Other"));

  // The first two resolve to a sibling of the project folder, the third is absolute.
  for (const char* outside : {"../Escaped", "Assets/../../Escaped", "/tmp/Escaped"})
    EXPECT_THROW(EnsureAssetFolderExists::Perform(outside), Engine::ArgumentError) << outside;
  EXPECT_FALSE(std::filesystem::exists(folder / "Escaped"));
}

TEST(OutputRuntimeBuildVersion, NamesTheCompilerAndLanguage) {
  const std::string text = Kelvorin::SDK::Common::Utilities::OutputRuntimeBuildVersion::Describe();
  EXPECT_NE(text.find("C++ 20"), std::string::npos) << text;
#if defined(__clang__)
  // rfind with position 0 matches only at the very start, so this is a prefix test.
  EXPECT_EQ(text.rfind("clang ", 0), 0U) << text;
#endif
}

}  // namespace

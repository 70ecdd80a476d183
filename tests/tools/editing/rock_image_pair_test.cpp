#include "tools/editing/rock_image_pair.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/failure.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "painting/painter/mesh_painter.h"
#include "platform/image_codec.h"
#include "tools/bake/image_analysis.h"
#include "tools/validation/validation_fixture.h"

namespace Tessary::Testing {
namespace {

// Returns a reference to its own string, so the component has to outlive any use of the bytes.
class HeldColorBytes : public Engine::ComponentOf<HeldColorBytes>, public IColorByteProvider {
 public:
  std::string Bytes;
  const std::string& GetColorBytesContainer() const override { return Bytes; }
};

/// A 2 x 2 area image, ids 0, 10, 20, 0 from the bottom row up, every texel with some green.
std::string TwoByTwoAreaImage() {
  // Rows from the top: (0, 1) (1, 1), then (0, 0) (1, 0).
  const Platform::Image image{2, 2, {20, 77, 0, 255, 0, 77, 0, 255, 0, 77, 0, 255, 10, 77, 0, 255}};
  return Platform::EncodePng(image);
}

using RockImagePairTest = ValidationTest;

TEST_F(RockImagePairTest, DecodesTheProvidersImageAndClearsWhatBelongsToNoArea) {
  Engine::Object& rock = Engine::Object::Create("Pebble");
  rock.AddComponent<HeldColorBytes>().Bytes = TwoByTwoAreaImage();

  const RockImagePair pair = GenerateRockImagePair::GetRockImagePair(rock);
  ASSERT_TRUE(pair.SourceImage && pair.ImageNoBlack);
  const ImageMap map(*pair.SourceImage);
  // The red channel carries the id. These two texels have red 0 and green 77, so they count as
  // black by id although their colour is not black.
  EXPECT_EQ(map.BlackPixels, (std::vector<Engine::Vector2Int>{{0, 0}, {1, 1}}));
  EXPECT_EQ(map.ColorPixels, (std::vector<Engine::Vector2Int>{{1, 0}, {0, 1}}));

  EXPECT_FALSE(pair.ImageNoBlack->HasDepth());
  // Listed from the bottom row up. Texels with id 0 lose their green and alpha too, while the
  // others keep their colour unchanged.
  const std::vector<Engine::Color32> cleared{{0, 0, 0, 0}, {10, 77, 0, 255}, {20, 77, 0, 255}, {0, 0, 0, 0}};
  EXPECT_EQ(graphics.ReadPixels(*pair.ImageNoBlack, Engine::PixelRect::Of(pair.ImageNoBlack->Size())), cleared);
}

TEST_F(RockImagePairTest, RefusesAnObjectWithoutAPicture) {
  Engine::Object& bare = Engine::Object::Create("Bare");
  // Caught by hand because the message is checked as well as the type.
  try {
    FindColorBytes::GetColorBytes(bare);
    FAIL() << "an object without colour bytes was read";
  } catch (const Engine::NullError& error) {
    EXPECT_STREQ(error.what(), "expected object of IColorByteProvider but entry was null");
  }
  Engine::Object& broken = Engine::Object::Create("Broken");
  // A provider is present this time, so the lookup succeeds and the decoding is what fails.
  broken.AddComponent<HeldColorBytes>().Bytes = "not a picture";
  EXPECT_THROW(GenerateRockImage::GetRockImage(broken), Engine::FormatError);
}

}  // namespace
}  // namespace Tessary::Testing

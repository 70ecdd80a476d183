/*
 * Writes pictures, meshes and materials into temporary content, loads them through the asset
 * cache, and checks either the resulting object or the text of the error. The fixture installs the
 * render loaders over the same shader library that the tests query directly, so a shader named in
 * a material file can be compared with the library's own entry. Texel checks go through the GPU: a
 * texture is blitted into a target and read back. Failure cases match a part of the message, so
 * they fix which file or field is named and not the full wording.
 */
#include "engine/render/render_assets.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/temp_content.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_file.h"
#include "platform/image_codec.h"
#include "render_fixture.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Content of its own, with the render loaders installed over the source tree's shaders.
class RenderAssetsTest : public RenderTest {
 protected:
  // The RenderTest base and `content` are both constructed before this body runs, so `shaders` is
  // ready to be handed to the loaders.
  RenderAssetsTest() { InstallRenderAssetLoaders(shaders); }

  /// A 2x2 picture: red, green on the top row; blue, half-white on the bottom.
  static Platform::Image Picture() {
    // Four RGBA bytes for each of the four texels, top row first. The last texel has alpha 128, so
    // a change to colour or alpha on the way through would show up.
    return {.Width = 2, .Height = 2, .Pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 128, 128, 128, 128}};
  }

  Testing::TempContent content;
};

TEST_F(RenderAssetsTest, PngLoadsBottomRowFirstWithItsSidecarSettings) {
  content.Write("textures/plain.png", Platform::EncodePng(Picture()));
  content.Write("textures/data.png", Platform::EncodePng(Picture()));
  // The sidecar's name is the picture's full name with `.json` added. plain.png has none, so it
  // shows the defaults.
  content.Write("textures/data.png.json", R"({"filter": "Point", "wrap": "Repeat", "srgb": false})");

  const auto plain = Assets::LoadRequired<Texture>("textures/plain.png");
  EXPECT_EQ(plain->Size(), Vector2Int(2, 2));
  EXPECT_EQ(plain->Filter(), FilterMode::Bilinear);
  EXPECT_EQ(plain->Wrap(), WrapMode::Clamp);
  // A loaded texture keeps no pixels on the CPU side, so its content can be checked only by
  // drawing it and reading the target back.
  EXPECT_FALSE(plain->HasPixels());
  const auto uploaded = graphics.GetTemporary(2, 2);
  graphics.Blit(plain.get(), uploaded.get());
  // Reading back starts at the bottom row, so blue and half-white come first although the picture
  // stores them last.
  EXPECT_THAT(ReadAll(*uploaded), ElementsAre(Color32{0, 0, 255, 255}, Color32{128, 128, 128, 128},
                                              Color32{255, 0, 0, 255}, Color32{0, 255, 0, 255}));
  graphics.ReleaseTemporary(uploaded);
  const auto data = Assets::LoadRequired<Texture>("textures/data.png");
  EXPECT_EQ(data->Filter(), FilterMode::Point);
  EXPECT_EQ(data->Wrap(), WrapMode::Repeat);

  content.Write("textures/broken.png", "not a picture");
  content.Write("textures/odd.png", Platform::EncodePng(Picture()));
  // The picture itself is valid here, so the error has to come from the sidecar, and its message
  // continues the sidecar's path with the name of the field.
  content.Write("textures/odd.png.json", R"({"filter": "Blurry"})");
  const std::pair<const char*, const char*> failures[] = {{"textures/broken.png", "textures/broken.png: not an image"},
                                                          {"textures/odd.png", "textures/odd.png.json.filter"}};
  for (auto [path, message] : failures)
    EXPECT_THAT([&] { Assets::LoadRequired<Texture>(path); }, testing::ThrowsMessage<FormatError>(HasSubstr(message)))
        << path;
}

TEST_F(RenderAssetsTest, MeshFileReadsBackWhatWasWritten) {
  // Three vertices make 0, 1 and 2 the valid triangle indices, which the damaged copy below relies
  // on.
  const MeshFile written{.Vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0.5F}},
                         .Normals = {{0, 0, -1}, {0, 0, -1}, {0, 0.6F, -0.8F}},
                         .UV = {{0, 0}, {0, 1}, {1, 0}},
                         .Triangles = {0, 1, 2}};
  content.Write("rocks/A/mesh.bin", written.Encode());
  const auto mesh = Assets::LoadRequired<Mesh>("rocks/A/mesh.bin");
  EXPECT_THAT(mesh->Vertices(), ElementsAre(Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0.5F)));
  EXPECT_THAT(mesh->Normals(), ElementsAre(Vector3(0, 0, -1), Vector3(0, 0, -1), Vector3(0, 0.6F, -0.8F)));
  EXPECT_THAT(mesh->UV(), ElementsAre(Vector2(0, 0), Vector2(0, 1), Vector2(1, 0)));
  EXPECT_THAT(mesh->Triangles(), ElementsAre(0, 1, 2));

  const std::string bytes = written.Encode();
  std::string pastTheEnd = bytes;
  // Puts a 3 into the triangle indices at the end of the file, one more than the highest valid
  // index. The length stays right, so the index check is what has to catch it.
  pastTheEnd[pastTheEnd.size() - 4] = 3;
  // Each entry breaks one rule: the first four bytes, a missing last byte, an index too high, a
  // byte too many. The extra byte is added as a char, because appending "\0" as a C string would
  // add nothing.
  const std::pair<std::string, const char*> bad[] = {{"TMSX" + bytes.substr(4), "not a mesh file"},
                                                     {bytes.substr(0, bytes.size() - 1), "cut short"},
                                                     {pastTheEnd, "past the vertices"},
                                                     {bytes + '\0', "past its end"}};
  // Nothing is written under rocks/B: Decode works on the bytes it is given, and the path serves
  // as the prefix of its message.
  for (const auto& [file, message] : bad)
    EXPECT_THAT([&] { MeshFile::Decode(file, "rocks/B/mesh.bin"); },
                testing::ThrowsMessage<FormatError>(AllOf(HasSubstr("rocks/B/mesh.bin: "), HasSubstr(message))))
        << message;
}

TEST_F(RenderAssetsTest, MaterialFileSetsEveryPropertyKindAndItsState) {
  content.Write("textures/grid.png", Platform::EncodePng(Picture()));
  // A texture property has two forms. `_GridTex` is a bare path and takes the picture as it is,
  // while `_Sharp` is an object that adds its own filter, scale and offset.
  content.Write("materials/all.json", R"({
    "shader": "Unlit/Texture",
    "state": {"Blend": "Alpha", "DepthWrite": false, "Cull": "Off"},
    "properties": {"_Step": 0.25, "_Tint": {"color": [1, 0.5, 0]}, "_Tiling": {"vector": [5, 5]},
                   "_Count": {"int": 256}, "_GridTex": "textures/grid.png",
                   "_Sharp": {"texture": "textures/grid.png", "filter": "Point", "scale": [2, 3], "offset": [0.5, 0]}}})");
  const auto material = Assets::LoadRequired<Material>("materials/all.json");
  EXPECT_EQ(material->Shader(), shaders.Find("Unlit/Texture"));
  EXPECT_EQ(material->State(), (RenderState{.Blend = BlendMode::Alpha, .DepthWrite = false, .Cull = CullMode::Off}));
  EXPECT_EQ(material->GetFloat("_Step"), 0.25F);
  // Short lists are filled up: three colour numbers get alpha 1, and the vector [5, 5] becomes (5,
  // 5, 0, 0).
  EXPECT_EQ(material->GetColor("_Tint"), (Color{1, 0.5F, 0, 1}));
  EXPECT_EQ(material->GetVector("_Tiling"), Vector4(5, 5, 0, 0));
  EXPECT_EQ(material->GetInt("_Count"), 256);
  const auto grid = material->GetTexture("_GridTex");
  ASSERT_NE(grid, nullptr);
  // The material holds the very texture the cache gives out, not a second load of the same
  // picture.
  EXPECT_EQ(grid, Assets::Load<Texture>("textures/grid.png"));
  EXPECT_EQ(grid->Filter(), FilterMode::Bilinear);
  // `_Sharp` asks for Point on the picture that `_GridTex` shares with the cache, so the override
  // must not be written into the shared texture. That is why grid's filter is checked a second
  // time afterwards.
  const auto sharp = material->GetTexture("_Sharp");
  ASSERT_NE(sharp, nullptr);
  EXPECT_EQ(sharp->Filter(), FilterMode::Point);
  EXPECT_EQ(grid->Filter(), FilterMode::Bilinear) << "the cached texture keeps its own sampling";
  EXPECT_EQ(material->GetTextureScale("_Sharp"), Vector2(2, 3));
  EXPECT_EQ(material->GetTextureOffset("_Sharp"), Vector2(0.5F, 0));
}

TEST_F(RenderAssetsTest, BadMaterialNamesTheFileAndTheField) {
  // Unknown keys are refused as firmly as bad values, so a misspelt `colour` or `Depth` is
  // reported instead of ignored. `srgb` is accepted in a picture's sidecar but not in a material's
  // texture property. a.png is never written, yet the message expected is the one about `srgb`.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"shader": "Unlit/Nothing"})", "materials/bad.json: shader: "},
      {R"({"properties": {}})", "materials/bad.json: shader: "},
      {R"({"shader": "Unlit/Color", "state": {"Blend": "Soft"}})", "materials/bad.json: state.Blend: "},
      {R"({"shader": "Unlit/Color", "state": {"Depth": true}})", "materials/bad.json: state.Depth: "},
      {R"({"shader": "Unlit/Color", "properties": {"_Tint": {"color": [1]}}})",
       "materials/bad.json: properties._Tint.color: "},
      {R"({"shader": "Unlit/Color", "properties": {"_Count": {"int": 1.5}}})",
       "materials/bad.json: properties._Count.int: "},
      {R"({"shader": "Unlit/Color", "properties": {"_Flag": true}})", "materials/bad.json: properties._Flag: "},
      {R"({"shader": "Unlit/Color", "properties": {"_Map": {"texture": "a.png", "srgb": true}}})",
       "materials/bad.json: properties._Map.srgb: "},
      {R"({"shader": "Unlit/Color", "colour": 1})", "materials/bad.json: colour: "},
  };
  for (auto [text, message] : cases) {
    content.Write("materials/bad.json", text);
    // The cases share one path, so the cache is emptied to make the next load read the new text
    // and not an earlier result.
    Assets::ClearCache();
    EXPECT_THAT([&] { Assets::LoadRequired<Material>("materials/bad.json"); },
                testing::ThrowsMessage<FormatError>(HasSubstr(message)))
        << text;
  }
}

TEST_F(RenderAssetsTest, CatalogueNamesShareOneProgramAndAMissingNameIsAnArgumentError) {
  // A catalogue name, a direct pair of file names and the shader Graphics uses itself all lead to
  // the same program object, so no pair is compiled twice.
  EXPECT_EQ(shaders.Find("Unlit/CopyTexture"), shaders.Get("blit", "blit_copy"));
  EXPECT_EQ(shaders.Find("Unlit/Color"), graphics.UnlitColorShader());
  // Asked directly, the library throws ArgumentError. The same unknown name inside a material file
  // surfaces as a FormatError about that file's `shader` field.
  EXPECT_THAT([&] { shaders.Find("Unlit/Nothing"); },
              testing::ThrowsMessage<ArgumentError>(
                  AllOf(HasSubstr("shaders/catalogue.json"), HasSubstr("name=Unlit/Nothing"))));
}

}  // namespace
}  // namespace Engine

/*
 * Bakes whole designs and checks what comes out: the errors for bad input, the colour type in the
 * template, and a shipped owl design followed through its output files. The owl test reads back
 * the numbering, the reference picture, the template and the meshes, then casts rays to confirm
 * that these agree with one another. Expected failures are caught as FormatError and matched on
 * their text, so the wording and the line numbers are part of what is tested.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "bake_fixture.h"
#include "engine/core/failure.h"
#include "engine/physics/collision_mesh.h"
#include "platform/image_codec.h"
#include "tools/bake/pebble_mesh.h"

namespace Tessary::Testing {
namespace {

// A file that can't be opened reads as empty, which the parser rejects with an exception, so a
// missing output fails the test.
nlohmann::json ReadJson(const std::filesystem::path& file) { return nlohmann::json::parse(std::ifstream(file)); }

TEST_F(BakeTest, RefusesBadDesignsNamingTheFileAndThePlace) {
  std::string crowd;
  // Each loop takes 19 steps, giving 361 squares 40 units wide with gaps of 8 between them. The
  // gaps keep squares of one colour from joining into a single area.
  for (int y = -448; y < 448; y += 48)
    for (int x = -448; x < 448; x += 48)
      crowd += fmt::format(R"(<rect x="{}" y="{}" width="40" height="40" fill="#7CC47F"/>)", x, y);
  const std::pair<std::string, std::string> refused[] = {
      {"<svg viewBox=\"0 0 1024 1024\">\n<path d=\"M0 0\">\n</svg>", "line 3: not readable as SVG"},
      {R"(<svg viewBox="0 0 1024 1024"><circle r="9"/></svg>)", "no path has id=\"stone\""},
      {Design(R"(<rect width="9" height="9"/>
                 <use href="#tree"/>)"),
       "line 3: <use> refers to #tree, which is nowhere in the file"},
      {Design(crowd), "areas after merging crumbs; a rock holds at most 255"},
      {Design(R"x(<rect x="-512" y="-512" width="1024" height="1024" fill="url(#sky)"/>)x"),
       "line 2: paints are plain colours"},
      {"<svg data-color-type=\"light\"" + Design("<circle r=\"90\"/>").substr(4),
       "line 1: data-color-type is \"Light\", \"Special\" or \"Dark\", not \"light\""},
  };
  for (const auto& [text, message] : refused) {
    const auto file = Write("bad.svg", text);
    // A bake that returns is a failure in itself. Another kind of exception isn't caught here and
    // fails the test too.
    try {
      Bake(file);
      ADD_FAILURE() << "baked: " << message;
    } catch (const Engine::FormatError& error) {
      // The message has to carry the path as it was passed in, followed by a colon.
      EXPECT_NE(std::string(error.what()).find(file.string() + ": "), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST_F(BakeTest, TemplateTakesTheColorTypeOfTheDesignsRoot) {
  // No attribute means "Light", and spaces round a value are dropped.
  const std::pair<const char*, const char*> typed[] = {
      {"", "Light"}, {" data-color-type=\"Dark\"", "Dark"}, {" data-color-type=\" Special \"", "Special"}};
  for (const auto& [attribute, colorType] : typed) {
    const auto file =
        Write("sun.svg", "<svg" + std::string(attribute) + Design("<circle r=\"90\" fill=\"#FFD84D\"/>").substr(4));
    Bake(file);
    // The template is named after the design with a capital first letter, sun.svg giving Sun.json.
    // Each round overwrites the files of the one before.
    EXPECT_EQ(ReadJson(folder_ / "rocks/Sun.json")["components"][0]["ColorType"], colorType) << attribute;
  }
}

TEST_F(BakeTest, RefusesAnAreaThatATapCannotReach) {
  const std::string design = Design(R"(<rect x="-512" y="-512" width="1024" height="1024" fill="#8EC5E8"/>
    <circle cx="300" r="100" fill="#FFD84D"/>)");
  // The layout helper parses the text under the name "test.svg", so the "sun.svg" expected in the
  // message must come from this object.
  const RockSvg svg = RockSvg::Parse(design, "sun.svg");
  const AreaLayout layout = LayOut(design);
  const AreaImage reference{2, 1, {1, 2}};
  // The triangle below covers the UV points where u / 0.6 + v / 2 is at most 1, with u and v not
  // negative. Hint 1 gives 0.42 + 0.25 = 0.67 and lies on it; hint 2 gives 1.25 + 0.25 = 1.5 and
  // lies off it.
  const std::vector<HintPoint> hints = {{.AreaIndex = 1, .UV = {0.25F, 0.5F}}, {.AreaIndex = 2, .UV = {0.75F, 0.5F}}};
  // A face that leaves out the right, where the sun is.
  const PebbleMesh mesh{.Vertices = {{0, 0, 0}, {0, 1, 0}, {0.5F, 0, 0}},
                        .UV = {{0, 0}, {0, 2}, {0.6F, 0}},
                        .Triangles = {0, 1, 2},
                        .FrontTriangleCount = 1};
  try {
    // Calling this step directly lets the test hand in a mesh with a gap, in place of one the
    // baker makes.
    PlaceOnMesh(svg, layout, reference, hints, mesh);
    ADD_FAILURE() << "the sun was reached";
  } catch (const Engine::FormatError& error) {
    const std::string message = error.what();
    EXPECT_TRUE(message.starts_with("sun.svg: line 3: area 2 at (")) << message;
    EXPECT_TRUE(message.ends_with("cannot be reached: it lies off the pebble's face")) << message;
  }
}

TEST_F(BakeTest, OwlBakesIntoAWholeRockTemplate) {
  // Twice the fixture's grid sizes, for a design with more detail than the hand-written ones.
  settings_.FineSize = 2048;
  settings_.ReferenceSize = 512;
  settings_.OverlaySize = 1024;
  const BakeReport report = Bake(SourceRoot() / "content/rocks/forest/owl.svg");
  EXPECT_EQ(report.Id, "Owl");
  EXPECT_EQ(report.Numbers, 10);
  EXPECT_LE(report.Areas, 255);
  const auto rock = folder_ / "rocks";

  const nlohmann::json numbering = ReadJson(rock / "Owl/numbering.json");
  EXPECT_EQ(numbering["Colors"][0]["ColorId"], "night-blue");
  EXPECT_EQ(numbering["Labels"].size(), static_cast<size_t>(report.Areas));

  std::ifstream pictureFile(rock / "Owl/reference.png", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(pictureFile)), {});
  const Platform::Image picture = Platform::DecodeImage(bytes);
  // Stops the test on another width, as the lookup below is written for 512.
  ASSERT_EQ(picture.Width, 512);
  // v runs upwards while the picture's rows run downwards, so v is flipped: uv (0.25, 0.75) reads
  // column 128, row 511 - 384 = 127. The id is the first of a pixel's four bytes. Both coordinates
  // must be below 1, since v = 1 would give row -1.
  const auto idAt = [&](Engine::Vector2 uv) {
    const int x = static_cast<int>(uv.x * 512), row = 511 - static_cast<int>(uv.y * 512);
    return picture.Pixels[(static_cast<size_t>(row) * 512 + x) * 4];
  };

  const nlohmann::json rockTemplate = ReadJson(rock / "Owl.json");
  EXPECT_EQ(rockTemplate["name"], "Owl");
  const nlohmann::json& pose = rockTemplate["children"][0];
  const nlohmann::json& meshObject = pose["children"][0];
  EXPECT_EQ(pose["name"], "Pose");
  EXPECT_EQ(meshObject["name"], "Mesh");
  EXPECT_EQ(meshObject["transform"]["rotation"], nlohmann::json({0, 180, 0}));
  double weightSum = 0;
  for (const auto& weight : rockTemplate["components"][0]["_colorWeightData"]["_weights"])
    weightSum += weight["Weight"].get<double>();
  // The weights are shares of the whole; the tolerance leaves room for rounding.
  EXPECT_NEAR(weightSum, 1, 1e-4);

  // A ray from the camera through each hint point meets the face where the reference holds that point's area.
  const PebbleMesh mesh = ReadMeshFile(rock / "Owl/mesh.bin");
  EXPECT_GT(mesh.Vertices.size(), 4000u) << "enough vertices to dent";
  const Engine::CollisionMesh collider(mesh.Vertices, mesh.UV, mesh.Triangles);
  // The same half turn about y that the template gives the mesh object. It takes (x, y, z) to (-x,
  // y, -z), so the side with the higher z in the mesh file ends up facing the camera.
  const Engine::Matrix4 meshToWorld = glm::rotate(Engine::Matrix4(1), glm::radians(180.0F), Engine::Vector3(0, 1, 0));
  const auto& points = rockTemplate["components"][1]["AreaPoints"];
  ASSERT_EQ(points.size(), static_cast<size_t>(report.Areas));
  const auto& markers = meshObject["children"][0]["children"];
  // Points and markers are matched by index; the path check at the end of the loop confirms that
  // both name the same marker.
  for (size_t i = 0; i < points.size(); ++i) {
    const auto& position = markers[i]["transform"]["position"];
    const Engine::Vector3 onMesh{position[0].get<float>(), position[1].get<float>(), position[2].get<float>()};
    const Engine::Vector3 world = meshToWorld * Engine::Vector4(onMesh, 1);
    // The ray starts at the marker's x and y but at z = -10 and runs 20 units forward, so it meets
    // the face from the camera's side whatever the marker's own depth.
    const auto hit = collider.Raycast(Engine::Ray({world.x, world.y, -10}, {0, 0, 1}), meshToWorld, 20);
    // Stops the test on a miss, because the hit is dereferenced next.
    ASSERT_TRUE(hit) << i;
    const Engine::Vector2 uv = collider.TextureCoord(hit->Triangle, hit->Barycentric);
    EXPECT_EQ(idAt(uv), points[i]["AreaIndex"].get<int>()) << "point " << i;
    EXPECT_EQ(points[i]["Point"], "Owl/Pose/Mesh/HintPoints/" + markers[i]["name"].get<std::string>());
  }

  // The shadow lies wholly behind the pebble, full inside the outline and faded to nothing beyond it; it draws on
  // a layer of its own so that picture renders, which take the default layer with the rock, leave it out.
  EXPECT_FALSE(rockTemplate.contains("layer"));
  const nlohmann::json& shadowObject = meshObject["children"][1];
  EXPECT_EQ(shadowObject["name"], "Shadow");
  EXPECT_EQ(shadowObject["layer"], 8);
  const PebbleMesh shadow = ReadMeshFile(rock / "Owl/shadow.bin");
  // `back` is the mesh's lowest z, the side away from the camera after the half turn, and
  // `outline` its greatest reach along x. `faded` starts at infinity so that the first vertex of
  // zero strength sets it.
  float back = 0, outline = 0, faded = INFINITY, reach = 0;
  for (const Engine::Vector3& vertex : mesh.Vertices) {
    back = std::min(back, vertex.z);
    outline = std::max(outline, std::abs(vertex.x));
  }
  for (size_t i = 0; i < shadow.Vertices.size(); ++i) {
    EXPECT_LT(shadow.Vertices[i].z, back);
    reach = std::max(reach, std::abs(shadow.Vertices[i].x));
    // UV.x holds the shadow's strength, from 1 at the centre to 0 where it has gone. This finds
    // how close to the centre a zero-strength vertex comes.
    if (shadow.UV[i].x == 0) faded = std::min(faded, glm::length(Engine::Vector2(shadow.Vertices[i])));
  }
  EXPECT_EQ(shadow.UV[0].x, 1) << "the centre is at full strength";
  EXPECT_GT(reach, outline) << "the fade reaches past the outline";
  EXPECT_GT(faded, 0.5F * outline) << "only the rim fades";
}

}  // namespace
}  // namespace Tessary::Testing

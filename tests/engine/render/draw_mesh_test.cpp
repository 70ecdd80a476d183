/*
 * Draws one triangle into a 16 by 16 target through DrawMesh and judges the result by single
 * pixels. The fixture binds and clears the target once, so a test that draws again with different
 * coverage has to clear it itself. The tests look at coverage, winding, material copies, edited
 * vertices and streams that do not fit together.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "render_fixture.h"

namespace Engine {
namespace {

constexpr int kSize = 16;

class DrawMeshTest : public RenderTest {
 protected:
  DrawMeshTest() {
    // Member initialisers run before this body, so the target declared below already exists.
    graphics.SetRenderTarget(target);
    graphics.Clear(Color::Clear());
  }

  /// The triangle in clip space, clockwise as the camera sees it unless `counterClockwise`.
  static Mesh Triangle(bool counterClockwise, Color32 color) {
    Mesh mesh;
    mesh.SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}});
    mesh.SetColors({color, color, color});
    // Swapping the last two indices reverses the winding and leaves the covered area as it is.
    mesh.SetTriangles(counterClockwise ? std::vector<uint32_t>{0, 2, 1} : std::vector<uint32_t>{0, 1, 2});
    return mesh;
  }

  void Draw(Mesh& mesh, const Material& material) {
    // Identity matrices pass the vertices through unchanged, which is why they can be given in
    // clip space.
    graphics.DrawMesh(mesh, material, Matrix4(1), Matrix4(1), Matrix4(1));
  }

  Color32 At(int x, int y) { return graphics.ReadPixels(*target, {x, y, 1, 1})[0]; }

  std::shared_ptr<RenderTexture> target = TargetOf(kSize, kSize);
};

TEST_F(DrawMeshTest, ColouredTriangleCoversItsHalfOfTheTarget) {
  Mesh mesh = Triangle(false, {255, 128, 0, 255});
  Material material(graphics.UnlitColorShader());
  material.SetColor("u_Color", Color::White());
  // Setting a value the shader does not have must not disturb the draw.
  material.SetFloat("u_NotInTheShader", 3);
  Draw(mesh, material);

  EXPECT_EQ(At(2, 2), (Color32{255, 128, 0, 255})) << "below the diagonal";
  // The diagonal runs along x + y = 16: pixel 2, 2 is below it and 13, 13 above.
  EXPECT_EQ(At(kSize - 3, kSize - 3), (Color32{0, 0, 0, 0})) << "above the diagonal";
}

TEST_F(DrawMeshTest, CullingDropsFacesByWinding) {
  const struct {
    bool counterClockwise;
    CullMode cull;
    bool drawn;
  } cases[] = {{false, CullMode::Back, true},
               {true, CullMode::Back, false},
               {true, CullMode::Front, true},
               {false, CullMode::Front, false},
               {true, CullMode::Off, true}};
  for (const auto& c : cases) {
    // Without this a culled case would still show the green of the one before.
    graphics.Clear(Color::Clear());
    Mesh mesh = Triangle(c.counterClockwise, {0, 255, 0, 255});
    Material material(graphics.UnlitColorShader());
    material.SetColor("u_Color", Color::White());
    material.SetState({.Cull = c.cull});
    Draw(mesh, material);
    EXPECT_EQ(At(2, 2).g, c.drawn ? 255 : 0)
        << "counter-clockwise " << c.counterClockwise << ", cull " << static_cast<int>(c.cull);
  }
}

TEST_F(DrawMeshTest, MaterialCopyKeepsItsOwnValues) {
  Mesh mesh = Triangle(false, {255, 255, 255, 255});
  Material red(graphics.UnlitColorShader());
  red.SetColor("u_Color", {1, 0, 0, 1});
  Material blue = red;
  blue.SetColor("u_Color", {0, 0, 1, 1});

  // Red is drawn after blue was changed, so a copy that shared its values would show blue here.
  Draw(mesh, red);
  EXPECT_EQ(At(2, 2), (Color32{255, 0, 0, 255}));
  Draw(mesh, blue);
  EXPECT_EQ(At(2, 2), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(red.Shader(), blue.Shader());
}

TEST_F(DrawMeshTest, EditedVerticesReachTheNextDraw) {
  // A dented mesh rewrites its positions every frame; only the position stream goes up again.
  Mesh mesh = Triangle(false, {255, 255, 255, 255});
  mesh.MarkDynamic();
  Material material(graphics.UnlitColorShader());
  material.SetColor("u_Color", Color::White());
  Draw(mesh, material);
  ASSERT_EQ(At(2, 2).r, 255);

  // The corner at -1, -1 moves to the centre of the target, pixel 8, 8. Pixel 2, 2 becomes empty,
  // while 10, 10 lies inside.
  for (Vector3& vertex : mesh.EditVertices()) vertex += Vector3(1, 1, 0);  // now covers only the top-right quarter
  graphics.Clear(Color::Clear());
  Draw(mesh, material);
  EXPECT_EQ(At(2, 2).r, 0);
  EXPECT_EQ(At(kSize - 6, kSize - 6).r, 255);
  EXPECT_EQ(mesh.Bounds().Min, Vector3(0, 0, 1 - 1));
}

TEST_F(DrawMeshTest, UploadRejectsInconsistentStreams) {
  Material material(graphics.UnlitColorShader());
  const struct {
    const char* name;
    void (*spoil)(Mesh&);
  } cases[] = {
      {"short colours", [](Mesh& mesh) { mesh.SetColors({{}, {}}); }},
      {"index past the vertices", [](Mesh& mesh) { mesh.SetTriangles({0, 1, 3}); }},
      {"partial triangle", [](Mesh& mesh) { mesh.SetTriangles({0, 1}); }},
  };
  for (const auto& c : cases) {
    Mesh mesh = Triangle(false, {});
    // The setters accept the bad data and the failure comes with the draw: index 3, for instance,
    // has no vertex among 0 to 2.
    c.spoil(mesh);
    EXPECT_THROW(Draw(mesh, material), Failure) << c.name;
  }
}

}  // namespace
}  // namespace Engine

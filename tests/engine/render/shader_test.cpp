#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "engine/render/shader_library.h"
#include "render_fixture.h"

namespace Engine {
namespace {

using ShaderTest = RenderTest;
using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kVertex =
    "#version 300 es\n"
    "in vec3 a_Position;\n"
    "out vec2 v_UV;\n"
    "void main() { v_UV = a_Position.xy; gl_Position = vec4(a_Position, 1.0); }\n";
constexpr const char* kFragment =
    "#version 300 es\n"
    "precision mediump float;\n"
    "in vec2 v_UV;\n"
    "out vec4 o_Color;\n"
    "void main() { o_Color = vec4(v_UV, 0.0, 1.0); }\n";

TEST_F(ShaderTest, CompileFailureNamesTheStageAndTheLogLine) {
  const struct {
    const char* vertex;
    const char* fragment;
    const char* named;
    const char* logLine;
  } cases[] = {
      {"#version 300 es\nvoid main() {\n  gl_Position = nonsense;\n}\n", kFragment, "Shader tint.vert: ", "0:3"},
      {kVertex, "#version 300 es\nprecision mediump float;\nout vec4 o_Color;\nvoid main() { o_Color = 1 }\n",
       "Shader tint.frag: ", "0:4"},
      {kVertex,
       "#version 300 es\nprecision mediump float;\nin vec3 v_Missing;\nout vec4 o_Color;\n"
       "void main() { o_Color = vec4(v_Missing, 1.0); }\n",
       "Shader tint.vert + tint.frag does not link: ", "v_Missing"},
  };
  for (const auto& c : cases) {
    try {
      Shader::Compile({.Name = "tint.vert", .Text = c.vertex}, {.Name = "tint.frag", .Text = c.fragment});
      ADD_FAILURE() << c.named << "compiled";
    } catch (const FormatError& error) {
      EXPECT_THAT(error.what(), AllOf(testing::StartsWith(c.named), HasSubstr(c.logLine)));
      EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string_view::npos) << error.what();
    }
  }
}

TEST_F(ShaderTest, LibraryCompilesEachPairOnceFromResolvedText) {
  int reads = 0;
  ShaderLibrary library([&](std::string_view path) {
    ++reads;
    return std::string(path.ends_with(".vert") ? kVertex : kFragment);
  });
  const auto& first = library.Get("plain", "uv");
  EXPECT_EQ(library.Get("plain", "uv"), first);
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(first->Name(), "shaders/plain.vert + shaders/uv.frag");
  EXPECT_EQ(first->UniformLocation("u_Absent"), -1);
}

}  // namespace
}  // namespace Engine

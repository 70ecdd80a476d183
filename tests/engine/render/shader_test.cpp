/*
 * Compiles short shader texts, directly and through ShaderLibrary, and checks error messages,
 * program names and reuse. The libraries built here get their text from lambdas instead of files,
 * so a test decides what each path returns and can count the reads. Nothing is drawn, but
 * compiling still needs the GL context that the fixture holds.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "engine/render/shader_library.h"
#include "render_fixture.h"

namespace Engine {
namespace {

using ShaderTest = RenderTest;
using testing::AllOf;
using testing::HasSubstr;

// A pair that compiles and links, so that a case can swap in one bad stage and know where the
// error comes from. GLSL ES requires `#version 300 es` on the very first line, and `v_UV` must
// match between the stages in name and type.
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
      // The GL log may span several lines, but the message has to stay on one.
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
  // One read for the vertex text and one for the fragment text; the second Get is answered without
  // reading.
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(first->Name(), "shaders/plain.vert + shaders/uv.frag");
  EXPECT_EQ(first->UniformLocation("u_Absent"), -1);
}

TEST_F(ShaderTest, CatalogueVariantsCompileTheSameFilesWithTheirDefines) {
  const std::string fragment =
      "#version 300 es\nprecision mediump float;\nout vec4 o_Color;\n"
      "#ifdef RED\nvoid main() { o_Color = vec4(1.0, 0.0, 0.0, 1.0); }\n#else\nvoid main() { o_Color = nonsense; }\n"
      "#endif\n";
  // An entry is a vertex name, a fragment name and an optional list of defines. A bare string, an
  // empty name and a fourth element are all refused; a null `error` marks the entry that must
  // work.
  const struct {
    const char* catalogue;
    const char* error;
  } cases[] = {{R"({"Red": ["plain", "tint", ["RED"]]})", nullptr},
               {R"({"Red": ["plain", "tint", "RED"]})", "Red: the defines are not a list of names"},
               {R"({"Red": ["plain", "tint", [""]]})", "Red: the defines are not a list of names"},
               {R"({"Red": ["plain", "tint", ["RED"], 4]})", "Red: not [vertex, fragment]"}};
  for (const auto& c : cases) {
    ShaderLibrary library([&](std::string_view path) {
      if (path == "shaders/catalogue.json") return std::string(c.catalogue);
      return std::string(path.ends_with(".vert") ? kVertex : fragment);
    });
    if (c.error) {
      EXPECT_THAT([&] { library.Find("Red"); }, ::testing::ThrowsMessage<FormatError>(HasSubstr(c.error)));
      continue;
    }
    const auto& red = library.Find("Red");
    // The defines are part of the name, which tells variants of the same two files apart.
    EXPECT_EQ(red->Name(), "shaders/plain.vert + shaders/tint.frag (RED)");
    EXPECT_EQ(library.Find("Red"), red);
    // Without RED the text does not compile, and the log names its own line: the defines shift none.
    EXPECT_THAT([&] { library.Get("plain", "tint", {"OTHER"}); },
                ::testing::ThrowsMessage<FormatError>(HasSubstr("0:7")));
  }
}

}  // namespace
}  // namespace Engine

/*
 * Draws the bench's comparison frames with raw GL calls, on noise textures that are made once at
 * construction. Every draw goes through `Objects::Draw`, which picks a target, a program and two
 * source textures, then draws a four-vertex strip with no vertex buffer. `Filling` copies the
 * paint layer aside, brushes it back in place and ends in `Still`, which composes the screen
 * target from the art and that layer. `Draw` leaves blending, scissor and the vertex array to its
 * callers, so they set these first.
 */
#include "gl_floor.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Bench {
namespace {

constexpr int Width = 540, Height = 960, LayerSize = 1024;

/// A full-screen strip program over `fragmentBody`, with samplers a (unit 0) and b (unit 1).
GLuint Program(const std::string& fragmentBody) {
  // The corners come from the vertex number alone: 0 to 3 give uv (0,0), (1,0), (0,1), (1,1), and
  // `uv*2-1` spreads them over clip space, so 3 lands at (1,1).
  const std::string vertex =
      "#version 300 es\nout vec2 uv;void main(){uv=vec2(gl_VertexID&1,gl_VertexID>>1);"
      "gl_Position=vec4(uv*2.-1.,0,1);}";
  const std::string fragment =
      "#version 300 es\nprecision highp float;in vec2 uv;out vec4 o;uniform sampler2D a,b;void main(){" + fragmentBody +
      "}";
  const GLuint program = glCreateProgram();
  for (auto [kind, text] :
       {std::pair{GL_VERTEX_SHADER, vertex.c_str()}, std::pair{GL_FRAGMENT_SHADER, fragment.c_str()}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here; it goes when the program is deleted.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // Compile results are not read one by one: a shader that failed to compile makes the link fail
  // too.
  if (!linked) throw std::runtime_error("a floor program does not link");
  glUseProgram(program);
  // Needs the program in use. Sampler a keeps its default, unit 0. `Copy` has no active b, so its
  // location is -1, which GL ignores.
  glUniform1i(glGetUniformLocation(program, "b"), 1);
  return program;
}

/// A texture of noise with its framebuffer.
struct Target {
  GLuint Texture = 0, Framebuffer = 0;
  Target(int width, int height, GLint filter) {
    // The top bit is set in every texel, so on a little-endian machine alpha is at least 128.
    // Index 1 gives 0x809E3779: red 0x79, green 0x37, blue 0x9E, alpha 0x80.
    std::vector<unsigned> texels(static_cast<std::size_t>(width) * height);
    // The product is taken in the index's full width, then shifted and cut to 32 bits.
    for (std::size_t i = 0; i < texels.size(); ++i)
      texels[i] = static_cast<unsigned>(0x80000000U | (i * 2654435761U >> 8));
    glGenTextures(1, &Texture);
    glBindTexture(GL_TEXTURE_2D, Texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // There is one mip level only; GL's default minifying filter expects a full chain and would
    // leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glGenFramebuffers(1, &Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Texture, 0);
  }
  // A copy would delete the same GL names twice.
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target() {
    glDeleteFramebuffers(1, &Framebuffer);
    glDeleteTextures(1, &Texture);
  }
};

}  // namespace

struct GlFloor::Objects {
  Target Screen{Width, Height, GL_LINEAR}, Art{LayerSize, LayerSize, GL_LINEAR}, Layer{LayerSize, LayerSize, GL_LINEAR},
      Scratch{LayerSize, LayerSize, GL_NEAREST}, Areas{LayerSize, LayerSize, GL_NEAREST};
  GLuint Copy = Program("o=texture(a,uv);");
  // Paints red where the area's red is within .002 of one half, inside a circle of radius .3, and
  // copies a elsewhere. In 8 bits both 127 and 128 pass (.498 and .502), 126 does not.
  GLuint Brush = Program(
      "float "
      "k=step(abs(texture(b,uv).r-.5),.002)*step(distance(uv,vec2(.5)),.3);o=mix(texture(a,uv),vec4(1,0,0,1),k);");
  GLuint Surface = Program(
      "vec3 n=normalize(vec3(uv-.5,.6));float l=max(dot(n,vec3(.3,.5,.8)),0.);"
      "o=vec4(texture(a,uv).rgb*texture(b,uv).r*l+pow(l,32.),1);");
  GLuint VertexArray = 0;

  // The vertex array stays empty, which keeps attribute arrays enabled by the engine out of these
  // draws.
  Objects() { glGenVertexArrays(1, &VertexArray); }
  ~Objects() {
    glDeleteVertexArrays(1, &VertexArray);
    for (GLuint program : {Copy, Brush, Surface}) glDeleteProgram(program);
  }

  // `into` must be neither a nor b, since sampling the texture being drawn to is undefined; a and
  // b may be the same.
  void Draw(GLuint program, const Target& a, const Target& b, const Target& into, int y, int width, int height) const {
    glBindFramebuffer(GL_FRAMEBUFFER, into.Framebuffer);
    glViewport(0, y, width, height);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, b.Texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, a.Texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
};

GlFloor::GlFloor() : objects_(std::make_unique<Objects>()) {}
// Defined here, where `Objects` is complete, as `unique_ptr` needs to delete it.
GlFloor::~GlFloor() = default;

void GlFloor::Still() {
  const Objects& o = *objects_;
  // Whatever the engine left set.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(o.VertexArray);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (int i = 0; i < 3; ++i) o.Draw(o.Copy, o.Art, o.Art, o.Screen, 0, Width, Height);
  glDisable(GL_BLEND);
  // Opaque, so blending is off; the 540-pixel square covers rows 200 to 739 of the 960.
  o.Draw(o.Surface, o.Layer, o.Art, o.Screen, 200, Width, Width);
}

void GlFloor::Filling() {
  const Objects& o = *objects_;
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(o.VertexArray);
  // The brush cannot read and write `Layer` at once, so it reads this copy.
  o.Draw(o.Copy, o.Layer, o.Areas, o.Scratch, 0, LayerSize, LayerSize);
  o.Draw(o.Brush, o.Scratch, o.Areas, o.Layer, 0, LayerSize, LayerSize);
  Still();
}

}  // namespace Bench

/*
 * Holds the GLSL sources for UI drawing: one vertex stage shared by two fragment stages, one for
 * images and one for glyph coverage. Uniform names must match those the renderer sets, `u_MainTex`
 * and `u_ClipRect`.
 */
#include "engine/ui/ui_shaders.h"

namespace Engine::UiShaders {
namespace {

// The position is also passed on before projection, so clipping compares root canvas units with
// root canvas units whatever the camera or screen does.
constexpr const char* kVertex = R"(#version 300 es
uniform mat4 u_ModelViewProjection;
in vec3 a_Position;
in vec2 a_UV;
in vec4 a_Color;
out highp vec2 v_UV;
out mediump vec4 v_Color;
out highp vec2 v_CanvasPosition;

void main() {
  v_UV = a_UV;
  v_Color = a_Color;
  v_CanvasPosition = a_Position.xy;
  gl_Position = u_ModelViewProjection * vec4(a_Position, 1.0);
}
)";

// Half-open clip, as rectangles contain points: a pixel centre on the far edge is outside.
constexpr const char* kImageFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_MainTex;
uniform vec4 u_ClipRect;
in highp vec2 v_UV;
in mediump vec4 v_Color;
in highp vec2 v_CanvasPosition;
out vec4 o_Color;

void main() {
  vec2 inside = step(u_ClipRect.xy, v_CanvasPosition) * (1.0 - step(u_ClipRect.zw, v_CanvasPosition));
  vec4 color = texture(u_MainTex, v_UV) * v_Color;
  color.a *= inside.x * inside.y;
  if (color.a <= 0.0) discard;
  o_Color = color;
}
)";

// A single-channel page yields 0 for green and blue, so only red is read and the colour comes from
// the vertex: alpha 0.8 at coverage 0.5 gives 0.4.
constexpr const char* kTextFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_MainTex;
uniform vec4 u_ClipRect;
in highp vec2 v_UV;
in mediump vec4 v_Color;
in highp vec2 v_CanvasPosition;
out vec4 o_Color;

void main() {
  vec2 inside = step(u_ClipRect.xy, v_CanvasPosition) * (1.0 - step(u_ClipRect.zw, v_CanvasPosition));
  float alpha = v_Color.a * texture(u_MainTex, v_UV).r * inside.x * inside.y;
  if (alpha <= 0.0) discard;
  o_Color = vec4(v_Color.rgb, alpha);
}
)";

}  // namespace

ShaderStageSource Vertex() { return {"ui.vert", kVertex}; }

ShaderStageSource ImageFragment() { return {"ui_image.frag", kImageFragment}; }

ShaderStageSource TextFragment() { return {"ui_text.frag", kTextFragment}; }

}  // namespace Engine::UiShaders

#version 300 es
// The area image without its black: a texel of red 0 belongs to no area and turns fully transparent; the rest are
// copied as they are.
precision highp float;
uniform sampler2D u_MainTex;
in highp vec2 v_UV;
out vec4 o_Color;

void main() {
  vec4 texel = texture(u_MainTex, v_UV);
  o_Color = texel.r < 0.5 / 255.0 ? vec4(0.0) : texel;
}

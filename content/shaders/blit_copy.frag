#version 300 es
// Copies texels as they are, alpha included: blits don't blend.
precision highp float;
uniform sampler2D u_MainTex;
in highp vec2 v_UV;
out vec4 o_Color;

void main() { o_Color = texture(u_MainTex, v_UV); }

#version 300 es
precision mediump float;
uniform sampler2D u_MainTex;
uniform vec4 u_Color;
in highp vec2 v_UV;
in mediump vec4 v_Color;
out vec4 o_Color;

void main() { o_Color = texture(u_MainTex, v_UV) * u_Color * v_Color; }

#version 300 es
precision mediump float;
uniform vec4 u_Color;
in mediump vec4 v_Color;
out vec4 o_Color;

void main() { o_Color = u_Color * v_Color; }

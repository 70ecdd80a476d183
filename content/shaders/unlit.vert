#version 300 es
uniform mat4 u_ModelViewProjection;
uniform vec4 u_MainTex_ST;
in vec3 a_Position;
in vec2 a_UV;
in vec4 a_Color;
out highp vec2 v_UV;
out mediump vec4 v_Color;

void main() {
  v_UV = a_UV * u_MainTex_ST.xy + u_MainTex_ST.zw;
  v_Color = a_Color;
  gl_Position = u_ModelViewProjection * vec4(a_Position, 1.0);
}

#version 300 es
// The soft shadow behind a rock: its strength rides in u.
uniform mat4 u_ModelViewProjection;
in vec3 a_Position;
in vec2 a_UV;
out mediump float v_Strength;

void main() {
  v_Strength = a_UV.x;
  gl_Position = u_ModelViewProjection * vec4(a_Position, 1.0);
}

#version 300 es
// One triangle that covers the viewport; no vertex buffers. v_UV runs 0..1 over the whole destination, also when
// the viewport is only part of it (u_BlitRect is that part, in destination uv).
uniform vec4 u_BlitRect;
out highp vec2 v_UV;

void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_UV = u_BlitRect.xy + corner * u_BlitRect.zw;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}

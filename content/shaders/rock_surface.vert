#version 300 es
// The rock's surface: world position and normal for lighting, the design's uv for the paint layer and overlay.
//
// _StoneRect  where the baked stone lies in the pebble's own x and y (as the design faces it): lower left corner
//             and size.
uniform vec4 _StoneRect;
uniform mat4 u_ModelViewProjection;
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_UV;
out highp vec2 v_UV;
out highp vec3 v_WorldPosition;
out mediump vec3 v_WorldNormal;
out highp vec3 v_LocalPosition;
out highp vec2 v_StoneUV;

void main() {
  v_UV = a_UV;
  v_LocalPosition = a_Position;
  v_StoneUV = (a_Position.xy - _StoneRect.xy) / _StoneRect.zw;
  v_WorldPosition = (u_Model * vec4(a_Position, 1.0)).xyz;
  v_WorldNormal = normalize(u_NormalMatrix * a_Normal);
  gl_Position = u_ModelViewProjection * vec4(a_Position, 1.0);
}

#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _Overlay;
uniform vec3 u_LightDirection;
uniform vec4 u_LightColor;
uniform vec4 u_AmbientColor;
uniform vec3 u_CameraPosition;
in highp vec2 v_UV;
in highp vec3 v_WorldPosition;
in mediump vec3 v_WorldNormal;
in highp vec3 v_LocalPosition;
out vec4 o_Color;

void main() {
  vec4 paint = texture(_MainTex, v_UV);
  vec4 overlay = texture(_Overlay, v_UV);
  float width = fwidth(overlay.r);
  float line = smoothstep(0.5 - width, 0.5 + width, overlay.r);
  vec3 n = normalize(v_WorldNormal);
  float diffuse = max(dot(n, u_LightDirection), 0.0);
  vec3 colour = mix(paint.rgb, vec3(0.08), line);
  o_Color = vec4(colour * (u_AmbientColor.rgb + u_LightColor.rgb * diffuse), 1.0);
}

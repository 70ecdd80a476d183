#version 300 es
precision mediump float;
uniform vec4 _ShadowColor;
in mediump float v_Strength;
out vec4 o_Color;

void main() {
  // Eased, so that the edge fades without a visible ring.
  float strength = v_Strength * v_Strength * (3.0 - 2.0 * v_Strength);
  o_Color = vec4(_ShadowColor.rgb, _ShadowColor.a * strength);
}

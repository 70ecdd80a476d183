#version 300 es
// The rock's wrinkle overlay, drawn whole over the rock's texture space. Each of the first _wLength slots of _wPos
// is one wrinkle: (u, v) its centre, z its inverse size (the wrinkle picture spans 1/z in uv), w its alpha. The
// picture, centred on the wrinkle, is sampled with its alpha scaled; overlapping wrinkles keep the strongest.
precision highp float;
const int kMaxWrinkles = 5;
uniform sampler2D _Wrinkles;
uniform vec4 _wPos[kMaxWrinkles];
uniform int _wLength;
in highp vec2 v_UV;
out vec4 o_Color;

void main() {
  vec4 result = vec4(0.0);
  for (int i = 0; i < kMaxWrinkles; ++i) {
    if (i >= _wLength) break;
    vec4 slot = _wPos[i];
    vec2 local = (v_UV - slot.xy) * slot.z + 0.5;
    if (any(lessThan(local, vec2(0.0))) || any(greaterThan(local, vec2(1.0)))) continue;
    vec4 wrinkle = texture(_Wrinkles, local);
    float alpha = wrinkle.a * slot.w;
    if (alpha > result.a) result = vec4(wrinkle.rgb, alpha);
  }
  o_Color = result;
}

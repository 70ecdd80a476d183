#version 300 es
// The fast paint. Every texel of the paint layer takes the look of its area's colour target: u_MainTex is the
// area map (the red byte of a texel is its area), and the three 256x1 tables hold, per area, the first colour, the
// second colour and the pattern code. Writes the colour in rgb and the smoothness in alpha; blits don't blend.
//
// Pattern code: alpha 1 is no pattern (first colour only); blue 1 is the grid texture; otherwise red and green
// bytes are the column and row of an atlas tile. A pattern's alpha mask mixes the second colour (0) into the first
// (1), repeated _PatternTiling times over texture space.
precision highp float;
precision highp int;

uniform sampler2D u_MainTex;
uniform sampler2D _cToTex;
uniform sampler2D _cTo2Tex;
uniform sampler2D _cPatRectTex;
uniform int _ColorDepth;
uniform float _ColorStep;
uniform sampler2D _PatternAtlas;
uniform sampler2D _GridTex;
uniform vec4 _GridRect;
uniform vec4 _PatternTiling;
uniform vec4 _PatternMulUV;

out vec4 o_Color;

// ---- The look of a colour: identical in painter_brush.frag, so that a finished fill equals the fast paint. ----

// Tiles are 256 texels square. Sampling stays half a texel inside the tile, so filtering never reads a neighbour.
float PatternMask(vec4 code, vec2 uv) {
  vec2 inTile = clamp(fract(uv * _PatternTiling.xy), vec2(0.5 / 256.0), vec2(255.5 / 256.0));
  if (code.b > 0.5) return texture(_GridTex, _GridRect.xy + inTile * _GridRect.zw).a;
  vec2 cell = floor(code.rg * 255.0 + 0.5);
  return texture(_PatternAtlas, cell * _PatternMulUV.xy + inTile * _PatternMulUV.zw).a;
}

// `first` and `second` are taken as the 8-bit values the target tables hold.
vec4 ColorLook(vec4 first, vec4 second, vec4 code, vec2 uv) {
  vec4 one = floor(first * 255.0 + 0.5) / 255.0;
  if (code.a > 0.5) return one;
  vec4 two = floor(second * 255.0 + 0.5) / 255.0;
  return mix(two, one, PatternMask(code, uv));
}

// ---- end of the shared part ----

void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  vec2 uv = gl_FragCoord.xy / vec2(textureSize(u_MainTex, 0));
  int last = _ColorDepth - 1;
  int area = clamp(int(texelFetch(u_MainTex, texel, 0).r * float(last) + 0.5), 0, last);
  vec2 target = vec2((float(area) + 0.5) * _ColorStep, 0.5);
  o_Color = ColorLook(texture(_cToTex, target), texture(_cTo2Tex, target), texture(_cPatRectTex, target), uv);
}

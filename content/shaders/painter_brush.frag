#version 300 es
// One step of an animated fill. Texels of area _refValFrom (from the area map _RefTex) take the fill colour where
// the paint has reached them; every other texel is copied unchanged from u_MainTex, the copy of the paint layer.
//
// The paint spreads from _HitPose as _HitPhase runs from 40 down to 0.3. Its front is a soft, blobby edge: a
// noise field, turned by the upper-left 2x2 block of _RotMat, pushes it in and out. Each step mixes the paint
// over what the layer already holds, so paint never recedes. At phase 0.3 the whole area is painted and holds
// exactly what the fast pass draws for the colour.
precision highp float;
precision highp int;

uniform sampler2D u_MainTex;
uniform sampler2D _RefTex;
uniform vec4 _RefTex_ST;
uniform int _ColorDepth;
uniform int _refValFrom;
uniform vec4 _ColorTo;
uniform vec4 _ColorTo2;
uniform vec4 _cPatRect;
uniform vec4 _HitPose;
uniform float _HitPhase;
uniform mat4 _RotMat;
uniform sampler2D _PatternAtlas;
uniform sampler2D _GridTex;
uniform vec4 _GridRect;
uniform vec4 _PatternTiling;
uniform vec4 _PatternMulUV;

out vec4 o_Color;

// ---- The look of a colour: identical in painter_fast.frag, so that a finished fill equals the fast paint. ----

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

// Value noise in [-1, 1] on a lattice of unit cells.
float Lattice(ivec2 cell) {
  uvec2 q = uvec2(cell + 32768);
  uint h = q.x * 1597334677u ^ q.y * 3812015801u;
  h = (h ^ (h >> 16)) * 2246822519u;
  h ^= h >> 13;
  return float(h) * (2.0 / 4294967295.0) - 1.0;
}

float Noise(vec2 p) {
  ivec2 i = ivec2(floor(p));
  vec2 f = fract(p);
  vec2 s = f * f * (3.0 - 2.0 * f);
  float bottom = mix(Lattice(i), Lattice(i + ivec2(1, 0)), s.x);
  float top = mix(Lattice(i + ivec2(0, 1)), Lattice(i + ivec2(1, 1)), s.x);
  return mix(bottom, top, s.y);
}

// How far the paint covers the texel at uv, 0..1. Only texels near the front pay for the noise.
float Coverage(vec2 uv) {
  if (_HitPhase <= 0.30001) return 1.0;
  // The area map repeats, so the paint takes the shorter way round.
  vec2 d = uv - _HitPose.xy;
  d -= floor(d + 0.5);
  // 0 at phase 40 and about 0.8 (past the farthest texel) at phase 0.3: a small blob at once, then a steady sweep.
  float x = max(1.0 / _HitPhase - 1.0 / 40.0, 0.0);
  float radius = 0.075 * x + 0.05 * x * x;
  float wobble = min(0.3 * radius, 0.06);
  float soft = 0.002 + 0.03 * min(radius, 0.3);
  float reach = radius - length(d);
  if (reach <= -wobble) return 0.0;
  if (reach >= wobble + soft) return 1.0;
  // The lumps scale with the radius, so the front is blobby from the first texels on.
  vec2 p = mat2(_RotMat) * d * (2.5 / (radius + 0.03));
  float lumps = 0.65 * Noise(p) + 0.35 * Noise(p * 2.3 + vec2(17.1, 5.3));
  return smoothstep(0.0, soft, reach + wobble * lumps);
}

void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  vec4 source = texelFetch(u_MainTex, texel, 0);
  ivec2 size = textureSize(_RefTex, 0);
  ivec2 refTexel = ivec2(mod(floor(gl_FragCoord.xy * _RefTex_ST.xy), vec2(size)));
  int last = _ColorDepth - 1;
  int area = clamp(int(texelFetch(_RefTex, refTexel, 0).r * float(last) + 0.5), 0, last);
  vec2 uv = gl_FragCoord.xy / vec2(size);
  float cover = area == _refValFrom ? Coverage(uv) : 0.0;
  if (cover <= 0.0) {
    o_Color = source;
    return;
  }
  vec4 paint = ColorLook(_ColorTo, _ColorTo2, _cPatRect, uv);
  o_Color = cover >= 1.0 ? paint : mix(source, paint, cover);
}

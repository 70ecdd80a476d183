#version 300 es
// The rock's surface: bare stone, the paint layer over it, the baked line art, and the numbers of paint-by-numbers.
//
// _MainTex     the paint layer: rgb colour; alpha a is the paint's smoothness value. a >= _GlossThreshold is paint,
//              covering the stone, with gloss (a - T) / (1 - T); below it is a placeholder, washed over bare stone
//              at opacity a / T (0 is bare stone).
// _Overlay     distance fields, 0.5 on an edge: r line art, g glint, b the design's outline (inside is the
//              design). _LineGrow widens the lines, in field units.
// _RefTexture  the reference image: each texel's area in red. Point sampled.
// _LabelTex    256 x 1 floats, point: per area the centre (u, v) of its number and the room round it (radius in uv).
// _NumberTex   256 x 1 bytes, point: per area the number written there in red (0: none).
// _NumbersShown 1 writes the numbers of unpainted areas, 0 none. WITHOUT_NUMBERS, defined, leaves their code out:
//              a software renderer runs all of a shader's code on every pixel, whatever a branch decides.
// _Digits      the digit atlas: ten cells side by side of distance fields; _DigitCell is (cell width, cell height,
//              advance) over the digit height.
// _ReliefDepth how deep the stone's grain is, in world units over its noise; _PaintRelief the share of it that
//              shows through paint and ink.
// _StoneBake   the stone's relief and clouds, baked once per rock (rock_stone_bake.frag) over the front as the
//              design faces the viewer, with _ReliefRange. The back takes the stone of the front's point in front of
//              it.
precision highp float;

uniform sampler2D _MainTex;
uniform sampler2D _Overlay;
uniform sampler2D _RefTexture;
uniform sampler2D _LabelTex;
uniform sampler2D _NumberTex;
uniform sampler2D _Digits;
uniform sampler2D _StoneBake;
uniform float _ReliefRange;
uniform float _NumbersShown;
uniform vec4 _DigitCell;
uniform float _NumberHeight;
uniform vec4 _NumberColor;

uniform float _GlossThreshold;
uniform float _LineGrow;
uniform vec4 _LineColor;
uniform vec4 _GlintColor;
uniform vec4 _StoneColor;
uniform vec4 _StoneDark;
uniform vec4 _RimColor;
uniform float _GrainScale;
uniform float _GrainStrength;
uniform float _StoneGloss;
uniform float _PaintGloss;
uniform float _PaintRelief;
uniform float _ReliefDepth;
uniform vec4 _SkyColor;
uniform vec4 _GroundColor;

uniform mat3 u_NormalMatrix;
uniform vec3 u_LightDirection;
uniform vec4 u_LightColor;
uniform vec4 u_AmbientColor;
uniform vec4 u_ReflectionColor;
uniform float u_ReflectionIntensity;
uniform vec3 u_CameraPosition;

in highp vec2 v_UV;
in highp vec3 v_WorldPosition;
in mediump vec3 v_WorldNormal;
in highp vec3 v_LocalPosition;
in highp vec2 v_StoneUV;
out vec4 o_Color;

vec3 Hash3(vec3 p) {
  p = fract(p * vec3(0.1031, 0.1030, 0.0973));
  p += dot(p, p.yxz + 33.33);
  return fract((p.xxy + p.yxx) * p.zyx);
}

// Octaves turned against each other, so that no lattice shows.
const mat3 kTurn = mat3(0.00, 0.80, 0.60, -0.80, 0.36, -0.48, -0.60, -0.48, 0.64);

// Small flecks in the stone: at most one round grain a cell, kept inside it. Returns its cover (0..1) and, in
// `tone`, whether it is dark (0) or light (1). Grains smaller than a pixel fade to their average.
float Fleck(vec3 p, float density, out float tone) {
  vec3 cell = floor(p);
  vec3 random = Hash3(cell);
  tone = step(0.7, random.y);
  if (random.x > density) return 0.0;
  vec3 centre = 0.3 + 0.4 * Hash3(cell + 17.0);
  float radius = 0.06 + 0.14 * random.z;
  float distance = length(fract(p) - centre);
  float pixel = max(fwidth(distance), 1e-4);
  float cover = 1.0 - smoothstep(radius - pixel, radius + pixel, distance);
  return cover * min(1.0, radius / pixel);
}

// Coverage of a distance field's inside, anti-aliased over one screen pixel. `grow` widens it, in field units.
float Inside(float field, float grow) {
  float width = max(fwidth(field), 1e-4);
  return clamp((field - 0.5 + grow) / width + 0.5, 0.0, 1.0);
}

// Ink of the area's number at this point, 0..1.
float NumberInk(vec2 uv, float paintAlpha) {
  if (_NumbersShown < 0.5 || paintAlpha >= _GlossThreshold) return 0.0;
  int area = int(texture(_RefTexture, uv).r * 255.0 + 0.5);
  int number = int(texelFetch(_NumberTex, ivec2(area, 0), 0).r * 255.0 + 0.5);
  if (number <= 0) return 0.0;
  vec4 label = texelFetch(_LabelTex, ivec2(area, 0), 0);
  int count = number >= 100 ? 3 : (number >= 10 ? 2 : 1);
  // The digits' box fits the circle of room round the label.
  float fit = count == 1 ? 1.25 : (count == 2 ? 0.95 : 0.7);
  float height = min(label.z * fit, _NumberHeight);
  vec2 local = (uv - label.xy) / height;
  float advance = _DigitCell.z;
  float start = -0.5 * float(count) * advance;
  float slot = clamp(floor((local.x - start) / advance), 0.0, float(count) - 1.0);
  int place = count - 1 - int(slot);
  int digit = (number / (place == 2 ? 100 : (place == 1 ? 10 : 1))) % 10;
  vec2 cell = vec2((local.x - start - (slot + 0.5) * advance) / _DigitCell.x, local.y / _DigitCell.y) + 0.5;
  if (any(lessThan(cell, vec2(0.0))) || any(greaterThan(cell, vec2(1.0)))) return 0.0;
  float field = texture(_Digits, vec2((float(digit) + cell.x) / 10.0, cell.y)).r;
  return Inside(field, 0.02);
}

void main() {
  vec4 paint = texture(_MainTex, v_UV);
  vec4 overlay = texture(_Overlay, v_UV);
  vec3 n = normalize(v_WorldNormal);
  vec3 toEye = normalize(u_CameraPosition - v_WorldPosition);
  if (dot(n, toEye) < 0.0) n = -n;

  // Stone: a warm body with soft clouds and scattered flecks, in the pebble's own space so it turns with it.
  vec3 p = v_LocalPosition * _GrainScale;
  vec4 baked = texture(_StoneBake, v_StoneUV);
  float clouds = baked.a;
  float darkOrLight;
  float fleck = Fleck(kTurn * p * 6.0, 0.35, darkOrLight) * 0.7;
  float lightOrDark;
  float fine = Fleck(p * 16.0 + 3.1, 0.8, lightOrDark) * 0.45;
  vec3 stone = mix(_StoneColor.rgb, _StoneDark.rgb, smoothstep(0.25, 0.85, clouds) * _GrainStrength);
  stone = mix(stone, mix(_StoneDark.rgb * 0.8, vec3(1.0), darkOrLight), fleck * _GrainStrength);
  stone = mix(stone, mix(_StoneDark.rgb * 0.85, vec3(1.0), lightOrDark), fine * _GrainStrength);
  float design = Inside(overlay.b, 0.0);
  stone = mix(_RimColor.rgb * stone / max(_StoneColor.rgb, vec3(0.01)), stone, design);

  // Paint over it; placeholders wash it.
  float threshold = _GlossThreshold;
  bool painted = paint.a >= threshold;
  float cover = painted ? 1.0 : paint.a / threshold;
  float gloss = painted ? mix(_PaintGloss, 1.0, (paint.a - threshold) / (1.0 - threshold)) : _StoneGloss;
  // Hand-laid paint: its thickness varies a little, and the stone's grain shows faintly through. A placeholder is
  // a thin glaze that keeps most of the grain; the share falls to that of paint as the glaze thickens, so that
  // nothing steps where the two meet.
  float grainThrough = mix(0.12, 0.75, 1.0 - smoothstep(0.7, 1.0, cover));
  vec3 laid = paint.rgb * (1.0 + 0.05 * (clouds - 0.5)) * mix(vec3(1.0), stone / _StoneColor.rgb, grainThrough);
  vec3 albedo = mix(stone, laid, cover);

  // Line art and glint: sharp at any zoom, thick enough to hide the reference image's steps.
  float line = Inside(overlay.r, _LineGrow);
  albedo = mix(albedo, _LineColor.rgb, line);
  gloss = mix(gloss, _PaintGloss, line);
  float glint = Inside(overlay.g, 0.0);
  albedo = mix(albedo, _GlintColor.rgb, glint);
#ifndef WITHOUT_NUMBERS
  albedo = mix(albedo, _NumberColor.rgb, NumberInk(v_UV, paint.a) * _NumberColor.a);
#endif

  // The stone's relief tilts the normal. It is taken from noise alone, so that no edge of paint, line or number
  // shows as a ridge; paint and ink fill the pores in part, so under them it is weaker but still catches the gloss.
  vec3 reliefLocal = (baked.rgb * 2.0 - 1.0) * (_ReliefRange * _GrainScale);
  vec3 reliefWorld = u_NormalMatrix * reliefLocal;
  // Smoother paint is laid thicker and levels more of the grain.
  float smoothness = painted ? (paint.a - threshold) / (1.0 - threshold) : 0.0;
  float reliefStrength = mix(1.0, _PaintRelief * (1.0 - 0.5 * smoothness), max(cover, line)) * _GrainStrength;
  n = normalize(n - (reliefWorld - dot(reliefWorld, n) * n) * _ReliefDepth * reliefStrength);

  vec3 l = normalize(u_LightDirection);
  float facing = dot(n, l);
  float diffuse = mix(max(facing, 0.0), facing * 0.5 + 0.5, 0.2);
  vec3 ambient = u_AmbientColor.rgb * mix(0.75, 1.1, n.y * 0.5 + 0.5);
  vec3 colour = albedo * (ambient + u_LightColor.rgb * diffuse);

  // Gloss: a highlight that tightens with smoothness and a soft sheen of the surroundings at grazing angles.
  vec3 halfway = normalize(l + toEye);
  float power = mix(12.0, 160.0, gloss * gloss);
  float highlight = pow(max(dot(n, halfway), 0.0), power) * (power + 8.0) / 64.0;
  colour += u_LightColor.rgb * highlight * gloss * 0.5;
  float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 4.0);
  vec3 reflected = reflect(-toEye, n);
  vec3 environment = mix(_GroundColor.rgb, _SkyColor.rgb, smoothstep(-0.4, 0.6, reflected.y));
  environment = mix(environment, u_ReflectionColor.rgb, clamp(u_ReflectionIntensity, 0.0, 1.0) * 0.5);
  colour += environment * mix(0.04, 0.32, gloss) * (0.25 + 0.75 * fresnel) * gloss;

  // A soft shoulder: light colours and highlights roll off towards white instead of clipping.
  vec3 over = max(colour - 0.88, 0.0);
  colour = min(colour, 0.88) + over / (1.0 + over * 8.3);
  o_Color = vec4(colour, 1.0);
}

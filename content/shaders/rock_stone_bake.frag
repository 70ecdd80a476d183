#version 300 es
// The stone of the rock as the surface reads it back (rock_surface.frag): rgb its relief over _GrainScale, mapped
// from +-_ReliefRange to 0..1; alpha its clouds. Made from noise over the pebble's own space, once per rock.
precision highp float;

uniform float _GrainScale;
uniform float _ReliefRange;
// Only the front below this height is drawn.
uniform float _StoneBelow;

in highp vec3 v_LocalPosition;
out vec4 o_Color;

float Hash(vec3 p) {
  p = fract(p * vec3(0.1031, 0.1030, 0.0973));
  p += dot(p, p.yxz + 33.33);
  return fract((p.x + p.y) * p.z);
}

// Smooth value noise, 0..1.
float ValueNoise(vec3 p) {
  vec3 i = floor(p);
  vec3 f = fract(p);
  vec3 u = f * f * f * (f * (f * 6.0 - 15.0) + 10.0);
  float n000 = Hash(i), n100 = Hash(i + vec3(1, 0, 0)), n010 = Hash(i + vec3(0, 1, 0)), n110 = Hash(i + vec3(1, 1, 0));
  float n001 = Hash(i + vec3(0, 0, 1)), n101 = Hash(i + vec3(1, 0, 1)), n011 = Hash(i + vec3(0, 1, 1));
  float n111 = Hash(i + vec3(1, 1, 1));
  return mix(mix(mix(n000, n100, u.x), mix(n010, n110, u.x), u.y), mix(mix(n001, n101, u.x), mix(n011, n111, u.x), u.y),
             u.z);
}

// The gradient of ValueNoise at p (whose value it answers too).
float ValueNoiseGradient(vec3 p, out vec3 gradient) {
  vec3 i = floor(p);
  vec3 f = fract(p);
  vec3 u = f * f * f * (f * (f * 6.0 - 15.0) + 10.0);
  vec3 du = 30.0 * f * f * (f * (f - 2.0) + 1.0);
  float a = Hash(i), b = Hash(i + vec3(1, 0, 0)), c = Hash(i + vec3(0, 1, 0)), d = Hash(i + vec3(1, 1, 0));
  float e = Hash(i + vec3(0, 0, 1)), g = Hash(i + vec3(1, 0, 1)), h = Hash(i + vec3(0, 1, 1));
  float k = Hash(i + vec3(1, 1, 1));
  float k1 = b - a, k2 = c - a, k3 = e - a, k4 = a - b - c + d, k5 = a - c - e + h, k6 = a - b - e + g;
  float k7 = -a + b + c - d + e - g - h + k;
  gradient = du * vec3(k1 + k4 * u.y + k6 * u.z + k7 * u.y * u.z, k2 + k5 * u.z + k4 * u.x + k7 * u.z * u.x,
                       k3 + k6 * u.x + k5 * u.y + k7 * u.x * u.y);
  return a + k1 * u.x + k2 * u.y + k3 * u.z + k4 * u.x * u.y + k5 * u.y * u.z + k6 * u.z * u.x +
         k7 * u.x * u.y * u.z;
}

// Octaves turned against each other, so that no lattice shows.
const mat3 kTurn = mat3(0.00, 0.80, 0.60, -0.80, 0.36, -0.48, -0.60, -0.48, 0.64);

// Soft clouds in the stone, 0..1.
float Mottle(vec3 p) { return ValueNoise(p) * 0.65 + ValueNoise(kTurn * p * 2.03 + 1.7) * 0.35; }

// The stone's relief: the gradient of two octaves of noise, exact rather than a difference between neighbouring
// pixels, which would show in blocks of two when magnified. In the pebble's space, per unit of _ReliefDepth.
vec3 StoneRelief(vec3 p) {
  vec3 q = kTurn * p * 11.0;
  vec3 g1, g2;
  ValueNoiseGradient(q, g1);
  ValueNoiseGradient(kTurn * q * 2.03 + 1.7, g2);
  return transpose(kTurn) * (0.65 * g1 + transpose(kTurn) * (0.35 * 2.03 * g2)) * (11.0 * _GrainScale);
}

void main() {
  // The back's first band lies over the front's edge; the front is what the texture holds.
  if (v_LocalPosition.z < 0.0 || v_LocalPosition.z > _StoneBelow) discard;
  vec3 p = v_LocalPosition * _GrainScale;
  o_Color = vec4(clamp(StoneRelief(p) / (_ReliefRange * _GrainScale) * 0.5 + 0.5, 0.0, 1.0), Mottle(p * 0.5));
}

#version 300 es
// Bakes the stone of the rock's front: each vertex goes where its x and y fall in the baked texture's rectangle.
//
// _StoneRect  the rectangle in the pebble's own x and y: lower left corner and size.
// _StoneGrow  scales the place about the rectangle's middle: a first pass a little larger than 1 leaves a margin
//             of stone round the front's edge, so that filtering there never reaches the clear colour.
uniform vec4 _StoneRect;
uniform float _StoneGrow;
in vec3 a_Position;
out highp vec3 v_LocalPosition;

void main() {
  v_LocalPosition = a_Position;
  vec2 place = (a_Position.xy - _StoneRect.xy) / _StoneRect.zw * 2.0 - 1.0;
  gl_Position = vec4(place * _StoneGrow, 0.0, 1.0);
}

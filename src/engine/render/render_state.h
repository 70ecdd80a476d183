#pragma once

namespace Engine {

/// How a draw's colour meets what the target holds. Colour and alpha blend separately:
///   None           replaces colour and alpha (alpha is data)
///   Alpha          straight alpha: rgb = src * a + dst * (1 - a); alpha = a + dst * (1 - a)
///   Premultiplied  rgb and alpha = src + dst * (1 - a)
///   Additive       rgb = src * a + dst; alpha keeps dst
enum class BlendMode { None, Alpha, Premultiplied, Additive };

/// Which faces are dropped. Front faces wind clockwise as the camera sees them.
enum class CullMode { Off, Back, Front };

/// The fixed-function state a material asks for. The depth test passes nearer-or-equal fragments.
/// Blits ignore depth and culling.
struct RenderState {
  BlendMode Blend = BlendMode::None;
  bool DepthTest = true;
  bool DepthWrite = true;
  CullMode Cull = CullMode::Back;
  bool operator==(const RenderState&) const = default;
};

}  // namespace Engine

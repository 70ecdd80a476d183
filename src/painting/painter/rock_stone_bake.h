#pragma once

#include <memory>

namespace Engine {
class Graphics;
class Material;
class Mesh;
class Texture;
}  // namespace Engine

namespace Tessary {

/// The bare stone of a rock, made once when the rock is set up instead of in every frame: its clouds and its
/// relief, from noise over the pebble's own space, in a texture over the pebble's x and y as the design faces them.
/// It holds the front; the back, seen only at the rim, shows the stone of the front's point in front of it.
///
/// The surface reads it as "_StoneBake" through the rectangle "_StoneRect"; the fine flecks stay in the shader,
/// sharp at any zoom. `Size` texels on each side keep the stone as it was at every zoom of the paint screen: on a
/// front four units across, the relief's finest noise cell spans four texels, and at the deepest zoom a texel two
/// pixels.
struct RockStoneBake {
  static constexpr int Size = 1024;
  /// Each component of the relief over the grain scale, stored from -this to this in a byte. The noise's gradient
  /// stays within it (its rare peaks reach 21), and a byte's step of 0.19 is a twentieth of its typical size, 4.
  static constexpr float ReliefRange = 24;

  /// Renders the stone of `mesh` (its front: z >= 0 in its local space) with the grain of `surface` and sets the
  /// texture, its rectangle and its range on `surface`, which then holds the only reference: the bake goes with the
  /// material. Leaves the render target and viewport as they were. Returns the texture; a mesh that spans no area in x
  /// and y leaves the surface unchanged and returns null. Cost: a draw of the mesh into `Size` x `Size` texels (4
  /// MB) and one of its rim for the margin.
  static std::shared_ptr<Engine::Texture> Perform(Engine::Graphics& graphics, Engine::Mesh& mesh,
                                                  Engine::Material& surface);
};

}  // namespace Tessary

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "painting/painter/indexed_coloring_data.h"

namespace Engine {
class Material;
class Shader;
class Texture;
}  // namespace Engine

namespace Tessary {

/// The numbers of paint-by-numbers, written on the rock by its surface shader.
///
/// Each area's number stands at the centre of the largest circle inside the area (the numbering's labels), sized to
/// fit that circle. It shows only while the numbers are shown and the area is unpainted (the paint layer holds a
/// placeholder there, alpha below the gloss threshold), so painting an area hides its number by itself. Which
/// number an area carries is data the game sets at run time: keep it equal to the number on the colour's button,
/// also after the row is renumbered. Numbers start hidden; the paint-by-numbers screens show them, and everything
/// that renders the rock for an icon, a share picture or a wallpaper hides them first.
///
/// On its rock's root, beside the `MeshPainter`. It takes the surface material as the renderer's own instance (the
/// one the painter draws into) and owns its properties "_RefTexture", "_LabelTex", "_NumberTex" and
/// "_NumbersShown". Numbers run 1 to 255; 0 is none.
class RockNumbers : public Engine::ComponentOf<RockNumbers> {
 public:
  static constexpr int AreaCount = 256;

  RockNumbers();
  ~RockNumbers() override;
  static void Describe(Engine::Fields<RockNumbers>& fields);

  bool Shown() const { return shown_; }
  /// Writes or hides every number. Costs one uniform at the next draw. On the shipped surface, hidden numbers also
  /// switch it to its program without them, which spares their cost on every pixel.
  void SetShown(bool shown);

  /// Numbers every area of `numbering` by its colour's position in it, counted from 1; other areas get none.
  /// Cost: one 256-texel upload.
  void SetNumbers(const IndexedColoringData& numbering);
  /// The number of one area, 0..255 (0: none). Throws RangeError for an area or number outside 0..255.
  /// Cost: one 256-texel upload.
  void SetAreaNumber(int area, int number);
  int AreaNumber(int area) const;

  /// The material the numbers are drawn by; null before the rock has woken or when it has no renderer.
  const std::shared_ptr<Engine::Material>& Surface() const { return surface_; }

 protected:
  void Awake() override;

 private:
  void UploadNumbers();

  std::shared_ptr<Engine::Material> surface_;
  std::shared_ptr<Engine::Shader> withNumbers_, withoutNumbers_;
  std::shared_ptr<Engine::Texture> areas_, labels_, numberTexture_;
  std::array<uint8_t, AreaCount> numbers_{};
  bool shown_ = false;
};

}  // namespace Tessary

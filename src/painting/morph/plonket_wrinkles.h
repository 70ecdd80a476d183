#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "painting/morph/plonket_wrinkles_settings.h"
#include "painting/morph/wrinkle_data.h"

namespace Engine {
class Material;
class RenderTexture;
struct RaycastHit;
}  // namespace Engine

namespace Tessary {

/// Keeps the last few spots where fingers pressed the rock, and once `Init` has run draws them as a fading overlay
/// into the wrinkle texture of the rock's material ("_Wrinkles"). Until then only the bookkeeping runs: released
/// wrinkles stay listed, at most `MAX_WRINKLES`, until `Clear`.
///
/// Each frame after `Init` the overlay is drawn again from the listed wrinkles, newest first, with the shader
/// "Plonket/Wrinkler": one slot of "_wPos" a wrinkle, (u, v, inverse size, alpha), and their count in "_wLength".
/// A frame without wrinkles is drawn once and then skipped. Main thread only.
class PlonketWrinkles : public Engine::ComponentOf<PlonketWrinkles> {
 public:
  static constexpr int32_t MAX_WRINKLES = 5;

  PlonketWrinkles();
  ~PlonketWrinkles() override;
  static void Describe(Engine::Fields<PlonketWrinkles>& fields);

  std::shared_ptr<PlonketWrinklesSettings> settings;

  /// Makes the overlay: a render texture the size of the material's "_RefTexture", set as its "_Wrinkles". Without
  /// a settings texture no wrinkle is made from then on. Needs the current scene renderer and the rock material's
  /// "_RefTexture"; throws NullError without them.
  void Init(const std::shared_ptr<Engine::Material>& material);

  /// Starts a wrinkle at the hit's texture coordinate, unless the finger already presses one or no wrinkle texture
  /// exists. Beyond `MAX_WRINKLES` the oldest leaves the list; a finger still pressing it keeps it as its own.
  void SetWrinkle(int32_t fingerIndex, const Engine::RaycastHit& hit);
  /// Sets the strength factor of the finger's pressing wrinkle, if any.
  void SetWrinkleFactor(int32_t fingerIndex, float factor);
  /// The finger's pressing wrinkle, if any, starts to fade.
  void ReleaseWrinkle(int32_t fingerIndex);
  void ReleaseAll();
  /// Forgets every wrinkle at once.
  void Clear();

  bool Ready() const { return ready_; }
  /// No wrinkle texture was given to `Init`.
  bool NoWrinkles() const { return noWrinkles_; }
  /// Oldest first.
  const std::vector<std::shared_ptr<WrinkleData>>& Wrinkles() const { return wrinkles_; }
  /// The finger's pressing wrinkle, or null; it may have left the list already.
  const WrinkleData* PressingWrinkle(int32_t fingerIndex) const;
  /// The slots of the last frame drawn, newest wrinkle first; `DrawnCount` of them are in use.
  std::span<const Engine::Vector4, MAX_WRINKLES> DrawnSlots() const { return wPos_; }
  int DrawnCount() const { return drawnCount_; }
  const std::shared_ptr<Engine::RenderTexture>& Buffer() const { return buffer_; }

 protected:
  void Update() override;

 private:
  void Draw(int count);

  std::shared_ptr<Engine::Material> wrinklesMat_;
  std::shared_ptr<Engine::Material> plonketMat_;
  std::shared_ptr<Engine::RenderTexture> buffer_;
  bool ready_ = false;
  bool emptyRendered_ = false;
  bool noWrinkles_ = false;
  std::array<Engine::Vector4, MAX_WRINKLES> wPos_{};
  int drawnCount_ = 0;
  std::vector<std::shared_ptr<WrinkleData>> wrinkles_;
  std::unordered_map<int32_t, std::shared_ptr<WrinkleData>> pressingWrinkles_;
};

}  // namespace Tessary

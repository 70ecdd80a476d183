/*
 * Keeps a short list of wrinkles, one begun per finger press, and draws them into a texture that
 * the given material reads as "_Wrinkles". A pressed wrinkle is shared by wrinkles_ and
 * pressingWrinkles_; a release takes it out of the second, and Update then fades it and drops it
 * from the first. Init must run before anything is drawn, since it makes the buffer and the
 * drawing material. Update turns the list into slot values and hands their number to Draw.
 */
#include "painting/morph/plonket_wrinkles.h"

#include <algorithm>
#include <string>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"
#include "foundation/logging/null_guards.h"
#include "foundation/math/ease_func.h"

namespace Tessary {
namespace {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;
using Kelvorin::Extended::Common::Utilities::Eased;
using Kelvorin::Extended::Common::Utilities::EaseFunc;

constexpr const char* kShaderName = "Plonket/Wrinkler";
// Slots are set one by one, each by its own name; a larger MAX_WRINKLES needs more names here, or
// the added entries are null.
constexpr const char* kSlotNames[PlonketWrinkles::MAX_WRINKLES] = {"_wPos[0]", "_wPos[1]", "_wPos[2]", "_wPos[3]",
                                                                   "_wPos[4]"};

/// The wrinkle program of the shader catalogue.
std::shared_ptr<Engine::Shader> WrinklerShader() {
  return Engine::SceneRenderer::Current().Graphics().Shaders().Find(kShaderName);
}

}  // namespace

PlonketWrinkles::PlonketWrinkles() = default;
PlonketWrinkles::~PlonketWrinkles() = default;

void PlonketWrinkles::Describe(Engine::Fields<PlonketWrinkles>& fields) {
  fields.Field("settings", &PlonketWrinkles::settings)
      .Operation("ReleaseAll", &PlonketWrinkles::ReleaseAll)
      .Operation("Clear", &PlonketWrinkles::Clear);
}

// The material must have a "_RefTexture", whose size the buffer takes. Without a wrinkle texture
// only new wrinkles are turned off; the buffer is still made and bound.
void PlonketWrinkles::Init(const std::shared_ptr<Engine::Material>& material) {
  plonketMat_ = ThrowIfNull(material);
  wrinklesMat_ = std::make_shared<Engine::Material>(WrinklerShader());
  if (!settings || !settings->texture) {
    noWrinkles_ = true;
  } else {
    wrinklesMat_->SetTexture("_Wrinkles", settings->texture);
  }
  const std::shared_ptr<Engine::Texture> reference = ThrowIfNull(plonketMat_->GetTexture("_RefTexture"));
  buffer_ = Engine::RenderTexture::Create({.Width = reference->Width(),
                                           .Height = reference->Height(),
                                           .Format = Engine::RenderTextureFormat::RGBA8,
                                           .Depth = false,
                                           .Filter = Engine::FilterMode::Bilinear});
  plonketMat_->SetTexture("_Wrinkles", buffer_->ColorTexture());
  ready_ = true;
}

void PlonketWrinkles::SetWrinkle(int32_t fingerIndex, const Engine::RaycastHit& hit) {
  // A finger that is already pressing keeps its wrinkle where the press began, however far it
  // slides.
  if (noWrinkles_ || pressingWrinkles_.contains(fingerIndex)) return;
  auto wrinkle = std::make_shared<WrinkleData>(WrinkleData{.fingerIndex = fingerIndex, .pos = hit.TextureCoord});
  wrinkles_.push_back(wrinkle);
  pressingWrinkles_.emplace(fingerIndex, std::move(wrinkle));
  // Dropping the oldest keeps Update within the slots of wPos_. If its finger is still down it
  // stays in pressingWrinkles_, so that finger starts no new wrinkle before a release.
  if (wrinkles_.size() > static_cast<size_t>(MAX_WRINKLES)) wrinkles_.erase(wrinkles_.begin());
}

void PlonketWrinkles::SetWrinkleFactor(int32_t fingerIndex, float factor) {
  if (const auto found = pressingWrinkles_.find(fingerIndex); found != pressingWrinkles_.end())
    found->second->factor = factor;
}

void PlonketWrinkles::ReleaseWrinkle(int32_t fingerIndex) {
  const auto found = pressingWrinkles_.find(fingerIndex);
  if (found == pressingWrinkles_.end()) return;
  found->second->pressing = false;
  pressingWrinkles_.erase(found);
}

void PlonketWrinkles::ReleaseAll() {
  for (auto& [finger, wrinkle] : pressingWrinkles_) wrinkle->pressing = false;
  pressingWrinkles_.clear();
}

void PlonketWrinkles::Clear() {
  pressingWrinkles_.clear();
  wrinkles_.clear();
}

const WrinkleData* PlonketWrinkles::PressingWrinkle(int32_t fingerIndex) const {
  const auto found = pressingWrinkles_.find(fingerIndex);
  return found == pressingWrinkles_.end() ? nullptr : found->second.get();
}

void PlonketWrinkles::Update() {
  if (!ready_) return;
  const PlonketWrinklesSettings defaults;
  const PlonketWrinklesSettings& tuning = settings ? *settings : defaults;
  const float step = Engine::Time::DeltaTime();
  int count = 0;
  // Newest first; a faded wrinkle leaves the list as it is passed.
  for (auto it = wrinkles_.end(); it != wrinkles_.begin();) {
    --it;
    WrinkleData& wrinkle = **it;
    float strength = 0;
    if (wrinkle.pressing) {
      strength = Eased(0, 1, wrinkle.pressTime, tuning.pressDuration, EaseFunc::SineEaseOut) * wrinkle.factor;
      // Keeps the strength reached, from which the fade starts after a release.
      wrinkle.phase = strength;
      wrinkle.pressTime += step;
    } else {
      wrinkle.releaseTime += step;
      // A weaker press fades sooner: a phase of 0.5 and a duration of 2 give a length of 1. A
      // phase of 0 gives length 0, so the wrinkle is dropped at once and no easing over a zero
      // length is tried.
      const float length = wrinkle.phase * tuning.releaseDuration;
      if (wrinkle.releaseTime >= length) {
        // The call returns the place after the removed entry, and the decrement at the loop's
        // start moves on to the next older one.
        it = wrinkles_.erase(it);
        continue;
      }
      strength = Eased(wrinkle.phase, 0, wrinkle.releaseTime, length, EaseFunc::Linear);
    }
    // The size goes in as a reciprocal: fromSize 0.5 and toSize 1 give 2.001 and 1.001, and a
    // strength of 0.5 gives 1.501.
    wPos_[static_cast<size_t>(count++)] = {
        wrinkle.pos.x, wrinkle.pos.y, Engine::Lerp(1 / tuning.fromSize + 0.001F, 1 / tuning.toSize + 0.001F, strength),
        Engine::Lerp(tuning.fromAlpha, tuning.toAlpha, strength)};
  }
  // One empty overlay is drawn to wipe the last wrinkle, then drawing stops until a new one
  // appears.
  if (count == 0) {
    if (emptyRendered_) return;
    emptyRendered_ = true;
  } else {
    emptyRendered_ = false;
  }
  Draw(count);
}

void PlonketWrinkles::Draw(int count) {
  drawnCount_ = count;
  // Slots from count on may hold older values; "_wLength" carries the number that are current.
  for (int slot = 0; slot < MAX_WRINKLES; ++slot) wrinklesMat_->SetVector(kSlotNames[slot], wPos_[slot]);
  wrinklesMat_->SetInt("_wLength", count);
  // The overlay is drawn whole from the slots; the buffer's old content is not read.
  Engine::SceneRenderer::Current().Graphics().Blit(nullptr, buffer_.get(), *wrinklesMat_);
}

}  // namespace Tessary

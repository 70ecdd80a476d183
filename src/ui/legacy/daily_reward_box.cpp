/*
 * Dresses a box model for one of three reward kinds and starts its animations. Awake finds the
 * parts by name; a SetTo method then picks the kind, and OpenBox and AnimatePlonket branch on that
 * choice. The parts are held as handles that are tested before use, so a model without one of them
 * skips that step. Animations are started through animator triggers, and waitingClick reads the
 * animator's state back.
 */
#include "ui/legacy/daily_reward_box.h"

#include "data/catalogue/legacy_elements.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/sprite.h"
#include "foundation/capture/render_to_texture.h"
#include "foundation/legacy/game_utils_search.h"

namespace Tessary {

using ElemType = CreateElement::ElemType;

const std::uint32_t DailyRewardBox::waitClick = Engine::Animator::StateNameHash("waitClick");

void DailyRewardBox::Describe(Engine::Fields<DailyRewardBox>& fields) {
  fields.Field("rewardType", &DailyRewardBox::rewardType)
      .Operation("SetToPlonket", &DailyRewardBox::SetToPlonket)
      .Operation("IdleNoShake", &DailyRewardBox::IdleNoShake)
      .Operation("Appear", &DailyRewardBox::Appear)
      .Operation("OpenBox", &DailyRewardBox::OpenBox);
}

// Leaves both proxies and the palette hidden, and points `proxy` at the prototype's, which matches
// the initial `rewardType`. The handles are filled here, so the SetTo methods have nothing to work
// on before this has run.
void DailyRewardBox::Awake() {
  Engine::Transform& box = GetTransform();
  PlonketProxy = GameUtils::DeepChild(box, "PlonketProxy");
  PaletteProxy = GameUtils::DeepChild(box, "Colors");
  Palette = GameUtils::DeepChild(GetObject(), "Palette");
  paintbrush = GameUtils::DeepChild(GetObject(), "paintbrush");
  CaseLid = GameUtils::DeepChild<Engine::MeshRenderer>(box, "CaseLid");
  BackgroundRoll = GameUtils::DeepChild<Engine::MeshRenderer>(box, "BackgroundRoll");
  animator = GetObject().GetComponentInChildren<Engine::Animator>(/*includeInactive=*/true);
  if (Engine::Transform* node = PlonketProxy.Get()) node->GetObject().SetActive(false);
  if (Engine::Transform* node = PaletteProxy.Get()) node->GetObject().SetActive(false);
  if (Engine::Object* node = Palette.Get()) node->SetActive(false);
  proxy = PlonketProxy;
}

bool DailyRewardBox::IsActive() const { return GetObject().ActiveInHierarchy(); }

// Showing the box also shows the palette whatever the reward kind is, so pick the kind afterwards:
// SetToPlonket and SetToBackground hide the palette again.
void DailyRewardBox::SetIsActive(bool active) {
  GetObject().SetActive(active);
  SetAddOnsVisible(active);
}

bool DailyRewardBox::AddOnsVisible() const {
  const Engine::Object* brush = paintbrush.Get();
  const Engine::Object* palette = Palette.Get();
  return (brush && brush->ActiveSelf()) || (palette && palette->ActiveSelf());
}

void DailyRewardBox::SetAddOnsVisible(bool visible) {
  if (Engine::Object* brush = paintbrush.Get()) brush->SetActive(visible);
  if (Engine::Object* palette = Palette.Get()) palette->SetActive(visible);
}

// Compares hashes of the state's tag, not of its name. A state without a tag never counts as
// waiting, nor does a box without an animator.
bool DailyRewardBox::waitingClick() const {
  Engine::Animator* playing = animator.Get();
  if (!playing) return false;
  const std::string tag = playing->CurrentStateInfo().Tag;
  return !tag.empty() && Engine::Animator::StateNameHash(tag) == waitClick;
}

void DailyRewardBox::SetToPlonket() {
  rewardType = ElemType::plonketproto;
  if (Engine::Object* palette = Palette.Get()) palette->SetActive(false);
  proxy = PlonketProxy;
}

// The icon goes into the lid's third material slot. A lid with fewer slots, or with that slot
// empty, keeps its look, but the kind and the proxy change all the same.
void DailyRewardBox::SetToPalette(const Engine::Sprite& icon) {
  rewardType = ElemType::colorgroup;
  if (Engine::Object* palette = Palette.Get()) palette->SetActive(true);
  proxy = PaletteProxy;
  if (Engine::MeshRenderer* lid = CaseLid.Get()) {
    const auto& materials = lid->Materials();
    if (materials.size() > 2 && materials[2]) materials[2]->SetTexture("_BaseMap", GameUtils::textureFromSprite(icon));
  }
}

// Leaves `proxy` as the previous kind set it, which does no harm because AnimatePlonket ignores
// this kind. The kind is set before the roll is looked up, so OpenBox plays the background opening
// even when there is no roll to paint.
void DailyRewardBox::SetToBackground(const CreateElementBackground& background) {
  rewardType = ElemType::background;
  if (Engine::Object* palette = Palette.Get()) palette->SetActive(false);
  Engine::MeshRenderer* roll = BackgroundRoll.Get();
  const std::shared_ptr<Engine::Material> material = roll ? roll->Material() : nullptr;
  if (!material) return;
  material->SetColor("_bgColor", background.bgColor);
  // A layer without an image turns transparent, so that the roll shows the colour beneath it.
  auto layer = [&](const std::string& image, const char* texture, const char* color, const char* factor,
                   Engine::Color tint, float strength) {
    // Only the colour is cleared; the texture and factor of an earlier background stay in the
    // material until a layer with an image replaces them.
    if (image.empty()) {
      material->SetColor(color, Engine::Color::Clear());
      return;
    }
    material->SetTexture(texture, Engine::Assets::Load<Engine::Texture>(image));
    material->SetColor(color, tint);
    if (factor) material->SetFloat(factor, strength);
  };
  // Far and near layers carry a strength; the overlay passes no factor name, so its 0 is never
  // written.
  layer(background.farImage, "_FarTexture", "_FarColor", "_FarFactor", background.farColor, background.farFactor);
  layer(background.nearImage, "_NearTexture", "_NearColor", "_NearFactor", background.nearColor, background.nearFactor);
  layer(background.overlayImage, "_OverlayTexture", "_OverlayColor", nullptr, background.overlayColor, 0);
}

void DailyRewardBox::Trigger(const char* name) const {
  if (Engine::Animator* playing = animator.Get()) playing->SetTrigger(name);
}

void DailyRewardBox::IdleNoShake() { Trigger("IdleNoShake"); }

void DailyRewardBox::Appear() { Trigger("Appear"); }

// The trigger names must match those in the animator's controller, one for each reward kind.
void DailyRewardBox::OpenBox() {
  switch (rewardType) {
    case ElemType::plonketproto: Trigger("OpenBox-Plonket"); break;
    case ElemType::colorgroup: Trigger("OpenBox-Palette"); break;
    case ElemType::background: Trigger("OpenBox-Background"); break;
    default: break;
  }
}

// Without a proxy the target keeps its pose. The prototype's turn is a subtraction of Euler
// angles, axis by axis: a proxy at 200 degrees about y in a box at 180 gives the target 20. The
// palette's turn is copied unreduced, and its scale is left alone.
void DailyRewardBox::AnimatePlonket(Engine::Transform& target) const {
  const Engine::Transform* from = proxy.Get();
  if (!from) return;
  if (rewardType == ElemType::plonketproto) {
    target.SetLocalScale(from->LocalScale());
    target.SetPosition(from->Position());
    target.SetEulerAngles(from->EulerAngles() - GetTransform().EulerAngles());
  } else if (rewardType == ElemType::colorgroup) {
    target.SetPosition(from->Position());
    target.SetEulerAngles(from->EulerAngles());
  }
}

}  // namespace Tessary
